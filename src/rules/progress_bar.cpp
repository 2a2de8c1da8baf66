#include "rules/progress_bar_script.h"

#include <algorithm>
#include <cstdint>


ProgressBarScript* ProgressBarScript::Instance = nullptr;

void ProgressBarScript::OnEnable() {
  Instance = this;
  slider = gameObject()->GetComponent<engine::Image>();
  maxWidth = 1;
  UpdateDisplay(0);
  PrepareStars();
}

void ProgressBarScript::OnDestroy() {
  // Another bar may have been enabled since, and its registration must stay.
  if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::InitBar() {
  UpdateDisplay(0);
  PrepareStars();
}

void ProgressBarScript::UpdateDisplay(float x) {
  if (slider) slider->fillAmount = std::clamp(x * maxWidth, 0.0f, 1.0f);
}

float ProgressBarScript::MarkWidth(int k) const {
  const engine::ObjRef& mark = stars[static_cast<size_t>(k)];
  const auto* image = mark ? mark->GetComponent<engine::UiElement>() : nullptr;
  return image ? image->size.x : 0;
}

void ProgressBarScript::PrepareStars() {
  const LevelRules* rules = level.get();
  if (!rules) return;
  const auto* own = gameObject()->GetComponent<engine::UiElement>();
  const float w = own ? own->size.x : 0;
  // Without a third threshold the marks have no scale to sit on (the loader refuses such levels).
  if (rules->star3 > 0) {
    const int thresholds[2] = {rules->star1, rules->star2};
    // Each mark keeps a mark's width from the next one up, so close thresholds never
    // put two marks on each other: the second is moved down from the third, then the
    // first from the second.
    float limit = w * 0.5f;  // where the third mark stands
    for (int k = 1; k >= 0; --k) {
      if (!stars[static_cast<size_t>(k)]) continue;
      // A whole percentage, the remainder dropped: 500 of 1500 sits at 33 %.
      const int64_t p = static_cast<int64_t>(thresholds[k]) * 100 / rules->star3;
      engine::Transform& t = stars[static_cast<size_t>(k)]->transform();
      const float x = std::min(w * static_cast<float>(p) / 100 - w * 0.5f, limit - MarkWidth(k));
      t.localPosition = {x, t.localPosition.y, 0};
      limit = x;
    }
  }
  for (const engine::ObjRef& mark : stars)
    if (mark && mark->transform().childCount() > 0) mark->transform().GetChild(0)->SetActive(false);
}
