// Switching between the level map and the board: the camera laid out for the
// view, which views are shown, and the last board cleared away.
#include <cmath>
#include <vector>

#include "game/level_manager.h"
#include "game/view_fit.h"
#include "meta/init_script.h"
#include "meta/map_camera.h"
#include "platform/engine.h"
#include "platform/ui.h"

namespace {

// Input ends up on whatever it was before; a missing object or canvas is skipped.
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
  engine::Camera* cam = camMain.get();
  MapCamera* mapCamera = cam ? cam->gameObject()->GetComponent<MapCamera>() : nullptr;

  // The camera sizes follow the interface's safe area rather than a table of screen shapes:
  // the map keeps its width on every phone, the board its room between the panels.
  if (enable) {
    if (cam) cam->transform().SetPosition({0, cam->transform().position().y, -10});
    FitMapView(*this);
  } else {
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
    FitBoardView(*this);  // the last board's size until this level's is built
  }

  if (GameField) {
    std::vector<engine::GameObject*> children = GameField->children();
    for (auto* child : children) e.Destroy(child);
  }
}
