#include "rules/progress_bar_script.h"

ProgressBarScript* ProgressBarScript::Instance = nullptr;

// The bar's fill and the places of its star marks are built with the score.
void ProgressBarScript::InitBar() {}

void ProgressBarScript::OnEnable() {
  Instance = this;
  InitBar();
}

void ProgressBarScript::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}
