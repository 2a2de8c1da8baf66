// "MenuComplete", the won level: it opens with no star, shows the earned stars
// one by one and counts the score up, and Next (its close) opens the next
// level's start window.
#include <algorithm>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "platform/engine.h"

namespace {

void Open(AnimationManager& window) {
  for (int i = 1; i <= 3; ++i) SetShown(window.Part("Image/Star" + std::to_string(i)), false);
}

void Finished(AnimationManager& window) {
  LevelFlow* flow = LevelFlow::Current();
  // A won level shows at least the one star it keeps (see SaveLevelRecords).
  window.StartRoutine(window.ShowStars(flow ? std::max(flow->stars(), 1) : 0));
  window.StartRoutine(window.CountScore(flow ? flow->Score() : 0));
}

void Close(AnimationManager& window) {
  LevelFlow* flow = LevelFlow::Current();
  if (flow) flow->SetGameStatus(GameState::Map);
  InitScript* profile = InitScript::Instance;
  const int maxLevels = profile ? profile->maxLevels : 0;
  if (flow && flow->currentLevel() < maxLevels) {
    const int next = flow->currentLevel() + 1;
    window.gameObject()->engine().settings().SetInt(StoredKeys::OpenLevel, next);
    // The level-start window shows the next level's goal, so its file is read as a map click
    // would; a file that cannot be read opens nothing but the message that says so.
    flow->MenuPlayEvent();
    if (profile) profile->SetOpenLevel(next);
    if (flow->LoadLevel()) window.ShowWindow("MenuPlay");
    else if (profile) profile->ShowLevelError(next);
  }
}

}  // namespace

extern const WindowHooks kMenuCompleteHooks{.open = Open, .finished = Finished, .close = Close};
