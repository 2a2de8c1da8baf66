/*
 * Makes, shows and recycles the floating score numbers. GetPopText hands out a hidden number or
 * builds one from the registered template; activating it runs OnEnable, which restarts the label's
 * clip. The clip's closing event reaches DisablePopTextScore on the label, which hides the whole
 * number and so frees it for the next call.
 */
#include "rules/popup_score.h"

#include "platform/animation.h"
#include "platform/engine.h"
#include "rules/level_rules.h"
#include "rules/ui_space.h"

void PopUpScoreText::Set(int value, engine::Color color, engine::Color outline) {
  if (!scoreTxt) return;
  scoreTxt->text = std::to_string(value);
  scoreTxt->color = color;
  scoreTxt->outlineColor = outline;
}

void PopUpScoreText::OnEnable() {
  if (!scoreTxt) return;
  // The last run left the label raised, so it goes back to its parent's origin first.
  scoreTxt->transform().localPosition = {};
  if (auto* anim = scoreTxt->gameObject()->GetComponent<engine::Animation>()) anim->Play(clip);
}

void DisablePopTextScore::DisablPopText() {
  if (par) par->SetActive(false);
}

// The name must match the event set in the clip below, or the number would never hide and never be
// reused.
bool DisablePopTextScore::OnMessage(std::string_view name) {
  if (name != "DisablPopText") return false;
  DisablPopText();
  return true;
}

void RegisterPopupScoreTemplate(engine::Engine& e) {
  e.resources.RegisterTemplate("Prefabs/PopupScore", [](engine::Engine& en) {
    auto* number = en.CreateObject("PopupScore", nullptr, false);
    auto* labelObject = en.CreateObject("Text", number);
    auto* label = labelObject->AddComponent<engine::TextLabel>();
    label->size = {140, 56};
    label->fontSize = 40;
    // Rises 70 units in 0.8 s, then hides the number.
    engine::AnimationClip rise;
    rise.SetCurve(engine::AnimProperty::PositionY, engine::AnimationCurve{{{0, 0}, {0.8f, 70}}});
    rise.AddEvent(0.8f, "DisablPopText");
    labelObject->AddComponent<engine::Animation>()->AddClip(rise, "PopupScore");
    // The parent is hidden, not the label: the pool looks at the number's own object.
    labelObject->AddComponent<DisablePopTextScore>()->par = number;
    number->AddComponent<PopUpScoreText>()->scoreTxt = label;
    number->SetActive(true);
    return number;
  });
}

// A reused number comes back still hidden, so the caller must activate it. Null means that the
// template gave no object or no number component.
PopUpScoreText* LevelRules::GetPopText() {
  for (const engine::Ref<PopUpScoreText>& p : popTxtList)
    if (p && !p->gameObject()->activeInHierarchy()) return p.get();
  auto& e = Eng();
  engine::GameObject* o = e.resources.Instantiate(e, popupScore);
  if (!o) return nullptr;
  o->transform().SetParent(canvasScoreTransform.get());
  o->transform().localPosition = {};
  o->transform().localRotation = 0;
  o->transform().localScale = {1 / 1.5f, 1 / 1.5f, 1 / 1.5f};
  auto* text = o->GetComponent<PopUpScoreText>();
  if (text) popTxtList.push_back(text);
  return text;
}
