#pragma once
// The current view laid out for the screen: the map's camera, or the board fitted
// into the room between the level's top panel and its booster row. Done on every
// switch between map and board, when a level's board is built, and again whenever
// the screen changes size (a phone turned, the browser's page resized).
#include "platform/component.h"
#include "platform/math.h"

class LevelManager;

/// The map's camera size for this screen, the view kept on the map.
void FitMapView(LevelManager& lm);
/// The board camera for this screen and the level's board; the level's backdrop follows it.
void FitBoardView(LevelManager& lm);

/// The screen rectangle (pixels, origin lower left) the board may fill: across the safe area,
/// between the lowest element of the level's top panel and the highest of its bottom row,
/// a margin inside each edge.
engine::Rect BoardRoom(const LevelManager& lm);
/// The board's rectangle in world units where it stands once it has slid in, frame included.
engine::Rect BoardWorldRect(const LevelManager& lm, int cols, int rows);

/// Watches the screen's size and lays the current view out again when it changes.
class ViewFit : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  engine::Vector2 seen_;
  int loadedToken_ = 0;
};
