/*
 * Runs the life refill countdown and shows it. While a life is missing, Update first lets
 * CheckPassedTime settle the time since the stored exit, then takes each frame's time off through
 * TimeCount. Clearing startTimer, as enabling and resuming do, makes a later Update settle the
 * time away again. The timer, the exit time and the life count are statics of InitScript, so a
 * change made to them elsewhere shows up here.
 */
#include "meta/lives_counter.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "meta/init_script.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/ui.h"

// Only the form with hours keeps minutes below 60: 3725 seconds give "01:02:05" with hours and
// "62:05" without.
std::string LIFESAddCounter::CountdownText(float seconds, bool withHours) {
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
  if (InitScript* profile = InitScript::Instance) TotalTimeForRestLife = profile->RefillPeriod();
}

void LIFESAddCounter::OnEnable() { startTimer = false; }

void LIFESAddCounter::OnApplicationPause(bool paused) {
  if (paused) InitScript::DateOfExit = gameObject()->engine().clock.NowText();
  else startTimer = false;
}

void LIFESAddCounter::OnApplicationQuit() { InitScript::DateOfExit = gameObject()->engine().clock.NowText(); }

void LIFESAddCounter::ResetTimer() { InitScript::RestLifeTimer = TotalTimeForRestLife; }

bool LIFESAddCounter::CheckPassedTime() {
  InitScript* profile = InitScript::Instance;
  if (!profile) return false;
  const auto& clock = gameObject()->engine().clock;
  // With no exit time stored, now stands in for it, so almost no time counts as away.
  if (engine::Clock::IsNoDate(InitScript::DateOfExit)) InitScript::DateOfExit = clock.NowText();
  auto exit = engine::Clock::Parse(InitScript::DateOfExit);
  if (!exit) {
    engine::Log::Error("The stored exit time \"" + InitScript::DateOfExit +
                       "\" cannot be read; no time away is counted");
    InitScript::DateOfExit = clock.NowText();
    exit = clock.Now();
  }
  double elapsed = std::chrono::duration<double>(clock.Now() - *exit).count();
  // A clock set back: no time has passed, rather than a wait longer than a period.
  if (elapsed < 0) {
    engine::Log::Warning("The clock is earlier than the last exit (" + InitScript::DateOfExit +
                         "); no time away is counted");
    elapsed = 0;
  }
  // With a 900-second period and two lives missing, more than 1800 seconds away refill everything
  // at once; exactly 1800 still go to TimeCount.
  if (elapsed > static_cast<double>(TotalTimeForRestLife) * (profile->CapOfLife - InitScript::Lifes)) {
    profile->RestoreLifes();
    InitScript::RestLifeTimer = 0;
    return false;
  }
  TimeCount(static_cast<float>(elapsed));
  return true;
}

void LIFESAddCounter::TimeCount(float tick) {
  InitScript* profile = InitScript::Instance;
  // A spent timer gets a whole period before the tick comes off; the full refill above leaves it
  // at 0 for this.
  if (InitScript::RestLifeTimer <= 0) ResetTimer();
  InitScript::RestLifeTimer -= tick;
  // The life is given with a second or less left, so the countdown does not wait for zero.
  if (profile && InitScript::RestLifeTimer <= 1 && InitScript::Lifes < profile->CapOfLife) {
    profile->AddLife(1);
    ResetTimer();
  }
}

void LIFESAddCounter::Update() {
  InitScript* profile = InitScript::Instance;
  if (!profile) return;
  if (!startTimer && InitScript::Lifes < profile->CapOfLife && CheckPassedTime()) startTimer = true;
  if (startTimer) TimeCount(gameObject()->engine().time.deltaTime());
  if (!label) return;
  if (InitScript::Lifes < profile->CapOfLife) {
    label->SetEnabled(true);
    const std::string text = CountdownText(InitScript::RestLifeTimer, profile->TotalTimeForRestLifeHours > 0);
    label->text = text;
    InitScript::timeForReps = text;
  } else {
    label->text = "Full";
  }
}
