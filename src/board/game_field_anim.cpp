/*
 * Turns the slide's end message into a call to onSettled, if one is bound.
 */
#include "board/game_field_anim.h"

void GameFieldAnim::EndAnimGamField() {
  if (onSettled) onSettled();
}

bool GameFieldAnim::OnMessage(std::string_view message) {
  if (message != "EndAnimGamField") return false;
  EndAnimGamField();
  return true;
}
