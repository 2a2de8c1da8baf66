/*
 * Builds the strip of lives and gems and the gem plates used in windows, and keeps their numbers
 * current. The builders create the objects and hand their labels to small components, whose Update
 * reads the profile again each frame, so a change of balance needs no notice to the labels. Window
 * plates also watch the strip: BuildProfileBar hands itself to the live ones as its last step, and
 * one built afterwards gets no bar from here and stays drawn.
 */
#include "meta/profile_bar.h"

#include <string>

#include "meta/init_script.h"
#include "meta/lives_counter.h"
#include "platform/engine.h"
#include "platform/ui.h"

void LivesCountLabel::Update() {
  // While either reference is empty, the label keeps the text it last had.
  if (InitScript* p = profile.get(); p && count) count->text = std::to_string(p->GetLife());
}

int GemBalance() { return InitScript::profile().gems; }

void GemsCountLabel::Update() {
  if (count) count->text = std::to_string(GemBalance());
  if (!yieldsToMapBar) return;
  // With no bar handed over yet, or an inactive one, this is true and the plate shows.
  const bool drawn = !(mapBar && mapBar->activeInHierarchy());
  // drawn_ starts true to match the freshly built, enabled parts, so the components are touched
  // only when the state flips.
  if (drawn == drawn_) return;
  drawn_ = drawn;
  // The components are switched off, not the object, so this one stays on an active object and can
  // notice the bar leaving.
  if (auto* back = gameObject()->GetComponent<engine::Image>()) back->SetEnabled(drawn);
  // Only direct children are reached, which covers "Gem" and "Count"; a part nested deeper would
  // stay drawn.
  for (engine::GameObject* part : gameObject()->children()) {
    if (auto* image = part->GetComponent<engine::Image>()) image->SetEnabled(drawn);
    if (auto* label = part->GetComponent<engine::TextLabel>()) label->SetEnabled(drawn);
  }
}

engine::GameObject* BuildGemBalance(engine::Engine& e, engine::GameObject* parent, engine::Vector2 at, bool inWindow) {
  auto* plate = e.CreateObject("Gems", parent);
  plate->transform().localPosition = {at.x, at.y, 0};
  auto* back = plate->AddComponent<engine::Image>();
  back->size = {170, 64};
  back->color = {0.10f, 0.07f, 0.20f, 0.75f};
  back->raycastTarget = false;

  auto* gem = e.CreateObject("Gem", plate);
  gem->transform().localPosition = {-56, 0, 0};
  auto* gemImage = gem->AddComponent<engine::Image>();
  gemImage->sprite = "ui_gem";
  gemImage->size = {56, 56};
  gemImage->raycastTarget = false;

  auto* count = e.CreateObject("Count", plate);
  // Positions are centres: the gem spans -84 to -28 and the count -26 to 78, inside the plate's
  // -85 to 85.
  count->transform().localPosition = {26, 0, 0};
  auto* countLabel = count->AddComponent<engine::TextLabel>();
  countLabel->size = {104, 60};
  countLabel->fontSize = 38;
  countLabel->shrinkToFit = true;  // a large balance stays on its plate
  countLabel->outlineColor = {0.08f, 0.12f, 0.3f, 1};
  auto* shown = plate->AddComponent<GemsCountLabel>();
  shown->count = countLabel;
  shown->yieldsToMapBar = inWindow;
  countLabel->text = std::to_string(GemBalance());
  return plate;
}

engine::GameObject* BuildProfileBar(engine::Engine& e, InitScript& profile) {
  auto* bar = e.CreateObject("ProfileBar");
  bar->AddComponent<engine::Canvas>()->sortingOrder = 5;

  // Right of centre, between the level's score row and the board.
  auto* lifes = e.CreateObject("Lifes", bar);
  lifes->transform().localPosition = {170, 455, 0};
  auto* back = lifes->AddComponent<engine::Image>();
  back->size = {300, 64};
  back->color = {0.10f, 0.07f, 0.20f, 0.75f};
  back->raycastTarget = false;

  auto* heart = e.CreateObject("Heart", lifes);
  heart->transform().localPosition = {-118, 0, 0};
  auto* heartImage = heart->AddComponent<engine::Image>();
  heartImage->sprite = "item_0";
  heartImage->size = {56, 56};
  heartImage->raycastTarget = false;

  auto* count = e.CreateObject("Count", lifes);
  count->transform().localPosition = {-60, 0, 0};
  auto* countLabel = count->AddComponent<engine::TextLabel>();
  countLabel->size = {60, 60};
  countLabel->fontSize = 38;
  countLabel->outlineColor = {0.25f, 0.08f, 0.12f, 1};
  auto* lives = lifes->AddComponent<LivesCountLabel>();
  lives->count = countLabel;
  lives->profile = &profile;

  auto* timer = e.CreateObject("LifeTimer", lifes);
  timer->transform().localPosition = {60, 0, 0};
  auto* timerLabel = timer->AddComponent<engine::TextLabel>();
  timerLabel->size = {170, 60};
  timerLabel->fontSize = 34;
  timerLabel->color = {1.0f, 0.92f, 0.55f, 1};
  auto* counter = timer->AddComponent<LIFESAddCounter>();
  counter->label = timerLabel;
  counter->profile = &profile;

  // The gems left of centre, level with the lives.
  BuildGemBalance(e, bar, {-170, 455}, false);
  // The windows' plates, built before the bar, step aside while it shows.
  e.ForEachLive<GemsCountLabel>([bar](GemsCountLabel* plate) {
    if (plate->yieldsToMapBar) plate->mapBar = bar;
  });
  return bar;
}
