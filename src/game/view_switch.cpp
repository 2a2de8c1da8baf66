// Switching between the level map and the board: camera size by the
// screen's shape, which views are shown, and the last board cleared away.
#include <cmath>
#include <vector>

#include "game/level_manager.h"
#include "game/view_sizes.h"
#include "meta/init_script.h"
#include "meta/map_camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

void ToggleInput(engine::GameObject* canvasObject) {
  if (!canvasObject) return;
  if (auto* canvas = canvasObject->GetComponent<engine::Canvas>()) {
    canvas->receivesInput = false;
    canvas->receivesInput = true;
  }
}

}  // namespace

void LevelManager::EnableMap(bool enable) {
  auto& e = gameObject()->engine();
  camMain = engine::Camera::main();
  const engine::Vector2 screen = e.screenSize();
  const CameraSizes sizes = CameraSizesFor(AspectRatio(screen));
  engine::Camera* cam = camMain.get();
  MapCamera* mapCamera = cam ? cam->gameObject()->GetComponent<MapCamera>() : nullptr;

  if (enable) {
    if (cam) cam->orthographicSize = sizes.map;
    if (mapCamera) mapCamera->SetPosition({0, cam->transform().position().y});
  } else {
    if (cam) cam->orthographicSize = BoardCameraSize(sizes.board, screen);
    ToggleInput(e.Find("CanvasGlobal"));
    if (Level) ToggleInput(Level->transform().Find("Canvas"));
  }

  if (mapCamera) mapCamera->SetEnabled(enable);
  if (LevelsMap) {
    LevelsMap->SetActive(!enable);
    LevelsMap->SetActive(enable);
  }
  if (Level) Level->SetActive(!enable);
  if (enable) {
    if (GameField) GameField->SetActive(false);
  } else if (cam) {
    cam->transform().SetPosition({0, 0, -10});
  }

  if (GameField) {
    std::vector<engine::GameObject*> children = GameField->children();
    for (auto* child : children) e.Destroy(child);
  }
}
