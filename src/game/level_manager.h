#pragma once
// The game controller: the level being played, the board, the current state
// and the switch between the level map and the board. Every state change goes
// through gameStatus, whose setter runs the new state's entry actions.
//
// The controller's operations live with the subsystem they serve:
//   board/level_loader.cpp      LoadLevel, LoadDataFromLocal, ProcessGameDataFromString
//   board/board.h               Board: the level's values, GetSquare, the board-wide
//                               queries, GenerateLevel and the outline
//   pieces/piece_field.h        PieceField: the run finder's state, GetMatches, the live
//                               pieces (GetRandomItems, GetIngredients), the clearing
//                               effects and the colour bomb's sweeps
//   pieces/board_fill.cpp       ReGenLevel, GenerateNewItems, RegenMatches
//   pieces/resolution.cpp       FindMatches, FallingDown and the resolution's state
//   game/play_hooks.cpp         what the pieces ask of the level in play (PlayContext)
//   game/game_states.cpp        the gameStatus setter and its entry actions
//   game/level_start.cpp        PrepareGame, InitLevel
//   game/view_switch.cpp        EnableMap
//   game/frame_step.cpp         the per-frame drag and booster input
//   game/ad_counter.cpp         ShowAd, SetAdCounterToOne
//   rules/goals.cpp             CheckWinLose, CheckingWinOrLoss, ContinueAfterFailure
//   rules/goal_panel.cpp        InitTargets
//   rules/target_copies.cpp     CheckCollectedTarget, StartAnimateIngredient
//   rules/clock.cpp             TimeTick
//   rules/victory.cpp           PreWinAnimationsCor
//   rules/score.cpp             PopupScore, UpdateBar, CheckStars
//   rules/popup_score.cpp       GetPopText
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
#include "pieces/play_context.h"
#include "rules/boost_type.h"

class BoostIcon;
class PopUpScoreText;
class CombineManager;

class LevelManager : public engine::Component, public PieceField, public PlayContext {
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
  int adCounter = 0;         // level ends since the last interstitial
  bool dragBlocked = false;
  bool DragBlocked() const override { return dragBlocked; }
  void SetDragBlocked(bool blocked) override { dragBlocked = blocked; }
  engine::Ref<engine::Camera> camMain;

  // Scene objects set on the component.
  engine::ObjRef Level;      // the in-game interface; its child "Canvas" is the in-game canvas
  engine::ObjRef LevelsMap;  // the level map
  std::vector<engine::Ref<BoostIcon>> InGameBoosts;  // [0] moves levels, [1] time levels

  // ---- the board ----------------------------------------------------------------
  // The level's values, the cells, their templates and the board's construction
  // come from Board; the piece template and the run finder's state from PieceField.

  // ---- goals, score and moves --------------------------------------------------
  static int Score;
  int moveID = 0;   // accepted swaps since the level started
  int stars = 0;
  int TargetBlocks = 0;
  engine::ObjRef blocksObject, ingrObject, scoreTargetObject;  // the goal panel's groups
  engine::ObjRef star1Anim, star2Anim, star3Anim;              // the lit stars

  // ---- boosters --------------------------------------------------------------
  engine::Ref<BoostIcon> activatedBoost;
  engine::Ref<BoostIcon> emptyBoostIcon;
  /// The armed in-play booster, or the stand-by icon when none is armed.
  BoostIcon* ActivatedBoost() const;
  void SetActivatedBoost(BoostIcon* boost);
  /// Turns pieces into the special pieces of the boosters chosen before the level.
  void SetPreBoosts() override;
  BoostType ActivatedBoostType() const;
  /// A tap on the board while a targeted booster (bomb, colour change, lollipop) is armed.
  void StartTargetedBoost(Square* square);

  // ---- operations ---------------------------------------------------------------
  void PrepareGame();
  void InitLevel();
  void EnableMap(bool enable);
  void ShowAd();
  /// The won level's best stars and score, stored (the records only ever grow).
  void SaveLevelRecords();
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

  // The pieces on the board.
  std::vector<Item*> GetAllExtaItems() const;
  // The live pieces, the fill and the refill are the field's (PieceField).

  // Clearing and the resolution sequence.
  int scoreForBlock = 100;
  int scoreForWireBlock = 100;
  int scoreForSolidBlock = 100;
  int scoreForThrivingBlock = 100;
  // The pooled effects, the colour bomb's conversions and sweeps are the field's.
  // The resolution sequence and its state are the field's (PieceField).

  // Score and goals, as clearing reports them.
  /// The only way points are added.
  void PopupScore(int value, engine::Vector3 pos, int color) override;
  /// A cleared piece or block layer, for the goals.
  void CheckCollectedTarget(engine::GameObject* obj) override;

