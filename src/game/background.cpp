#include "game/background.h"

#include <algorithm>

#include "game/level_manager.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/sprite_renderer.h"

int Background::PictureIndex(int level) const {
  // The 0.01 keeps each multiple of 20 in the group below it: level 20 is still in the first.
  const int k = static_cast<int>(static_cast<float>(level) / kLevelsPerPicture - 0.01f);
  return std::clamp(k, 0, std::max(0, static_cast<int>(pictures.size()) - 1));
}

void Background::OnEnable() {
  ShowPicture();
  // The level's number is known only once its file is read, after the in-game view is shown.
  loadedToken_ = LevelManager::OnLevelLoaded.Add([this] { ShowPicture(); });
}

void Background::OnDisable() { LevelManager::OnLevelLoaded.Remove(loadedToken_); }

void Background::ShowPicture() {
  LevelManager* lm = LevelManager::THIS;
  if (!lm || pictures.empty()) return;
  if (auto* image = gameObject()->GetComponent<engine::SpriteRenderer>())
    image->sprite = pictures[static_cast<size_t>(PictureIndex(lm->currentLevel))];
  // Just cover the board's view, centred on it, so the scenery at the top and bottom shows.
  if (engine::Camera* cam = engine::Camera::main()) {
    const engine::Vector2 screen = gameObject()->engine().screenSize();
    const float height = 2 * cam->orthographicSize;
    const float width = screen.y > 0 ? height * screen.x / screen.y : height;
    const float k = std::max(height / kPictureSize.y, width / kPictureSize.x);
    transform().localScale = {k, k, 1};
  }
}
