// The sounds of the windows, in the order the player hears them: opening,
// closing, the continue offer and the failed level, the stars of a won level,
// gems spent, and the share and booster-shop buttons.
#include <functional>
#include <string>
#include <vector>

#include "game/level_manager.h"
#include "meta/init_script.h"
#include "meta/stored_keys.h"
#include "meta/windows/animation_manager.h"
#include "platform/engine.h"
#include "platform/ui.h"
#include "services/services.h"
#include "services/share.h"
#include "support/test_support.h"

namespace {

using Clips = std::vector<std::string>;

// Drives the loaded game's windows and compares the sound effects played with the expected clips.
// Window finds a window on the menu canvas, Tap presses one of its buttons through queued pointer
// input, and Heard hands over the effects recorded so far and empties the record, so each call
// covers only the time since the one before.
class WindowSoundsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Services::Reset();
    LoadGame();
    RunFor(0.5);
  }
  // Looks at the canvas's direct children only and ignores whether they are active, so a closed
  // window can be fetched in order to open it; null when no child has the name.
  engine::GameObject* Window(const std::string& name) {
    for (auto* child : InitScript::Instance->menuCanvas->children())
      if (child->name == name) return child;
    return nullptr;
  }
  /// The effects played since the last call, in order.
  Clips Heard() {
    Clips out;
    for (const engine::AudioEvent& ev : E().audio().history())
      if (ev.kind == engine::AudioEvent::Kind::OneShot && ev.source == "Sound") out.push_back(ev.clip);
    // Clears the whole history, including the events the filter above skipped.
    E().audio().ClearHistory();
    return out;
  }
  /// A tap on the button at "Window/path" where it is drawn.
  void Tap(const std::string& window, const std::string& path) {
    engine::GameObject* o = Window(window) ? Window(window)->transform().Find(path) : nullptr;
    // A failed assertion here leaves only Tap; the calling test carries on without the press.
    ASSERT_NE(o, nullptr) << window << "/" << path;
    const engine::Rect r = o->GetComponent<engine::Button>()->ScreenRect(E().screenSize());
    // A button at x 100 with width 40 is pressed at x 120.
    const engine::Vector2 centre{r.x + r.w / 2, r.y + r.h / 2};
    E().input.QueuePointerDown(centre);
    E().input.QueuePointerUp(centre);
    RunFrames(2);
  }
};

// The rows share one game and build on each other: the second closes the Settings window the first
// opened, and the share tap needs the MenuComplete window opened by the row before it. Reordering
// or removing a row can break later ones.
TEST_F(WindowSoundsTest, EachWindowMomentPlaysItsClipsInOrder) {
  const struct {
    const char* moment;
    std::function<void()> act;
    double seconds;
    Clips clips;
  } cases[] = {
      {"a window opens", [this] { Window("Settings")->SetActive(true); }, 0.5, {"swish_0"}},
      {"a window closes", [this] { Window("Settings")->SendMessage("CloseMenu"); }, 0.1, {"click", "swish_1"}},
      {"the continue offer opens", [this] { Window("PreFailed")->SetActive(true); }, 0.1,
       {"swish_0", "gameOver_0"}},
      {"the level is lost for good", [this] { Window("PreFailed")->SendMessage("ShowGameOver"); }, 0.1,
       {"gameOver_1", "swish_0"}},
      {"two stars earned", [this] {
         Window("MenuFailed")->SetActive(false);
         LM().stars = 2;
         Window("MenuComplete")->SetActive(true);
       },
       2, {"swish_0", "star_0", "star_1"}},
      {"the share button, then its sheet", [this] { Tap("MenuComplete", "Share"); }, 0.1, {"click", "swish_0"}},
      {"gems spent", [] { InitScript::Instance->SpendGems(1); }, 0.1, {"cash"}},
      {"a booster not owned opens its shop", [this] { LM().OpenBoostShop(BoostType::Bomb); }, 0.1,
       {"click", "swish_0"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moment);
    // Discards what loading or the previous row left behind, so a clip played after its own row's
    // time is up goes unreported.
    Heard();
    c.act();
    RunFor(c.seconds);
    EXPECT_EQ(Heard(), c.clips);
  }
}

TEST_F(WindowSoundsTest, TheShareButtonSharesTheHighestLevelWonOnce) {
  E().settings().SetInt(StoredKeys::UnlockLevel, 4);
  Window("MenuComplete")->SetActive(true);
  RunFor(0.5);
  Tap("MenuComplete", "Share");
  RunFrames(2);
  // The cast is unchecked: the share service must really be an OfflineShareSheet.
  auto& sheet = static_cast<OfflineShareSheet&>(*Services::Get().share);
  ASSERT_EQ(sheet.shares, 1);
  EXPECT_EQ(sheet.title, "Plumtuck");
  // The newline ends the number, so "Level 40" would not match.
  EXPECT_NE(sheet.text.find("I'm on Level 4\n"), std::string::npos) << sheet.text;
  EXPECT_TRUE(Window("MenuComplete")->activeSelf()) << "sharing leaves the window open";
}

}  // namespace
