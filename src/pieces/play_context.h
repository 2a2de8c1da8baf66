#pragma once
// What the pieces need of the level being played, reached without the
// controller: the game binds it when it builds the scene. It grows as the
// pieces' routines leave the controller.

class PlayContext {
 public:
  /// A resolution began: no hint may show while pieces clear and fall.
  virtual void OnResolutionStarted() = 0;
  /// A move's resolution ended with the board still and play going on: the hint
  /// search starts over.
  virtual void OnBoardStillInPlay() = 0;

 protected:
  ~PlayContext() = default;
};
