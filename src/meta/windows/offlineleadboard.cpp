/*
 * Shows the stored score of the open level while enabled and blanks the text when disabled. Both
 * paths go through Label(), which finds the label once and keeps it.
 */
#include "meta/windows/offlineleadboard.h"

#include <string>

#include "meta/stored_keys.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/settings.h"
#include "platform/ui.h"

engine::TextLabel* Offlineleadboard::Label() {
  // A failed lookup is not remembered, so the next call searches again. The result can be null,
  // and callers must test it.
  if (!label)
    if (auto* slot = transform().Find("Slot/Score")) label = slot->GetComponent<engine::TextLabel>();
  return label.get();
}

void Offlineleadboard::OnEnable() {
  engine::TextLabel* text = Label();
  if (!text) return;
  engine::Settings& store = gameObject()->engine().settings();
  const int level = store.GetInt(StoredKeys::OpenLevel);
  text->text = std::to_string(store.GetInt(StoredKeys::LevelScore(level)));
}

void Offlineleadboard::OnDisable() {
  if (engine::TextLabel* text = Label()) text->text.clear();
}
