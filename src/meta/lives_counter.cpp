/*
 * Shows the profile's refill countdown as text and forwards timing calls to that profile, keeping
 * no time of its own. On each update it compares lives with the cap and, while some are missing,
 * writes one text to both the label and InitScript::timeForReps.
 */
#include "meta/lives_counter.h"

#include <cmath>
#include <cstdio>

#include "meta/init_script.h"
#include "platform/engine.h"
#include "platform/ui.h"

std::string LIFESAddCounter::CountdownText(float seconds, bool withHours) {
  // Fractions are dropped, and without hours the minutes run past 59: 3725.9 seconds gives
  // "01:02:05" with hours and "62:05" without.
  char text[48];
  if (withHours) {
    const float h = std::floor(seconds / 3600);
    const float m = std::floor((seconds - 3600 * h) / 60);
    const float s = std::floor(seconds - 3600 * h - 60 * m);
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(h), static_cast<int>(m), static_cast<int>(s));
  } else {
    const float m = std::floor(seconds / 60);
    const float s = std::floor(seconds - 60 * m);
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(m), static_cast<int>(s));
  }
  return text;
}

void LIFESAddCounter::Start() {
  if (!label) label = gameObject()->GetComponent<engine::TextLabel>();
}

float LIFESAddCounter::TotalTimeForRestLife() const {
  if (const InitScript* p = profile.get()) return p->RefillPeriod();
  return ProfileConfig{}.RefillPeriod();
}

bool LIFESAddCounter::CheckPassedTime() {
  InitScript* p = profile.get();
  return p && p->CheckPassedTime();
}

void LIFESAddCounter::TimeCount(float tick) {
  if (InitScript* p = profile.get()) p->TimeCount(tick);
}

void LIFESAddCounter::Update() {
  const InitScript* p = profile.get();
  // With no profile the label keeps its last text.
  if (!p) return;
  if (!label) return;
  // Lives equal to the cap or above it count as full.
  if (p->profile().lives < p->CapOfLife) {
    label->SetEnabled(true);
    const std::string text = CountdownText(p->profile().countdown, p->TotalTimeForRestLifeHours > 0);
    label->text = text;
    InitScript::timeForReps = text;
  } else {
    label->text = "Full";
  }
}
