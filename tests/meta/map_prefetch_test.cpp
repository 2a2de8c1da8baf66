// The map's backdrops decoded ahead: asked for while the map shows, let go when the board shows.
#include <memory>
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "game/scenes.h"
#include "meta/init_script.h"
#include "platform/backend.h"
#include "support/test_support.h"

namespace {

using Names = std::vector<std::string>;

// Appends the argument of each prefetch call, empty lists included, because an empty list is how
// the map lets its backdrops go. The vector belongs to the fixture; the backend only refers to it.
class RecordingBackend : public engine::HeadlessBackend {
 public:
  explicit RecordingBackend(std::vector<Names>& calls) : calls_(calls) {}
  void PrefetchSprites(const Names& names) override { calls_.push_back(names); }

 private:
  std::vector<Names>& calls_;
};

class MapPrefetchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The backend is handed over at construction, so recording takes a new engine. Resetting first
    // matters: a plain assignment would build the new engine while the old one still lives.
    engine_.reset();
    ResetGameClassState();
    engine_ = std::make_unique<engine::Engine>(engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, 1},
                                               std::make_unique<RecordingBackend>(calls_));
    UseSampleLevels();
    RegisterScenes(E());
  }
  // Empty lists do not count as a request. With `from` equal to the number of calls so far, only
  // later calls can make this true.
  bool AskedForAny(size_t from = 0) const {
    for (size_t i = from; i < calls_.size(); ++i)
      if (!calls_[i].empty()) return true;
    return false;
  }
  std::vector<Names> calls_;
};

TEST_F(MapPrefetchTest, TheMapAsksForTheNextBackdropsUpAndTheBoardLetsThemGo) {
  LoadGame();
  RunFrames(2);
  ASSERT_FALSE(calls_.empty());
  EXPECT_EQ(calls_.back(), (Names{"map_forest", "map_beach"})) << "the two regions above the first";

  E().settings().SetInt("OpenLevel", 1);
  InitScript::Instance->SpendLife(1);
  LM().lifeSpentOnPlay = true;
  LM().SetGameStatus(GameState::PrepareGame);
  RunFrames(30);
  ASSERT_FALSE(calls_.empty());
  EXPECT_TRUE(calls_.back().empty()) << "on the board nothing is kept ahead";
  // Marks where the later calls begin, so the requests made before the board cannot satisfy the
  // check below.
  const size_t onBoard = calls_.size();

  LM().SetGameStatus(GameState::Map);
  RunFrames(2);
  EXPECT_TRUE(AskedForAny(onBoard)) << "back on the map they are asked for again";
  EXPECT_EQ(calls_.back(), (Names{"map_forest", "map_beach"}));
}

TEST_F(MapPrefetchTest, StraightIntoALevelNoBackdropIsDecodedAhead) {
  E().settings().SetInt("OpenLevel", 1);
  E().settings().SetInt("OpenLevelTest", 1);
  LoadGame();
  RunFrames(30);
  // Proves the level was really opened; otherwise the lack of requests would show nothing.
  EXPECT_EQ(LM().currentLevel, 1);
  EXPECT_FALSE(AskedForAny());
}

}  // namespace