  // Hints and reshuffle.
  /// No move left: the banner, then the board regenerated.
  void NoMatches();
  /// The announcement NoMatches starts: 1 s of banner before the board is regenerated.
  engine::Routine NoMatchesCor();
  // (more declarations of hints and reshuffle go here)

  // Goals and the end of a level.
  // (more declarations of goals, score and stars go here)
  int FailedCost = 0;        // gems asked for a continue
  // The shop's settings: whether purchases are offered, the four gem packs and their product ids.
  bool enableInApps = true;
  std::vector<GemProduct> gemsProducts = {{100, 0.99f}, {300, 2.99f}, {700, 5.99f}, {1500, 9.99f}};
  std::vector<std::string> InAppIDs = {"gems_pack_1", "gems_pack_2", "gems_pack_3", "gems_pack_4"};
  int ExtraFailedMoves = 5;  // moves a continue gives on a moves level
  int ExtraFailedSecs = 30;  // seconds a continue gives on a time level
  /// Goal panel icons: [1] and [2] the two ingredients, [3] to [8] the piece colours 0 to 5.
  std::vector<std::string> ingrediendSprites = {"",       "ingredient_1", "ingredient_2", "item_0", "item_1",
                                                "item_2", "item_3",       "item_4",       "item_5"};
  std::string ingrePrefab = "Prefabs/TargetCopy";  // the small copy that flies to the goal panel
  engine::Ref<engine::Animation> targetBlock;      // the panel's bounce when a copy lands
  std::string targetBlockClip = "TargetArrive";
  engine::ObjRef completeLevelObject;  // shown while the moves left are fired
  engine::ObjRef preCompleteBanner;    // shown just before the level-complete window
  /// The slot of a broken block layer's copy: it counts no slot and flies to the blocks.
  static constexpr int kBlockCopy = -1;
  /// Counts slot `i` down at once, then flies the copy `item` into the goal panel: to the
  /// slot's icon, or to the blocks for kBlockCopy.
  engine::Routine StartAnimateIngredient(engine::ObjRef item, int i);
  /// One win-or-loss decision; several may be pending (see rules/goals.cpp for the guard).
  engine::Routine CheckingWinOrLoss();
  /// The level's goal is reached (the score, the slots or the blocks, by its kind).
  bool GoalMet() const;
  /// What a bought or earned continue does: extra moves or seconds, and back to play.
  void ContinueAfterFailure();
  /// Bumped by every continue and level start: a decision begun before it no longer acts.
  int decisionRound = 0;

  // Score, stars and the score bar.
  bool showPopupScores = false;                   // floating numbers at the clears
  std::string popupScore = "Prefabs/PopupScore";  // the template of one floating number
  std::vector<engine::Ref<PopUpScoreText>> popTxtList;  // every floating number made, free while hidden
  engine::ObjRef canvasScoreTransform;                  // their parent on the in-game canvas
  std::vector<engine::Color> scoresColors;              // text colour by piece colour
  std::vector<engine::Color> scoresColorsOutline;       // outline colour by piece colour
  /// The bar's fill follows the score (a share of the third threshold).
  void UpdateBar();
  /// Raises the stars earned and lights each newly reached one with its sound.
  void CheckStars();
  /// A hidden floating number from the pool, or a new one.
  PopUpScoreText* GetPopText();
  void InitTargets();
  /// The only way into the win or loss decision.
  void CheckWinLose() override;
  engine::Routine TimeTick();
  engine::Routine PreWinAnimationsCor();
  engine::RoutineHandle timeTickRoutine;

  // ---- hooks ----------------------------------------------------------------
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  /// Forgets the class-level values (a fresh game scene in tests and tools).
  static void ResetClassState();

 protected:
  void FadeOutPiece(Square& square) override;

 public:
  void OnLayerBroken(Square& cell, SquareTypes kind, engine::GameObject* layer, engine::Vector3 at) override;

  // What the pieces ask of the level in play (game/play_hooks.cpp).
  void OnResolutionStarted() override;
  void OnBoardStillInPlay() override;
  void AnnounceLevelLoaded() override { OnLevelLoaded.Raise(); }
  bool HandBoostArmed() const override;
  void DisarmBoost() override { SetActivatedBoost(nullptr); }
  void CountMove() override { ++moveID; }
  engine::Component& RoutineHost() override { return *this; }

 protected:

 private:
  void OnEnterMap();
  void OnEnterPrepareGame();
  void FrameStepPointerDown();
  void FrameStepPointerUp();
  Item* PieceUnderPointer() const;
};
