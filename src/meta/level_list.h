#pragma once
// The levels as a plain scrolling list of numbered buttons, "Level1" up to
// the last level, shown in the map state until the drawn map takes its place.
// A level opens once the level before it has at least one star; tapping an
// open level raises the map's level-selected event.
#include <vector>

#include "platform/component.h"
#include "platform/ref.h"

namespace engine {
class Button;
class Canvas;
class Engine;
class GameObject;
class Image;
class TextLabel;
}  // namespace engine

/// True when `number` cannot be played yet: above 1 and the level before has no star.
bool IsLevelLocked(int number);

class LevelList : public engine::Component {
 public:
  struct Entry {
    int number = 0;
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> face;
    engine::Ref<engine::Image> stars[3];  // "Star1"…"Star3": full up to the level's best
    bool locked = true;
  };

  /// The list's area in canvas units: its top and bottom edge (around the canvas centre).
  float top = 400, bottom = -600;
  float rowHeight = 150;
  int columns = 4;
  engine::Ref<engine::Canvas> canvas;
  std::vector<Entry> entries;

  /// Re-reads every level's stars and locks, and scrolls to the highest open level.
  void OnEnable() override;
  /// Drags on the list scroll it.
  void Update() override;

  /// The tapped level: raises the level-selected event when it is open.
  void Select(int number);
  /// Scrolls so that `number`'s row is within the list's area.
  void ScrollTo(int number);
  float scroll() const { return scroll_; }

 private:
  void Layout();
  float MaxScroll() const;
  bool dragging_ = false;   // the pointer went down on the list and is held
  bool dragged_ = false;    // it moved far enough to be a scroll, not a tap
  float lastY_ = 0, travel_ = 0;
  float scroll_ = 0;        // canvas units the rows have moved up
};

/// Builds the list under `parent` (the map's object) for `levels` levels.
LevelList* BuildLevelList(engine::Engine& e, engine::GameObject* parent, int levels);
