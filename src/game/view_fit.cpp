/*
 * Turns the canvas layout and the board's dimensions into a camera size and position, for the
 * board or for the map. For the board, it measures the pixels left between the level's interface
 * elements, works out the board's world rectangle and hands both to FitBoard, whose answer places
 * the camera, the backdrop and the overlay. For the map, MapCameraSize gives the size and
 * MapCamera takes the position. ViewFit runs these after a level load or a screen size change,
 * reading LevelManager::THIS afresh each time.
 */
#include "game/view_fit.h"

#include <algorithm>
#include <vector>

#include "game/background.h"
#include "game/level_manager.h"
#include "game/view_sizes.h"
#include "meta/map_camera.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

constexpr float kMargin = 18;       // canvas units between the board and the room's edges
constexpr float kPanelReach = 320;  // canvas units from a screen edge that hold its panel or row
constexpr float kFrame = 0.12f;     // the board's frame beyond its outer cells, in cells
constexpr int kWidestBoard = 9;     // columns; its pieces set the size of every level's
constexpr float kSafeWidth = 720;   // canvas units across the interface's safe area
constexpr float kDesignRoom = 852;  // canvas units of room a 9:16 screen has for the board

// Null when the level object, its Canvas child or the component is missing; both callers have a
// fallback for that.
engine::Canvas* InGameCanvas(const LevelManager& lm) {
  engine::GameObject* level = lm.Level.get();
  engine::GameObject* o = level ? level->transform().Find("Canvas") : nullptr;
  return o ? o->GetComponent<engine::Canvas>() : nullptr;
}

float CellStep(const LevelManager& lm) {
  const engine::GameObject* field = lm.GameField.get();
  return lm.squareWidth * (field ? field->transform().lossyScale().x : 1.0f);
}

}  // namespace

engine::Rect BoardWorldRect(const LevelManager& lm, int cols, int rows) {
  const float step = CellStep(lm);
  // Where the field stops sliding: cell (0, 0) at (−cols / 2.75, rows / 2.75).
  const engine::Vector2 first = {-static_cast<float>(cols) / 2.75f, static_cast<float>(rows) / 2.75f};
  // Cell positions are centres, so each side needs half a cell plus the frame, 0.62 of a step.
  // Nine columns therefore span 8 + 1.24 = 9.24 steps.
  const float edge = step * (0.5f + kFrame);
  // Rows run downwards from the first, so the lower edge is found by going down rows - 1 steps and
  // then the edge.
  return {first.x - edge, first.y - step * static_cast<float>(rows - 1) - edge,
          step * static_cast<float>(cols - 1) + 2 * edge, step * static_cast<float>(rows - 1) + 2 * edge};
}

engine::Rect BoardRoom(const LevelManager& lm) {
  const engine::Vector2 screen = engine::Engine::Get().screenSize();
  engine::Canvas* canvas = InGameCanvas(lm);
  if (!canvas) return {0, 0, screen.x, screen.y};
  const float k = canvas->ScaleFor(screen);
  const engine::Rect shown = canvas->VisibleRect(screen);
  float top = screen.y, bottom = 0;
  std::vector<engine::UiElement*> elements;
  canvas->gameObject()->GetComponentsInChildren(elements);
  for (const engine::UiElement* e : elements) {
    if (!e->enabled() || e->canvas() != canvas || e->size.x <= 0 || e->size.y <= 0) continue;
    const engine::Rect r = e->ScreenRect(screen);
    const float centre = canvas->FromScreen({r.x + r.w / 2, r.y + r.h / 2}, screen).y;
    // An element counts by its centre: within 320 canvas units of the top it lowers the room's
    // ceiling, within 320 of the bottom it raises the floor. One in mid-screen changes neither.
    if (centre > shown.y + shown.h - kPanelReach) top = std::min(top, r.y);
    else if (centre < shown.y + kPanelReach) bottom = std::max(bottom, r.y + r.h);
  }
  const float margin = kMargin * k;
  const float left = canvas->ToScreen({-kSafeWidth / 2, 0}, screen).x;
  // If the panels leave no height, the 0 makes FitBoard return its default view instead of scaling
  // by a negative size.
  return {left + margin, bottom + margin, kSafeWidth * k - 2 * margin, std::max(0.0f, top - bottom - 2 * margin)};
}

void FitBoardView(LevelManager& lm) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  const engine::Vector2 screen = engine::Engine::Get().screenSize();
  const engine::Rect room = BoardRoom(lm);
  const engine::Canvas* canvas = InGameCanvas(lm);
  const float k = canvas ? canvas->ScaleFor(screen) : screen.y / 1280;
  const engine::Rect widest = BoardWorldRect(lm, kWidestBoard, kWidestBoard);
  // Caps the scale where nine columns fill 720 - 36 = 684 canvas units, so a narrower board keeps
  // that cell size instead of growing.
  const float maxPixelsPerUnit = (kSafeWidth - 2 * kMargin) * k / widest.w;
  // Counts of zero, as before a level is read, are taken as nine.
  const int cols = lm.maxCols > 0 ? lm.maxCols : kWidestBoard, rows = lm.maxRows > 0 ? lm.maxRows : kWidestBoard;
  const BoardView view =
      FitBoard(room, BoardWorldRect(lm, cols, rows), screen, maxPixelsPerUnit, (kDesignRoom - 2 * kMargin) * k);
  cam->orthographicSize = view.orthographicSize;
  cam->transform().SetPosition({view.position.x, view.position.y, -10});
  // What stands behind and over the board follows the view: the backdrop and the tutorial's veil.
  if (engine::GameObject* level = lm.Level.get())
    if (engine::GameObject* back = level->transform().Find("Background")) {
      back->transform().SetPosition({view.position.x, view.position.y, back->transform().position().z});
      if (auto* picture = back->GetComponent<Background>()) picture->ShowPicture();
    }
  if (engine::GameObject* overlay = engine::Engine::Get().Find("TutorialOverlay"))
    overlay->transform().SetPosition({view.position.x, view.position.y, overlay->transform().position().z});
}

void FitMapView(LevelManager& /*lm*/) {
  engine::Camera* cam = engine::Camera::main();
  if (!cam) return;
  MapCamera* mapCamera = cam->gameObject()->GetComponent<MapCamera>();
  const float mapWidth = mapCamera && mapCamera->Bounds.w > 0 ? mapCamera->Bounds.w : 7.2f;
  cam->orthographicSize = MapCameraSize(engine::Engine::Get().screenSize(), mapWidth);
  if (mapCamera) {
    const engine::Vector3 p = cam->transform().position();
    mapCamera->SetPosition({p.x, p.y});
  }
}

void ViewFit::OnEnable() {
  // Starting from the current size keeps the first LateUpdate from refitting when nothing has
  // changed.
  seen_ = gameObject()->engine().screenSize();
  // The board's size is known once its level is read and built.
  loadedToken_ = LevelManager::OnLevelLoaded.Add([] {
    if (LevelManager* lm = LevelManager::THIS) FitBoardView(*lm);
  });
}

void ViewFit::OnDisable() { LevelManager::OnLevelLoaded.Remove(loadedToken_); }

void ViewFit::LateUpdate() {
  const engine::Vector2 screen = gameObject()->engine().screenSize();
  if (screen.x == seen_.x && screen.y == seen_.y) return;
  seen_ = screen;
  LevelManager* lm = LevelManager::THIS;
  if (!lm) return;
  const engine::GameObject* map = lm->LevelsMap.get();
  // An active map object decides which view is refitted; otherwise the board is.
  if (map && map->activeSelf()) FitMapView(*lm);
  else FitBoardView(*lm);
}
