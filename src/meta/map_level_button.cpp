/*
 * Sets a level button up once, at Start, from the map's lock rule and the stored stars.
 */
#include "meta/map_level_button.h"

#include <string>

#include "meta/levels_map.h"
#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

void Level::Start() {
  engine::Settings& store = gameObject()->engine().settings();
  const bool open = !LevelsMap::IsLevelLocked(number);
  if (open) {
    if (engine::Image* lock = lockimage.get()) lock->gameObject()->SetActive(false);
    if (engine::TextLabel* text = label.get()) {
      text->text = std::to_string(number);
      text->gameObject()->SetActive(true);
    }
  }
  // A level with nothing stored reads as 0 and lights nothing; 2 lights Star1 and Star2, and a
  // missing child is skipped.
  const int stars = store.GetInt(StoredKeys::LevelStars(number), 0);
  for (int i = 1; i <= stars; ++i)
    if (engine::GameObject* star = transform().Find("Star" + std::to_string(i))) star->SetActive(true);
}
