/*
 * Layers three test fixtures: a headless engine on a temporary data folder, the game scene on that
 * engine, and a board view for hand-built boards. Class-level game state outlives an engine, so it
 * is reset around each engine's life. The data folder belongs to the fixture, not the engine, so a
 * restart within a test finds the same folder.
 */
#include "support/test_support.h"

#include <atomic>
#include <cstdlib>
#include <unistd.h>

#include "game/class_state.h"
#include "support/board_fixture.h"
#include "game/level_manager.h"
#include "game/scenes.h"
#include "game/scripted_play.h"
#include "meta/init_script.h"
#include "platform/log.h"
#include "rules/ai.h"
#include "rules/progress_bar_script.h"
#include "services/music_base.h"
#include "services/services.h"
#include "services/sound_base.h"

TempDir::TempDir() {
  static std::atomic<int> counter{0};
  // The process id keeps parallel test processes apart, and the counter keeps folders within one
  // process apart.
  auto base = std::filesystem::temp_directory_path() /
              ("plumtuck-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Process ids get reused, so a folder left by an earlier run is emptied first.
  std::filesystem::remove_all(base);
  std::filesystem::create_directories(base);
  path_ = base.string();
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports failure without throwing, as an exception leaving a destructor
  // would end the test program.
  std::filesystem::remove_all(path_, ec);
}

void ResetGameClassState() { ResetClassLevelState(); }

void EngineTest::SetUp() {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  ResetGameClassState();
  engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, 1},
                                             std::make_unique<engine::HeadlessBackend>());
  UseSampleLevels();
}

void EngineTest::UseSampleLevels() { engine_->resources.MapFolder("Levels", PLUMTUCK_SAMPLE_LEVELS_DIR); }

void EngineTest::TearDown() {
  // The engine goes first, so whatever its teardown writes to class-level state is wiped by the
  // reset after it.
  engine_.reset();
  ResetGameClassState();
}

void EngineTest::Restart(uint64_t seed) {
  // Assigning the new engine directly would construct it while the old one was still alive. Scenes
  // are not registered here; callers that need them do it again.
  engine_.reset();
  ResetGameClassState();
  engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, seed},
                                             std::make_unique<engine::HeadlessBackend>());
  UseSampleLevels();
}

// The cast holds because both SetUp and Restart give the engine a HeadlessBackend.
engine::HeadlessBackend& EngineTest::Backend() { return static_cast<engine::HeadlessBackend&>(engine_->backend()); }

void EngineTest::DragPointer(engine::Vector2 from, engine::Vector2 to) {
  engine_->input.QueuePointerDown(from);
  RunFrames(1);
  engine_->input.QueuePointerMove(to);
  RunFrames(1);
  engine_->input.QueuePointerUp(to);
  RunFrames(1);
}

void EngineTest::RunFrames(int n) {
  for (int i = 0; i < n; ++i) engine_->Frame();
}

void GameTest::SetUp() {
  EngineTest::SetUp();
  RegisterScenes(E());
}

void GameTest::LoadGame() {
  E().LoadScene("game");
  RunFrames(2);  // the load at the end of the first frame, Start in the second
  ASSERT_NE(LevelManager::THIS, nullptr) << "the controller did not start";
}

// Valid only once LoadGame has succeeded; before that the pointer may be null.
LevelManager& GameTest::LM() { return *LevelManager::THIS; }

void GameTest::PutLevel(int n, const std::string& text) { E().resources.PutText("Levels/" + std::to_string(n), text); }

void GameTest::StartLevelAtOnce(int level, uint64_t seed) {
  Restart(seed);
  RegisterScenes(E());
  // Written after the restart, so they reach the new engine's settings, and before LoadGame, so
  // they are in place when the controller starts.
  E().settings().SetInt("OpenLevel", level);
  E().settings().SetInt("OpenLevelTest", level);
  LoadGame();
  ASSERT_TRUE(RunUntilPlayable(E(), 10)) << "level " << level << " at seed " << seed << " never took moves";
}

void BoardTest::SetUp() {
  GameTest::SetUp();
  LoadGame();
  ShowBoardView();
}

void BoardTest::ShowBoardView() {
  LM().EnableMap(false);
  LM().GameField->SetActive(true);
}

void BoardTest::ClearHandBoard(HandBoard& board) {
  // Routines stop before anything is destroyed, so none carries on with cells or pieces that are
  // gone.
  LM().StopAllRoutines();
  for (Square* s : board.cells) E().Destroy(s->gameObject());
  // The controller's own list is used because play may have added pieces since the board was
  // built.
  for (Item* i : LM().LivePieces()) E().Destroy(i->gameObject());
  board = {};
  LM().convertedItems.clear();
  LM().destroyAnyway.clear();
  LM().isBombBlastWithOtherPower = false;
  LM().SetDragBlocked(false);
  RunFrames(1);
}
