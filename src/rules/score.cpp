// Points, stars and the bar. Every point of a level comes through PopupScore:
// it adds the points, moves the bar, lights the stars reached and, when the
// scene asks for them, shows a floating number at the clear.
#include "platform/engine.h"
#include "pieces/sound_cue.h"
#include "rules/level_rules.h"
#include "rules/popup_score.h"
#include "rules/progress_bar_script.h"
#include "rules/ui_space.h"

void LevelRules::PopupScore(int value, engine::Vector3 pos, int color) {
  Score += value;
  UpdateBar();
  CheckStars();
  if (!showPopupScores) return;
  PopUpScoreText* number = GetPopText();
  if (!number) return;
  number->gameObject()->SetActive(true);
  // An index outside the tables (an ingredient's colour) keeps the text and colours it had.
  if (color >= 0 && static_cast<size_t>(color) < scoresColors.size() &&
      static_cast<size_t>(color) < scoresColorsOutline.size())
    number->Set(value, scoresColors[static_cast<size_t>(color)], scoresColorsOutline[static_cast<size_t>(color)]);
  PlaceAtWorldPoint(*number->gameObject(), pos);
}

void LevelRules::UpdateBar() {
  if (ProgressBarScript* bar = ProgressBarScript::Instance)
    bar->UpdateDisplay(star3 > 0 ? static_cast<float>(Score) / static_cast<float>(star3) : 0.0f);
}

void LevelRules::CheckStars() {
  if (Score >= star1 && stars <= 0) stars = 1;
  if (Score >= star2 && stars <= 1) stars = 2;
  if (Score >= star3 && stars <= 2) stars = 3;
  const int thresholds[3] = {star1, star2, star3};
  const engine::ObjRef* markers[3] = {&star1Anim, &star2Anim, &star3Anim};
  for (int k = 0; k < 3; ++k) {
    const engine::ObjRef& marker = *markers[k];
    if (Score < thresholds[k] || !marker) continue;
    if (!marker->activeSelf())
      SoundCues::Play(SoundCue::StarReached, Eng().random);
    marker->SetActive(true);
  }
}
