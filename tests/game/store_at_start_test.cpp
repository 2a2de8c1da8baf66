// The game starting on a settings store that another program holds locked.
#include <sqlite3.h>

#include "game/scenes.h"
#include "meta/init_script.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "support/store_lock.h"
#include "support/test_support.h"

// The lock is held through the whole start (the first-launch grants and their
// flush included) and let go before the game's later saves: the player is
// told, and the progress in the file comes through the run untouched.
TEST_F(GameTest, AStoreLockedThroughTheStartKeepsTheProgressInIt) {
  auto& stored = E().settings();
  stored.SetInt("Lauched", 1);
  stored.SetInt("Gems", 1234);
  stored.SetInt("Lifes", 3);
  stored.SetInt("Level.001.StarsCount", 3);
  stored.SetInt("Score1", 5000);
  ASSERT_TRUE(stored.Save());
  engine_.reset();
  ResetGameClassState();

  const std::string store = dir_.File("settings.db");
  {
    StoreLock lock(store);
    engine_ = std::make_unique<engine::Engine>(
        engine::Engine::Config{dir_.path(), PLUMTUCK_ASSETS_DIR, 1, /*settingsBusyTimeoutMs=*/50},
        std::make_unique<engine::HeadlessBackend>());
    RegisterScenes(E());
    LoadGame();
    EXPECT_TRUE(engine::Log::Contains(store + " stayed locked"));
    engine::GameObject* message = E().Find("Message");
    EXPECT_NE(message, nullptr) << "the player is told";
    if (message) {
      const auto* label = message->transform().Find("Text")->GetComponent<engine::TextLabel>();
      EXPECT_NE(label->text.find("will not be saved"), std::string::npos) << label->text;
    }
    InitScript::Instance->SpendLife(1);
  }
  // The lock is gone; the game goes on and saves as it leaves.
  InitScript::Instance->AddLife(1);
  E().Quit();
  EXPECT_FALSE(E().settings().Save()) << "a save that writes nothing does not report success";
  engine_.reset();

  engine::Settings after(store);
  EXPECT_EQ(after.GetInt("Gems"), 1234);
  EXPECT_EQ(after.GetInt("Lifes"), 3);
  EXPECT_EQ(after.GetInt("Level.001.StarsCount"), 3);
  EXPECT_EQ(after.GetInt("Score1"), 5000);
}
