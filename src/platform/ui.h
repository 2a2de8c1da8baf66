#pragma once
// The interface canvas: elements laid out in canvas units around the canvas
// centre, scaled with the window; what takes the pointer; labels and buttons.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

/// Root of an interface: maps canvas units to screen pixels.
class Canvas : public Component {
 public:
  Vector2 referenceResolution = {720, 1280};
  int sortingOrder = 0;
  /// Whether its elements take the pointer (switched off and on by the game).
  bool receivesInput = true;
  /// Its content moves with a scrolling view (the map's buttons): it may run off the
  /// screen's top and bottom, never off its sides.
  bool scrolls = false;
  /// Pixels per canvas unit for a screen (matches the reference height).
  float ScaleFor(Vector2 screen) const { return screen.y / referenceResolution.y; }
};

/// A rectangle on a canvas: centred on its object's position (canvas units,
/// relative to the canvas centre, parents' offsets included).
class UiElement : public Component {
 public:
  Vector2 size = {100, 100};
  bool raycastTarget = true;
  /// The canvas above it, or null.
  Canvas* canvas() const;
  /// Its rectangle in screen pixels (origin lower left).
  Rect ScreenRect(Vector2 screen) const;
};

class Image : public UiElement {
 public:
  std::string sprite;
  Color color = Color::White();
  float fillAmount = 1;  // 0…1, drawn from the left
};

class TextLabel : public UiElement {
 public:
  TextLabel() { raycastTarget = false; }
  std::string text;
  Color color = Color::White();
  Color outlineColor = Color::Clear();
  float scale = 1;
  float fontSize = 36;
  bool shrinkToFit = false;  // a text wider than the label's box is drawn smaller, to fit it
};

class Button : public UiElement {
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void Click();  // what a tap on it does
};

}  // namespace engine
