#pragma once
// The interface canvas: elements laid out in canvas units around the canvas
// centre, scaled with the window; what takes the pointer; labels and buttons.
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

/// Root of an interface: maps canvas units to screen pixels. The interface is laid
/// out in a safe area of the reference's shape, fitted whole into the screen: a
/// screen taller than it (a 9:21 phone) shows more above and below, a wider one
/// (a 3:4 tablet) more on the sides; nothing of the safe area is ever cut off.
class Canvas : public Component {
 public:
  Vector2 referenceResolution = {720, 1280};
  /// Where the safe area sits on a taller screen: 0.5 centred, 1 at the top (the spare
  /// height then lies below it), 0 at the bottom.
  float verticalAlign = 0.5f;
  int sortingOrder = 0;
  /// Whether its elements take the pointer (switched off and on by the game).
  bool receivesInput = true;
  /// Its content moves with a scrolling view (the map's buttons): it may run off the
  /// screen's top and bottom, never off its sides.
  bool scrolls = false;
  /// Pixels per canvas unit for a screen: the safe area fitted into it.
  float ScaleFor(Vector2 screen) const;
  /// The screen pixel of the canvas origin (the safe area's centre).
  Vector2 OriginFor(Vector2 screen) const;
  /// The part of the canvas the screen shows, in canvas units around the origin.
  Rect VisibleRect(Vector2 screen) const;
  /// Canvas units (around the origin) to screen pixels, and back.
  Vector2 ToScreen(Vector2 units, Vector2 screen) const;
  Vector2 FromScreen(Vector2 pixels, Vector2 screen) const;
};

/// Keeps its object a set distance above the bottom edge of the screen, whatever the
/// screen's height: the row under the board stays at the bottom of a tall phone.
class PinToBottom : public Component {
 public:
  float above = 140;  // canvas units from the screen's bottom edge to the object's centre
  void OnEnable() override { Place(); }
  void Update() override { Place(); }
  void Place();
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
  bool wrap = false;         // lines wider than the label's box break at spaces (the text itself is kept)
};

class Button : public UiElement {
 public:
  bool interactable = true;
  std::vector<std::function<void()>> onClick;
  void Click();  // what a tap on it does
};

}  // namespace engine
