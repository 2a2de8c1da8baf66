// Preparing a game (the file read, the goal reset, the pre-play banner) and
// starting the level once the banner has gone.
#include "board/square.h"
#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "rules/boost_icon.h"

namespace {
void SetShown(const engine::ObjRef& o, bool shown) {
  if (o) o->SetActive(shown);
}
}  // namespace

void LevelManager::ResetGoalSlots() {
  ingrCountTarget = {};
  collectItems = {};
  ingrTarget = {};
  TargetBlocks = 0;
}

bool LevelManager::LoadLevel() {
  const int level = engine::Engine::Exists() ? engine::Engine::Get().settings().GetInt(StoredKeys::OpenLevel, 0) : 0;
  return LoadStoredLevel(level);
}

void LevelManager::PrepareGame() {
  SetActivatedBoost(nullptr);
  Score = 0;
  moveID = 0;
  stars = 0;
  for (auto* o : {&blocksObject, &ingrObject, &scoreTargetObject, &star1Anim, &star2Anim, &star3Anim})
    SetShown(*o, false);
  ResetGoalSlots();
  EnableMap(false);
  if (GameField) {
    GameField->transform().localPosition = {};
    const engine::Vector3 p = GameField->transform().position();
    firstSquarePosition = {p.x, p.y};
  }
  squaresArray.assign(static_cast<size_t>(maxRows) * static_cast<size_t>(maxCols), nullptr);

  const bool spentLife = lifeSpentOnPlay;
  lifeSpentOnPlay = false;
  if (!LoadLevel()) {
    // Not left on an empty board: back to the map, with the life Play took. A level that was
    // never prepared is not counted either, so the rate prompt cannot open over the message.
    engine::Log::Error("Level " + std::to_string(currentLevel) + " was not started: its file could not be loaded");
    if (passLevelCounter > 0) --passLevelCounter;
    InitScript* profile = InitScript::Instance;
    if (profile && spentLife) profile->AddLife(1);
    if (profile) profile->ShowLevelError(currentLevel);
    SetGameStatus(GameState::Map);
    return;
  }
  TargetBlocks = CountBlockLayers();

  if (InitScript* profile = InitScript::Instance) SetShown(profile->preplay, true);
  if (InGameBoosts.size() >= 2) {
    const bool time = limitType == LIMIT::TIME;
    if (InGameBoosts[0]) InGameBoosts[0]->gameObject()->SetActive(!time);
    if (InGameBoosts[1]) InGameBoosts[1]->gameObject()->SetActive(time);
  }
  limitWhenWon = Limit;
  OnEnterGame.Raise();
}

void LevelManager::InitLevel() {
  GenerateLevel();
  GenerateOutline();
  ReGenLevel();
  if (limitType == LIMIT::TIME) {
    StopRoutine(timeTickRoutine);
    timeTickRoutine = StartRoutine(TimeTick());
  }
  InitTargets();
  SetShown(GameField, true);
}
