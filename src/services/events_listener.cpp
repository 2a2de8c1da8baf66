/*
 * Forwards game events to analytics: each subscription carries its report's name, and the level
 * number is read when the event fires.
 */
#include "services/events_listener.h"

#include "services/services.h"

void EventsListener::OnEnable() {
  for (const Report& report : reports) {
    if (!report.event) continue;
    const char* name = report.name;
    subscriptions_.emplace_back(report.event, report.event->Add([this, name] { Send(name); }));
  }
}

void EventsListener::OnDisable() {
  // Uses the stored pairs, not reports, which may have changed since OnEnable.
  for (auto& [event, token] : subscriptions_) event->Remove(token);
  subscriptions_.clear();
}

void EventsListener::Send(const char* name) {
  const int level = levelNumber ? levelNumber() : 0;
  Services::Get().analytics->CustomEvent(name, {{name, level}});
}
