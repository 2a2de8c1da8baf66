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
  if (Instance == this) Instance = nullptr;
}

void ProgressBarScript::InitBar() {
  UpdateDisplay(0);
  PrepareStars();
}

void ProgressBarScript::UpdateDisplay(float x) {
  if (slider) slider->fillAmount = std::clamp(x * maxWidth, 0.0f, 1.0f);
}

void ProgressBarScript::PrepareStars() {
  const LevelRules* rules = level.get();
  if (!rules) return;
  const auto* own = gameObject()->GetComponent<engine::UiElement>();
  const float w = own ? own->size.x : 0;
  // Without a third threshold the marks have no scale to sit on (the loader refuses such levels).
  if (rules->star3 > 0) {
    const int thresholds[2] = {rules->star1, rules->star2};
    for (int k = 0; k < 2; ++k) {
      if (!stars[static_cast<size_t>(k)]) continue;
      // A whole percentage, the remainder dropped: 500 of 1500 sits at 33 %.
      const int64_t p = static_cast<int64_t>(thresholds[k]) * 100 / rules->star3;
      engine::Transform& t = stars[static_cast<size_t>(k)]->transform();
      t.localPosition = {w * static_cast<float>(p) / 100 - w * 0.5f, t.localPosition.y, 0};
    }
  }
  for (const engine::ObjRef& mark : stars)
    if (mark && mark->transform().childCount() > 0) mark->transform().GetChild(0)->SetActive(false);
}
