#pragma once
// The rules of the level in play: the goals and the decision that ends a level,
// the score with its stars and bar, the goal panel and the copies that fly into
// it, the armed booster, the reshuffle of a board without moves, the clock of a
// time level and the victory sequence. What they need of the game (the state,
// the routines' host, the records, the profile) they ask of their RulesContext.
// The controller is a LevelRules (it derives from it).
//
//   rules/goals.cpp          GoalMet, CheckWinLose, CheckingWinOrLoss, ContinueAfterFailure
//   rules/goal_panel.cpp     InitTargets
//   rules/target_copies.cpp  CheckCollectedTarget, StartAnimateIngredient
//   rules/clock.cpp          TimeTick
//   rules/victory.cpp        PreWinAnimationsCor, GetAllExtaItems
//   rules/score.cpp          PopupScore, UpdateBar, CheckStars
//   rules/popup_score.cpp    GetPopText
//   rules/boosters.cpp       the armed booster
//   rules/no_matches.cpp     NoMatches
#include <string>
#include <vector>

#include "pieces/item.h"
#include "pieces/piece_field.h"
#include "platform/animation.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"
#include "rules/boost_type.h"
#include "rules/rules_context.h"

class BoostIcon;
class PopUpScoreText;

class LevelRules : public PieceField {
 public:
  /// The level in play, as the rules see it.
  RulesContext& Rules() const { return *rules_; }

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
  /// The in-play booster buttons: [0] shown on moves levels, [1] on time levels, then the others.
  std::vector<engine::Ref<BoostIcon>> InGameBoosts;
  /// Pieces the pre-level boosters will turn when the board is filled (0 when not chosen).
  int BoostPackage = 0;
  int BoostStriped = 0;
  int BoostColorfullBomb = 0;
  /// The armed in-play booster, or the stand-by icon when none is armed.
  BoostIcon* ActivatedBoost() const;
  /// Arms `boost`, or with null disarms the armed one, spending it while playing. Extra
  /// moves and extra time act at once and are spent.
  void SetActivatedBoost(BoostIcon* boost);
  /// Drops the armed booster without spending it.
  void DropActivatedBoost();
  /// Every in-play button but the armed one locked / every one unlocked.
  void LockBoosts();
  void UnLockBoosts();
  /// Effect templates of the targeted boosters.
  std::string bombEffect = "Prefabs/Effects/bomb";
  std::string colorEffect = "Prefabs/Effects/random_color_item";
  /// What a targeted booster's effect does to the board when its animation ends,
  /// then the cascade 0.2 s later.
  void FinishTargetedBoost(BoostType type, Square* square);
  /// Turns pieces into the special pieces of the boosters chosen before the level.
  void SetPreBoosts();
  BoostType ActivatedBoostType() const;
  /// A tap on the board while a targeted booster (bomb, colour change, lollipop) is armed.
  void StartTargetedBoost(Square* square);

  // ---- hints and reshuffle -----------------------------------------------------
  /// No move left: the banner, then the board regenerated.
  void NoMatches();
  /// The announcement NoMatches starts: 1 s of banner before the board is regenerated.
  engine::Routine NoMatchesCor();

  // ---- goals and the end of a level --------------------------------------------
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
  /// A cleared piece or block layer, for the goals.
  void CheckCollectedTarget(engine::GameObject* obj);
  /// Counts slot `i` down at once, then flies the copy `item` into the goal panel: to the
  /// slot's icon, or to the blocks for kBlockCopy.
  engine::Routine StartAnimateIngredient(engine::ObjRef item, int i);
  /// The only way into the win or loss decision.
  void CheckWinLose();
  /// One win-or-loss decision; several may be pending (see rules/goals.cpp for the guard).
  engine::Routine CheckingWinOrLoss();
  /// The level's goal is reached (the score, the slots or the blocks, by its kind).
  bool GoalMet() const;
  /// What a bought or earned continue does: extra moves or seconds, and back to play.
  void ContinueAfterFailure();
  /// Bumped by every continue and level start: a decision begun before it no longer acts.
  int decisionRound = 0;
  /// The goal panel set up for the loaded level's goal.
  void InitTargets();
  /// One second off a time level's limit per second of play.
  engine::Routine TimeTick();
  engine::RoutineHandle timeTickRoutine;
  /// The victory sequence, up to the Win state.
  engine::Routine PreWinAnimationsCor();
  /// Every live special piece (striped, package, colour bomb, ingredient).
  std::vector<Item*> GetAllExtaItems() const;

  // ---- score, stars and the score bar ------------------------------------------
  bool showPopupScores = false;                   // floating numbers at the clears
  std::string popupScore = "Prefabs/PopupScore";  // the template of one floating number
  std::vector<engine::Ref<PopUpScoreText>> popTxtList;  // every floating number made, free while hidden
  engine::ObjRef canvasScoreTransform;                  // their parent on the in-game canvas
  std::vector<engine::Color> scoresColors;              // text colour by piece colour
  std::vector<engine::Color> scoresColorsOutline;       // outline colour by piece colour
  /// Points scored at `pos` (shown in the colour of piece colour `color`): the only way points are added.
  void PopupScore(int value, engine::Vector3 pos, int color);
  /// The bar's fill follows the score (a share of the third threshold).
  void UpdateBar();
  /// Raises the stars earned and lights each newly reached one with its sound.
  void CheckStars();
  /// A hidden floating number from the pool, or a new one.
  PopUpScoreText* GetPopText();
  /// A broken obstacle layer: its kind's points, the blocks goal, the break sound.
  void OnLayerBroken(Square& cell, SquareTypes kind, engine::GameObject* layer, engine::Vector3 at) override;

 protected:
  explicit LevelRules(RulesContext& rules) : PieceField(rules), rules_(&rules) {}
  ~LevelRules() = default;

 private:
  /// The component the rules' routines run on.
  engine::Component& Host() const { return rules_->RoutineHost(); }
  engine::Engine& Eng() const;

  RulesContext* rules_;
};

/// A weak link to the level in play: reads as none once the object of the
/// component its routines run on is gone.
class LevelLink {
 public:
  LevelLink() = default;
  explicit LevelLink(LevelRules& level);
  LevelRules* get() const { return host_ ? level_ : nullptr; }

 private:
  engine::Ref<engine::Component> host_;
  LevelRules* level_ = nullptr;
};
