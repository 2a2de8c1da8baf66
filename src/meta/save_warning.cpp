#include "meta/save_warning.h"

#include "meta/toast.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/ui.h"

using Trouble = engine::Settings::SaveTrouble;

std::string SaveWarning::Text(Trouble trouble) {
  const std::string head = "Your progress is not being saved: ";
  const std::string tail = "\nKeep the game open: it keeps trying and saves everything once it can.";
  switch (trouble) {
    case Trouble::Locked:
      return head + "another program is using the save file." + tail;
    case Trouble::ReadOnly:
      return head + "the game's data folder cannot be written to." + tail;
    case Trouble::DiskFull:
      return head + "the device's storage is full. Free some space." + tail;
    case Trouble::Failing:
    case Trouble::None:
      break;
  }
  return head + "the save file cannot be written." + tail;
}

void SaveWarning::Update() {
  auto& e = gameObject()->engine();
  auto& store = e.settings();
  // A store locked through the start was told of then; it is never written.
  if (store.path().empty() || store.savingDisabled()) return;

  // The game saves at every purchase, prize and level end, and as it leaves;
  // between those, the changes kept are retried on their own.
  const double now = e.time.realtimeSinceStartup();
  if (store.saveTrouble() == Trouble::None || !store.hasUnsavedChanges()) {
    nextRetry_ = -1;
  } else if (nextRetry_ < 0) {
    nextRetry_ = now + retryEvery;
  } else if (now >= nextRetry_) {
    nextRetry_ = now + retryEvery;
    store.RetrySave();
  }

  if (store.TakeNewTrouble()) {
    pending_ = true;
    engine::Log::Error("Progress is not being saved; the player is told: " + Text(store.saveTrouble()));
  }
  const Trouble trouble = store.saveTrouble();
  if (trouble == Trouble::None) {
    if (told_ && toast) {
      toast->SetText("Your progress is saved again.");
      toast->gameObject()->SetActive(false);  // shown anew, from the start of its show
      toast->gameObject()->SetActive(true);
    }
    pending_ = told_ = false;
    return;
  }
  // Another message (a level that cannot open...) is read first.
  if (pending_ && messageWindow && !messageWindow->activeSelf()) {
    if (auto* text = messageWindow->transform().Find("Text"))
      if (auto* label = text->GetComponent<engine::TextLabel>()) label->text = Text(trouble);
    messageWindow->SetActive(true);
    pending_ = false;
    told_ = true;
  }
}

SaveWarning* BuildSaveWarning(engine::Engine& e, engine::GameObject* messageWindow, Toast* toast) {
  auto* warning = e.CreateObject("SaveWarning")->AddComponent<SaveWarning>();
  warning->messageWindow = messageWindow;
  warning->toast = toast;
  return warning;
}
