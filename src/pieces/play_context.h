#pragma once
// What the pieces need of the level being played, reached without the
// controller: the game binds it when it builds the scene. It grows as the
// pieces' routines leave the controller.
#include "board/game_state.h"
#include "platform/math.h"

namespace engine {
class Component;
class GameObject;
}

class PlayContext {
 public:
  /// A resolution began: no hint may show while pieces clear and fall.
  virtual void OnResolutionStarted() = 0;
  /// A move's resolution ended with the board still and play going on: the hint
  /// search starts over.
  virtual void OnBoardStillInPlay() = 0;

  /// The level's state, and the change to another (which runs its entry action).
  virtual GameState gameStatus() const = 0;
  virtual void SetGameStatus(GameState value) = 0;
  /// Whether the player's drags are ignored (while the board fills or resolves).
  virtual bool DragBlocked() const = 0;
  virtual void SetDragBlocked(bool blocked) = 0;
  /// The boosters chosen before the level turn pieces into special ones.
  virtual void SetPreBoosts() = 0;
  /// The board's pieces were (re)made: whoever follows the level hears of it.
  virtual void AnnounceLevelLoaded() = 0;
  /// The board is still after a resolution: the goals decide whether the level is won or lost.
  virtual void CheckWinLose() = 0;
  /// Whether the armed booster is the hand (a swap that needs no line), and its disarming.
  virtual bool HandBoostArmed() const = 0;
  virtual void DisarmBoost() = 0;
  /// An accepted swap that counts as a move.
  virtual void CountMove() = 0;
  /// Points scored at `pos` (shown in the colour of piece colour `color`): the only way points are added.
  virtual void PopupScore(int value, engine::Vector3 pos, int color) = 0;
  /// A cleared piece or block layer, for the goals.
  virtual void CheckCollectedTarget(engine::GameObject* obj) = 0;
  /// The component the field's routines run on: they end with the level in play.
  virtual engine::Component& RoutineHost() = 0;

 protected:
  ~PlayContext() = default;
};
