/*
 * Tells the piece its splash is over, either on the clip's end message or when the splash is
 * hidden.
 */
#include "pieces/effects/item_anim_events.h"

bool ItemAnimEvents::OnMessage(std::string_view message) {
  if (message != "SetAnimationDestroyingFinished") return false;
  if (item) item->SetAnimationDestroyingFinished();
  return true;
}

void ItemAnimEvents::OnDisable() {
  if (item) item->SetAnimationDestroyingFinished();
  // Drops the link so a reused splash cannot signal its previous piece.
  item.reset();
}
