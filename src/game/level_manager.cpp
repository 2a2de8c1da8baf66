/*
 * Brings the level controller up and down: Start publishes it, binds its flow and only then enters
 * the map, so the entry actions find both in place. OnDestroy withdraws them, while the
 * class-level events keep their listeners until removed or cleared by ResetClassState.
 */
#include "game/level_manager.h"

#include "game/controller_flow.h"

#include "pieces/combine_manager.h"
#include "rules/progress_bar_script.h"

LevelManager* LevelManager::THIS = nullptr;
LevelManager* LevelManager::Instance = nullptr;
engine::Event LevelManager::OnMapState;
engine::Event LevelManager::OnEnterGame;
engine::Event LevelManager::OnLevelLoaded;
engine::Event LevelManager::OnMenuPlay;
engine::Event LevelManager::OnMenuComplete;
engine::Event LevelManager::OnStartPlay;
engine::Event LevelManager::OnWin;
engine::Event LevelManager::OnLose;

LevelManager::LevelManager() : LevelRules(static_cast<RulesContext&>(*this)) {
  // The score bar follows the thresholds from the moment a level file's STARS line is read.
  onStarsRead = [] {
    if (ProgressBarScript::Instance) ProgressBarScript::Instance->InitBar();
  };
}
LevelManager::~LevelManager() = default;

void LevelManager::Start() {
  combineManager = std::make_unique<CombineManager>(*this);
  THIS = Instance = this;
  flow = MakeControllerFlow(*this);
  LevelFlow::Bind(flow.get());
  SetGameStatus(GameState::Map);
  // Zeroed after entering the map, because the level-testing shortcut there may already have
  // prepared a level and counted it.
  passLevelCounter = 0;
}

void LevelManager::OnDestroy() {
  if (THIS == this) THIS = nullptr;
  if (Instance == this) Instance = nullptr;
  // Unbinds only its own flow, so one bound since by another controller stays.
  if (flow && LevelFlow::Current() == flow.get()) LevelFlow::Bind(nullptr);
}

void LevelManager::ResetClassState() {
  THIS = Instance = nullptr;
  LevelFlow::Bind(nullptr);
  Score = 0;
  for (engine::Event* e : {&OnMapState, &OnEnterGame, &OnLevelLoaded, &OnMenuPlay, &OnMenuComplete, &OnStartPlay,
                           &OnWin, &OnLose})
    e->Clear();
}

