// What the player is told when saves fail after the start, and when the save
// file opens read-only: nothing they earn is lost while the game runs.
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

#include "game/scenes.h"
#include "meta/init_script.h"
#include "meta/save_warning.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "support/full_disk_vfs.h"
#include "support/store_lock.h"
#include "support/test_support.h"

namespace {

using Trouble = engine::Settings::SaveTrouble;

class SaveTroubleTest : public GameTest {
 protected:
  SaveTroubleTest() { disk_.full = false; }

  // The game started anew on the data folder, waiting little for a lock.
  void StartGame() {
    engine_.reset();
    ResetGameClassState();
    engine_ = std::make_unique<engine::Engine>(
        engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, 1, /*settingsBusyTimeoutMs=*/50},
        std::make_unique<engine::HeadlessBackend>());
    UseSampleLevels();
    RegisterScenes(E());
    LoadGame();
  }
  engine::GameObject* ShownMessage() {
    engine::GameObject* message = E().Find("Message");
    return message && message->activeInHierarchy() ? message : nullptr;
  }
  std::string MessageText() {
    engine::GameObject* message = E().Find("Message");
    return message ? message->transform().Find("Text")->GetComponent<engine::TextLabel>()->text : "";
  }
  std::string ToastText() {
    engine::GameObject* toast = E().Find("Toast");
    return toast && toast->activeInHierarchy()
               ? toast->transform().Find("Text")->GetComponent<engine::TextLabel>()->text
               : "";
  }
  // What the file holds now, as the next start would read it after a kill.
  int StoredGems() { return engine::Settings(store_).GetInt("Gems", -1); }

  const std::string store_ = dir_.File("settings.db");
  // Every connection of the game runs through it, and it outlives them all.
  FullDisk disk_;
};

}  // namespace

// A lock taken or the disk filled while the game runs: the first save that
// fails tells the player why, once; the 100 gems stay in memory, and the
// retry after the trouble is gone writes them with everything after them.
TEST_F(SaveTroubleTest, SavesThatFailInPlayAreToldOnceAndWrittenWhenTheyCanBe) {
  struct Case {
    const char* name;
    std::function<std::function<void()>()> fail;  // returns what mends it
    const char* why;
  };
  const Case cases[] = {
      {"a lock taken after the start",
       [&] {
         auto lock = std::make_shared<StoreLock>(store_);
         return [lock] { lock->Release(); };
       },
       "another program is using"},
      {"the disk filled after the start",
       [&] {
         disk_.full = true;
         return [&] { disk_.full = false; };
       },
       "storage is full"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame();
    ASSERT_EQ(ShownMessage(), nullptr);
    const int gems = InitScript::profile().gems;
    ASSERT_EQ(StoredGems(), gems);

    auto mend = c.fail();
    InitScript::Instance->AddGems(100);  // a pack bought
    RunFrames(1);
    ASSERT_NE(ShownMessage(), nullptr) << "the player is told";
    EXPECT_NE(MessageText().find("not being saved"), std::string::npos) << MessageText();
    EXPECT_NE(MessageText().find(c.why), std::string::npos) << MessageText();
    EXPECT_TRUE(engine::Log::Contains("Progress is not being saved"));
    ShownMessage()->SetActive(false);  // Close
    InitScript::Instance->AddGems(5);
    RunFor(3);
    EXPECT_EQ(ShownMessage(), nullptr) << "told once, not at every save";
    mend();
    EXPECT_EQ(StoredGems(), gems) << "nothing reached the file yet";

    // The retry, with no save of the game's own, within its period.
    for (int frame = 0; frame < 60 * 10 && E().settings().saveTrouble() != Trouble::None; ++frame) RunFrames(1);
    EXPECT_EQ(E().settings().saveTrouble(), Trouble::None);
    EXPECT_EQ(StoredGems(), gems + 105) << "a kill now loses nothing";
    EXPECT_NE(ToastText().find("saved again"), std::string::npos) << ToastText();
    EXPECT_EQ(ShownMessage(), nullptr);

    // A second stretch of failures is told again.
    mend = c.fail();
    InitScript::Instance->AddGems(1);
    RunFrames(1);
    EXPECT_NE(ShownMessage(), nullptr);
    mend();
  }
}

// One damaged header byte makes SQLite open the save read-only: the game
// carries it all into a new file, says nothing was lost, and saves again.
TEST_F(SaveTroubleTest, ASaveThatOpensReadOnlyIsRebuiltAndThePlayerToldNothingIsLost) {
  auto& stored = E().settings();
  stored.SetInt("Lauched", 1);
  stored.SetInt("Gems", 1234);
  stored.SetInt("Lifes", 3);
  stored.SetInt("Level.001.StarsCount", 3);
  stored.SetInt("Score1", 5000);
  ASSERT_TRUE(stored.Save());
  engine_.reset();
  std::string bytes;
  {
    std::ifstream in(store_, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bytes[18] = 3;
  std::ofstream(store_, std::ios::binary | std::ios::trunc) << bytes;

  StartGame();
  ASSERT_NE(ShownMessage(), nullptr);
  EXPECT_NE(MessageText().find("nothing was lost"), std::string::npos) << MessageText();
  EXPECT_EQ(InitScript::profile().gems, 1234);
  EXPECT_EQ(InitScript::profile().lives, 3);
  InitScript::Instance->AddGems(100);
  RunFrames(2);
  EXPECT_EQ(StoredGems(), 1334) << "the purchase is saved at once";
  engine::Settings after(store_);
  EXPECT_EQ(after.GetInt("Level.001.StarsCount"), 3);
  EXPECT_EQ(after.GetInt("Score1"), 5000);
}
