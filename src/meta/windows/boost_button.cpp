/*
 * Builds one booster button and hands its BoostIcon the parts it updates later: the count label
 * and the plus marker. Check, plus and lock start hidden, so a new button shows only the icon and
 * a "0" badge.
 */
#include "meta/windows/boost_button.h"

#include "meta/windows/window_kit.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "rules/boost_icon.h"

using namespace window_kit;

BoostIcon* BuildBoostButton(engine::Engine& e, engine::GameObject* parent, BoostType type, engine::Vector2 at,
                            float diameter) {
  const std::string name = BoostTypeName(type);
  engine::GameObject* button = IconButton(e, parent, name, "boost_" + name, at, diameter);
  auto* icon = button->AddComponent<BoostIcon>();
  icon->type = type;

  const float mark = diameter * 0.42f;
  auto* indicator = e.CreateObject("Indicator", button);
  // The badge overlaps the icon's corner: at diameter 100 its centre is 34 right and up, and its
  // 42-wide picture spans 13 to 55.
  indicator->transform().localPosition = {diameter * 0.34f, diameter * 0.34f, 0};
  auto* image = e.CreateObject("Image", indicator);
  auto* count = Icon(e, image, "Count", "ui_boost_badge", {0, 0}, {mark, mark})->gameObject();
  icon->boostCount = Label(e, count, "Text", "0", {0, 0}, mark * 0.6f, {mark, mark});
  Icon(e, image, "Check", "ui_boost_check", {0, 0}, {mark, mark})->gameObject()->SetActive(false);
  auto* plus = Icon(e, image, "Plus", "ui_boost_plus", {0, 0}, {mark, mark})->gameObject();
  plus->SetActive(false);
  icon->plus = plus;
  Icon(e, button, "Lock", "ui_boost_lock", {0, 0}, {diameter, diameter})->gameObject()->SetActive(false);

  // The click holds a Ref, so a press does nothing once the icon is gone.
  OnClick(button, [ref = engine::Ref<BoostIcon>(icon)] {
    if (BoostIcon* b = ref.get()) b->ActivateBoost();
  });
  return icon;
}
