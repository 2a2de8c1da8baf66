// The window registry against the scene it builds: each window of the global
// menu canvas is found by the name its builder gives it, so its own opening,
// finish, close and back behaviour reach it, and the canvas draws the windows
// in the registry's order.
#include <string>
#include <vector>

#include "meta/init_script.h"
#include "meta/windows/animation_manager.h"
#include "meta/windows/window_registry.h"
#include "meta/windows/window_stack.h"
#include "support/test_support.h"

class WindowRegistryTest : public GameTest {};

TEST_F(WindowRegistryTest, EveryWindowOfTheCanvasHasItsRowInDrawingOrder) {
  LoadGame();
  RunFrames(2);  // the profile has started and made the rate prompt
  engine::GameObject* canvas = InitScript::Instance->menuCanvas.get();
  ASSERT_NE(canvas, nullptr);

  std::vector<std::string> registered, onCanvas;
  for (const WindowEntry& entry : RegisteredWindows()) registered.emplace_back(entry.name);
  for (engine::GameObject* child : canvas->children()) {
    if (FindRegisteredWindow(child->name)) onCanvas.push_back(child->name);
    else if (child->GetComponent<AnimationManager>() && !IsSelfHidingBanner(child->name))
      ADD_FAILURE() << "the window \"" << child->name << "\" has no row, so none of its own behaviour runs";
  }
  EXPECT_EQ(onCanvas, registered) << "every row names a window on the canvas, once, in the canvas's order";
}
