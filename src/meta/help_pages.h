#pragma once
// The help pages: a picture viewer paged with two buttons. The page index is
// kept while the component lives, also when its window closes and opens again.
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"
#include "platform/ui.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class InitScript;

class Tutorial : public engine::Component {
 public:
  struct Page {
    std::string sprite;
    engine::Vector2 size;  // the picture's own size on the canvas
  };
  std::vector<Page> sprites;
  engine::Ref<engine::Image> image;
  int i = 0;

  void Next();
  void Back();
  /// Shows page `i` in `image`, at the page's own size.
  void SetImage();
};

/// The "Tutorial" window with the help pages, its "Back" and "Next" buttons and
/// "Close"; it becomes the profile's `tutorial`, which the information button shows.
engine::GameObject* BuildHelpWindow(engine::Engine& e, engine::GameObject* canvas, InitScript& profile);
