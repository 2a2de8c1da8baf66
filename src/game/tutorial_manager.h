#pragma once
// The first level's tutorial: about two seconds after the first possible move
// has been found on level 1, a dark overlay covers the board, the three pieces
// of that move (and their cells) are drawn above it, and a hand sweeps from the
// piece to move in the direction it goes. The first press on the board while
// playing dismisses it for good.
#include "pieces/item.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/game_object.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

class TutorialManager : public engine::Component {
 public:
  /// The drawing order of the lifted cells (their pieces go two above); the overlay sits between.
  static constexpr int kLiftedOrder = 4;

  ItemRefs items;            // the pieces of the move shown
  engine::ObjRef tutorial;   // the overlay, with the hand under it
  bool showed = false;       // dismissed: never shown again while this component lives

  void OnEnable() override;
  void OnDisable() override;

  /// On level 1, while not yet dismissed, starts a wait for the first found move.
  void CheckNewTarget();
  engine::Routine WaitForCombine();
  void ShowStarsTutorial();
  /// Draws the cells of `items` with order `num` and their pieces with `num` + 2.
  void ChangeLayerNum(int num);
  /// The first press while playing on level 1: puts the pieces back, hides everything.
  void DisableTutorial();

 private:
  engine::Event::Token loadedToken_ = 0;
  engine::Event::Token pressToken_ = 0;
};

/// The pointing hand: sweeps one unit from just below the piece to move in the
/// move's direction, about once a second, for as long as it is shown.
class HandTutorial : public engine::Component {
 public:
  static constexpr float kSpeed = 1;  // world units per second
  static inline const engine::Vector3 kOffset = {0.5f, -1, 0};

  engine::Ref<TutorialManager> tutorialManager;

  void OnEnable() override { PrepareAnimateHand(); }
  /// Starts one sweep; the sweep starts the next when it ends.
  void PrepareAnimateHand();

 private:
  engine::Routine Sweep();
};
