#pragma once
// What a player would call a broken screen, read from the interface's layout
// rather than from pixels: a shown button or label that leaves the screen, or
// whose centre lies under another element drawn over it.
#include <string>
#include <vector>

#include "platform/math.h"

namespace engine {

class Engine;
class UiElement;

/// The interface's elements in the order they are drawn: canvases by their sorting
/// order (ties in creation order), each canvas's objects depth first.
std::vector<UiElement*> UiElementsInDrawOrder(const Engine& engine);

struct LayoutFault {
  std::string path;  // the element's object path
  std::string what;  // "leaves the screen …" or "is covered at its centre by …"
};

/// Every shown button and label that leaves the screen or lies under another element
/// at its centre. What lies behind a window's backdrop (an element covering the whole
/// screen) is behind the window, not covered; on a scrolling canvas (the map) an element
/// may run off the top or bottom, never off the sides.
std::vector<LayoutFault> CheckLayout(const Engine& engine);

}  // namespace engine
