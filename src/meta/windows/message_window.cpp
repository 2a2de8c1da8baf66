#include "platform/engine.h"
#include "platform/ui.h"
#include "meta/windows/window_builders.h"
#include "meta/windows/window_kit.h"

engine::GameObject* BuildMessageWindow(engine::Engine& e, engine::GameObject* canvas) {
  constexpr float kHeight = 440;
  auto* window = e.CreateObject("Message", canvas, false);
  // A backdrop over the whole canvas: while the message shows, no tap reaches the board or the map.
  auto* shade = window->AddComponent<engine::Image>();
  shade->size = {1600, 2800};
  shade->color = {0, 0, 0, 0.45f};

  auto* panelObject = e.CreateObject("Panel", window);
  auto* panel = panelObject->AddComponent<engine::Image>();
  panel->size = {window_kit::kPanelWidth, kHeight};  // as wide as the other windows, so it fits the narrowest phone
  panel->color = {0.18f, 0.12f, 0.3f, 0.95f};
  panel->raycastTarget = false;

  auto* text = e.CreateObject("Text", window);
  text->transform().localPosition = {0, 55, 0};
  auto* label = text->AddComponent<engine::TextLabel>();
  label->size = {window_kit::kPanelWidth - 50, 270};
  label->fontSize = 32;
  label->wrap = true;         // a long line breaks at spaces inside the panel
  label->shrinkToFit = true;  // and a single long word is drawn smaller
  label->text = "This level could not be opened.";
  label->outlineColor = {0.1f, 0.05f, 0.2f, 1};

  auto* close = e.CreateObject("Close", window);
  close->transform().localPosition = {0, -145, 0};
  auto* face = close->AddComponent<engine::Image>();
  face->sprite = "ui_button_green";
  face->size = {240, 86};
  auto* button = close->AddComponent<engine::Button>();
  button->size = {240, 86};
  engine::ObjRef self = window;
  button->onClick.push_back([self] {
    if (self) self->SetActive(false);
  });
  auto* caption = e.CreateObject("Label", close);
  caption->transform().localPosition = {0, 4, 0};
  auto* captionLabel = caption->AddComponent<engine::TextLabel>();
  captionLabel->size = {220, 60};
  captionLabel->fontSize = 36;
  captionLabel->outlineColor = {0.1f, 0.05f, 0.2f, 1};
  captionLabel->text = "Close";
  return window;
}
