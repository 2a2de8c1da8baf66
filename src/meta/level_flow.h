#pragma once
// What the windows and the player's profile need of the level being played,
// reached without the level controller: the game binds it when it builds its
// scene and unbinds it when the scene goes. Outside the game scene there is
// none, and callers skip what needs it.
#include <string>
#include <vector>

#include "board/game_state.h"
#include "board/types.h"

class LevelRules;

/// A pack of the gem shop: the gems it gives and the money price shown.
struct GemProduct {
  int count = 0;
  float price = 0;
};

class LevelFlow {
 public:
  virtual ~LevelFlow() = default;
  /// The bound level flow, or null outside the game scene.
  static LevelFlow* Current();
  /// The game binds its flow when the scene is built, and null when it goes.
  static void Bind(LevelFlow* flow);

  /// The level's state, and the change to another (which runs its entry action).
  virtual GameState gameStatus() const = 0;
  virtual void SetGameStatus(GameState value) = 0;

  /// The level chosen or being played, its limit kind and what is left of it.
  virtual int currentLevel() const = 0;
  virtual LIMIT limitType() const = 0;
  virtual int Limit() const = 0;
  virtual void SetLimit(int value) = 0;
  /// What a continue adds: moves on a moves level, seconds on a time level.
  virtual int ExtraFailedMoves() const = 0;
  virtual int ExtraFailedSecs() const = 0;
  /// The gems a continue costs.
  virtual int FailedCost() const = 0;
  /// A bought or earned continue: the extra moves or seconds, and back to play.
  virtual void ContinueAfterFailure() = 0;
  /// The level's goal and, for a score goal, the score to reach.
  virtual Target target() const = 0;
  virtual int targetScore() const = 0;
  /// The level's goal fields (counts, colours or ingredients, blocks, the goal pictures),
  /// which the pre-play banner shows and, like the goal panel, merges.
  virtual LevelRules& Goals() = 0;

  /// The level's score and the stars it earned so far.
  virtual int Score() const = 0;
  virtual int stars() const = 0;
  /// The score of the first star, and whether the level's goal is reached.
  virtual int star1() const = 0;
  virtual bool GoalMet() const = 0;

  /// The interstitial counter set to one (leaving a level early).
  virtual void SetAdCounterToOne() = 0;
  /// Raises the controller's menu-play event (a level is about to be offered).
  virtual void MenuPlayEvent() = 0;
  /// Play on the level-start window spent a life for the level about to be prepared
  /// (a level that then cannot be loaded gives it back).
  virtual void LifeSpentOnPlay() = 0;
  /// Reads the level file of the level in "OpenLevel"; false when it cannot be read.
  virtual bool LoadLevel() = 0;

  /// The shop's settings: whether purchases are offered, the gem packs and their product ids.
  virtual bool enableInApps() const = 0;
  virtual const std::vector<GemProduct>& gemsProducts() const = 0;
  virtual const std::vector<std::string>& InAppIDs() const = 0;
};
