// "MenuPlay", the level-start window: the level's best stars on opening, no
// booster chosen once it shows, Play spends a life, and a level offered again
// after it ended gives way to the map when closed unplayed.
#include <vector>

#include "meta/init_script.h"
#include "meta/level_flow.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "platform/engine.h"
#include "rules/boost_icon.h"

namespace {

void Open(AnimationManager& window) {
  auto& settings = window.gameObject()->engine().settings();
  const int stars = settings.GetInt(StoredKeys::LevelStars(settings.GetInt(StoredKeys::OpenLevel, 0)), 0);
  for (int i = 1; i <= 3; ++i)
    SetShown(window.Part("Image/Star" + std::to_string(i)), stars >= 1 && stars <= 3 && i <= stars);
}

void Finished(AnimationManager& window) {
  // A fresh level-start window: no booster chosen yet.
  std::vector<BoostIcon*> boosts;
  window.gameObject()->GetComponentsInChildren(boosts, true);
  for (BoostIcon* boost : boosts) boost->InitBoost();
}

void Close(AnimationManager&) {
  LevelFlow* flow = LevelFlow::Current();
  // Offered again by Replay once the level had ended: not played, the ended level gives way to the map.
  if (flow && (flow->gameStatus() == GameState::Win || flow->gameStatus() == GameState::GameOver))
    flow->SetGameStatus(GameState::Map);
}

void Play(AnimationManager& window) {
  LevelFlow* flow = LevelFlow::Current();
  InitScript* profile = InitScript::Instance;
  if (profile && profile->GetLife() >= 1) {
    profile->SpendLife(1);
    if (flow) {
      flow->LifeSpentOnPlay();
      flow->SetGameStatus(GameState::PrepareGame);
    }
    window.CloseMenu();
  } else {
    window.BuyLifeShop();
  }
}

}  // namespace

extern const WindowHooks kMenuPlayHooks{.open = Open, .finished = Finished, .close = Close, .play = Play};
