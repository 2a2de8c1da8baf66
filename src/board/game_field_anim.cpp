#include "board/game_field_anim.h"

#include "game/level_manager.h"

void GameFieldAnim::EndAnimGamField() {
  if (LevelManager* lm = LevelManager::THIS) lm->SetGameStatus(GameState::Playing);
}

bool GameFieldAnim::OnMessage(std::string_view message) {
  if (message != "EndAnimGamField") return false;
  EndAnimGamField();
  return true;
}
