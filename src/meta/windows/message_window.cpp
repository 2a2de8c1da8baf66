#include "platform/engine.h"
#include "platform/ui.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"

engine::GameObject* BuildMessageWindow(engine::Engine& e, engine::GameObject* canvas) {
  auto* window = e.CreateObject("Message", canvas, false);
  auto* panel = window->AddComponent<engine::Image>();
  panel->size = {window_kit::kPanelWidth, 360};  // as wide as the other windows, so it fits the narrowest phone
  panel->color = {0.18f, 0.12f, 0.3f, 0.95f};

  auto* text = e.CreateObject("Text", window);
  text->transform().localPosition = {0, 50, 0};
  auto* label = text->AddComponent<engine::TextLabel>();
  label->size = {window_kit::kPanelWidth - 40, 180};
  label->shrinkToFit = true;  // labels do not wrap: a long line is drawn smaller, inside the panel
  label->text = "This level could not be opened.";
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1};

  auto* close = e.CreateObject("Close", window);
  close->transform().localPosition = {0, -110, 0};
  auto* button = close->AddComponent<engine::Button>();
  button->size = {240, 90};
  engine::ObjRef self = window;
  button->onClick.push_back([self] {
    if (self) self->SetActive(false);
  });
  auto* caption = e.CreateObject("Label", close);
  auto* captionLabel = caption->AddComponent<engine::TextLabel>();
  captionLabel->size = {240, 90};
  captionLabel->text = "Close";
  return window;
}
