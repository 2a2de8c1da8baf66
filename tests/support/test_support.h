#pragma once
// Shared test fixtures: a headless engine on a fresh data folder, and the
// game scene on top of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine.h"

class LevelManager;

/// A folder under the system's temp folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Forgets every class-level value of the game (a fresh process).
void ResetGameClassState();

/// A headless engine whose "Levels/N" are the sample levels of tests/fixtures/levels,
/// five small levels of known goals, so tests do not follow the shipped map's changes.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// A new engine on the same data folder (as after a restart).
  void Restart(uint64_t seed = 1);
  engine::Engine& E() { return *engine_; }
  void UseSampleLevels();
  engine::HeadlessBackend& Backend();
  void RunFrames(int n);
  /// The player's drag on the screen: press at `from`, move to `to`, release, a frame each.
  void DragPointer(engine::Vector2 from, engine::Vector2 to);
  /// Frames until `seconds` of real (fixed) time passed.
  void RunFor(double seconds) { engine_->RunFor(seconds); }

  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
};

/// The game scene loaded and started (the controller has entered Map).
class GameTest : public EngineTest {
 protected:
  void SetUp() override;
  /// Loads the game scene and runs the frame that starts it.
  void LoadGame();
  LevelManager& LM();
  /// Puts a level file in memory under "Levels/N".
  void PutLevel(int n, const std::string& text);
  /// A fresh engine seeded with `seed` that goes straight into `level` (the level-testing
  /// shortcut) and runs until the level takes moves.
  void StartLevelAtOnce(int level, uint64_t seed);
};

struct HandBoard;

/// The game scene in the board view (camera at the origin, the field shown), for boards
/// built by hand.
class BoardTest : public GameTest {
 protected:
  void SetUp() override;
  /// Back to the board view with the last board's objects gone.
  void ShowBoardView();
  /// Takes a hand-made board away with whatever it started: the controller's routines stop,
  /// cells and pieces go, pending clears are dropped and input is free again.
  void ClearHandBoard(HandBoard& board);
};
