/*
 * Nulls the shared instance pointers without deleting their objects, and has the controller, the
 * profile script and the services reset their own class state.
 */
#include "game/class_state.h"

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "rules/ai.h"
#include "rules/progress_bar_script.h"
#include "services/music_base.h"
#include "services/services.h"
#include "services/sound_base.h"

void ResetClassLevelState() {
  LevelManager::ResetClassState();
  InitScript::ResetClassState();
  AI::THIS = nullptr;
  ProgressBarScript::Instance = nullptr;
  SoundBase::Instance = nullptr;
  MusicBase::Instance = nullptr;
  Services::Reset();
}
