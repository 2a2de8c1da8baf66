// "BoostInfo": what every booster does, those chosen before a level and those
// used in play. The booster shop's "Info" button opens it over the shop.
#include <string>

#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

// Lays the window out from the top down: `y` is a running cursor that `section` moves, so the
// order of the calls is the order on screen. A new row needs a larger kHeight if it would reach
// the OK button, which is placed from the bottom edge.
engine::GameObject* BuildBoostInfo(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 940;
  constexpr float kRow = 74;
  auto* window = Window(e, canvas, "BoostInfo", "Boosters", kHeight);
  CloseButton(e, window, kHeight);
  struct Line {
    const char* sprite;
    const char* text;
  };
  const Line before[] = {{"boost_Packages", "Five wrapped sweets"},
                         {"boost_Stripes", "Five striped pieces"},
                         {"boost_Colorful_bomb", "A colour bomb"}};
  const Line during[] = {{"boost_ExtraMoves", "Five more moves,\nor 30 more seconds"},
                         {"boost_Bomb", "Blows up a piece\nand its neighbours"},
                         {"boost_Hand", "A free swap that\nneeds no match"},
                         {"boost_Random_color", "New colours around\nthe piece you touch"},
                         {"boost_Lolli_Pop", "Removes the piece\nyou touch"}};
  // Runs on across both sections, so names stay unique: Icon1 to Icon3 before a level, Icon4 to
  // Icon8 during play.
  int n = 0;
  float y = PanelTop(kHeight) - 110;
  // Takes a bare pointer, so `count` must match the array. Each section uses 62 + count * 74 + 14
  // units: 298 for three rows, 446 for five.
  auto section = [&](const char* name, const char* heading, const Line* lines, int count) {
    auto* title = Label(e, window, name, heading, {0, y}, 30, {440, 44});
    title->color = {1.0f, 0.86f, 0.35f, 1};
    y -= 62;
    for (int i = 0; i < count; ++i, y -= kRow) {
      const std::string k = std::to_string(++n);
      Icon(e, window, "Icon" + k, lines[i].sprite, {-165, y}, {64, 64});
      Label(e, window, "Line" + k, lines[i].text, {45, y}, 26, {330, 66})->shrinkToFit = true;
    }
    y -= 14;
  };
  section("BeforeLevel", "Chosen before a level:", before, 3);
  section("DuringPlay", "Used during play:", during, 5);
  WideButton(e, window, "Ok", "OK", {0, -PanelTop(kHeight) + 80}, Tint::Green, kWideButton, "CloseMenu");
  // Recorded so that other code can reach the window through the profile.
  profile.boostInfo = window;
  return window;
}
