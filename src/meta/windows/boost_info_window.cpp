// "BoostInfo": what the boosters chosen in the level-start window do.
#include <string>

#include "meta/init_script.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/ui.h"

using namespace window_kit;

// Builds the window with fixed texts and keeps it in the profile's boostInfo, which other code can
// open it through. Nothing here is refreshed later.
engine::GameObject* BuildBoostInfo(engine::Engine& e, engine::GameObject* canvas, InitScript& profile) {
  constexpr float kHeight = 720;
  auto* window = Window(e, canvas, "BoostInfo", "Boosters", kHeight);
  CloseButton(e, window, kHeight);
  Label(e, window, "Text", "Chosen before a level,\nthey are on the board\nwhen it starts:", {0, 210}, 32,
        {440, 130});
  struct Line {
    const char* sprite;
    const char* text;
  };
  const Line lines[] = {{"boost_Packages", "Five wrapped sweets"},
                        {"boost_Stripes", "Five striped pieces"},
                        {"boost_Colorful_bomb", "A colour bomb"}};
  // The bound 3 must match the number of entries in the table above. Rows step down by 105, at y
  // 70, -35 and -140, which leaves room for the button at -275.
  for (int i = 0; i < 3; ++i) {
    const float y = 70 - 105.0f * static_cast<float>(i);
    const std::string n = std::to_string(i + 1);
    Icon(e, window, "Icon" + n, lines[i].sprite, {-170, y}, {90, 90});
    Label(e, window, "Line" + n, lines[i].text, {45, y}, 28, {320, 60});
  }
  // "CloseMenu" is matched as text, so a misspelt name would still compile.
  WideButton(e, window, "Ok", "OK", {0, -275}, Tint::Green, kWideButton, "CloseMenu");
  profile.boostInfo = window;
  return window;
}
