#pragma once
// The game controller: the level being played, the board, the current state
// and the switch between the level map and the board. Every state change goes
// through gameStatus, whose setter runs the new state's entry actions.
//
// The controller's operations live with the subsystem they serve:
//   board/board.h               Board: the level's values, GetSquare, the board-wide
//                               queries, GenerateLevel and the outline
//   board/level_loader.cpp      LoadStoredLevel, LoadDataFromLocal, ProcessGameDataFromString
//   board/cell_kinds.h          what each kind of cell does (and pays) in play
//   pieces/piece_field.h        PieceField: the run finder's state, GetMatches, the live
//                               pieces (GetRandomItems, GetIngredients), the clearing
//                               effects and the colour bomb's sweeps
//   pieces/board_fill.cpp       ReGenLevel, GenerateNewItems, RegenMatches
//   pieces/resolution.cpp       FindMatches, FallingDown and the resolution's state
//   rules/level_rules.h         LevelRules: the goals and the win or loss decision, the
//                               score, stars and bar, the goal panel, the armed booster,
//                               NoMatches, TimeTick and PreWinAnimationsCor
//   rules/broken_layers.cpp     the points and goal count of a broken obstacle layer
//   game/level_start.cpp        LoadLevel, ResetGoalSlots, PrepareGame, InitLevel
//   game/game_states.cpp        the gameStatus setter and its entry actions, SaveLevelRecords
//   game/view_switch.cpp        EnableMap
//   game/frame_step.cpp         the per-frame drag and booster input
//   game/ad_counter.cpp         ShowAd
//   game/controller_flow.cpp    the LevelFlow the windows are given, InAppIDs
//   game/play_hooks.cpp         what the pieces (PlayContext) and the rules (RulesContext)
//                               ask of the level in play
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/board.h"
#include "board/square.h"
#include "board/types.h"
#include "board/game_state.h"
#include "meta/level_flow.h"
#include "platform/camera.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "pieces/combine_manager.h"
#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "rules/boost_type.h"
#include "rules/level_rules.h"
#include "rules/rules_context.h"

class BoostIcon;
class CombineManager;

class LevelManager : public engine::Component, public LevelRules, public RulesContext {
 public:
  LevelManager();
  ~LevelManager() override;

  // ---- the one controller -------------------------------------------------
  static LevelManager* THIS;
  static LevelManager* Instance;
  /// What the windows and the profile reach of this controller; bound while it lives.
  std::unique_ptr<LevelFlow> flow;

  // ---- class-level events (no arguments) ----------------------------------
  static engine::Event OnMapState;
  static engine::Event OnEnterGame;
  static engine::Event OnLevelLoaded;
  static engine::Event OnMenuPlay;
  static engine::Event OnMenuComplete;
  static engine::Event OnStartPlay;
  static engine::Event OnWin;
  static engine::Event OnLose;

  // ---- state and flow -------------------------------------------------------
  GameState GameStatus = GameState::Map;
  GameState gameStatus() const override { return GameStatus; }
  /// Changes the state and runs the new state's entry action (also when it is the same state).
  void SetGameStatus(GameState value) override;

  int passLevelCounter = 0;  // levels prepared since the controller started
  /// The moves or seconds left when the goal was met, before the victory sequence fires the moves.
  int limitWhenWon = 0;
  int adCounter = 0;         // level ends since the last interstitial
  bool dragBlocked = false;
  bool DragBlocked() const override { return dragBlocked; }
  void SetDragBlocked(bool blocked) override { dragBlocked = blocked; }
  engine::Ref<engine::Camera> camMain;

  // Scene objects set on the component.
  engine::ObjRef Level;      // the in-game interface; its child "Canvas" is the in-game canvas
  engine::ObjRef LevelsMap;  // the level map

  // ---- the board ----------------------------------------------------------------
  // The level's values, the cells, their templates and the board's construction
  // come from Board; the piece template and the run finder's state from PieceField.

  // ---- goals, score, moves and boosters --------------------------------------------
  // The score, the goals, the stars and the armed booster are the rules' (LevelRules).
  void SetPreBoosts() override { LevelRules::SetPreBoosts(); }

  // ---- operations ---------------------------------------------------------------
  void PrepareGame();
  void InitLevel();
  void EnableMap(bool enable);
  void ShowAd();
  /// The won level's best stars and score, stored (the records only ever grow).
  void SaveLevelRecords() override;
  void SetAdCounterToOne() { adCounter = 1; }
  void MenuPlayEvent() { OnMenuPlay.Raise(); }
  /// Set by the level-start window's Play when it spends a life for the level
  /// about to be prepared; a level that then fails to load gives it back.
  bool lifeSpentOnPlay = false;

  // The level file (the loading itself is the board's). False when the load failed.
  /// The level the map opened last (stored under the profile's key).
  bool LoadLevel();

  /// Both goal slots of every goal array back to 0, and no block layers counted (before a load).
  void ResetGoalSlots();

  // The live pieces, the fill and the refill are the field's (PieceField).

  // Clearing and the resolution sequence. A broken layer's points are its kind's (board/cell_kinds.h).
  // The pooled effects, the colour bomb's conversions and sweeps are the field's.
  // The resolution sequence and its state are the field's (PieceField).

  // Score and goals, as clearing reports them (the rules keep them).
  void PopupScore(int value, engine::Vector3 pos, int color) override { LevelRules::PopupScore(value, pos, color); }
  void CheckCollectedTarget(engine::GameObject* obj) override { LevelRules::CheckCollectedTarget(obj); }

  // Hints and reshuffle: NoMatches is the rules'.

  // Goals and the end of a level.
  int FailedCost = 0;        // gems asked for a continue
  // What the goal reads as, by kind: score ("%n" is the score to reach), blocks, ingredients, pieces.
  std::vector<std::string> targetDiscriptions = {"Reach %n points", "Clear every block", "Bring the ingredients down",
                                                 "Collect the pieces"};
  // The shop's settings: whether purchases are offered, the four gem packs and their product ids.
  bool enableInApps = true;
  std::vector<GemProduct> gemsProducts = {{100, 0.99f}, {300, 2.99f}, {700, 5.99f}, {1500, 9.99f}};
  /// The gem packs' product ids, "Pack1"…"Pack4": those of the services' identifiers file.
  const std::vector<std::string>& InAppIDs() const;
  // The continue's extra moves and seconds, the goal panel, the decision, the clock,
  // the victory sequence and the score bar are the rules' (LevelRules).
  void CheckWinLose() override { LevelRules::CheckWinLose(); }

  // ---- hooks ----------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Forgets the class-level values (a fresh game scene in tests and tools).
  static void ResetClassState();

  // What the pieces ask of the level in play (game/play_hooks.cpp).
  void OnResolutionStarted() override;
  void OnBoardStillInPlay() override;
  void AnnounceLevelLoaded() override { OnLevelLoaded.Raise(); }
  bool HandBoostArmed() const override;
  void DisarmBoost() override { SetActivatedBoost(nullptr); }
  void CountMove() override { ++moveID; }
  engine::Component& RoutineHost() override { return *this; }

  // What the rules ask of the level in play (game/play_hooks.cpp).
  void GiveBackLifeOnWin() override;
  engine::GameObject* InGameInterface() const override { return Level.get(); }
  void SpendBoost(BoostType type) override;
  void OpenBoostShop(BoostType type) override;
  bool InAppsEnabled() const override { return enableInApps; }
  bool WindowOverBoard() const override;

 private:
  void OnEnterMap();
  void FrameStepPointerDown();
  void FrameStepPointerUp();
  Item* PieceUnderPointer() const;
};
