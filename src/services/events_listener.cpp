/*
 * Turns raised game events into analytics events: enabling subscribes to the configured reports,
 * and disabling removes exactly those subscriptions by their tokens.
 */
#include "services/events_listener.h"

#include "platform/engine.h"
#include "services/services.h"

void EventsListener::OnEnable() {
  for (const Report& report : reports) {
    if (!report.event) continue;
    // The callback captures the name pointer, not the loop's report, so the text must outlive the
    // subscription.
    const char* name = report.name;
    subscriptions_.emplace_back(report.event, report.event->Add([this, name] { Send(name); }));
  }
}

void EventsListener::OnDisable() {
  for (auto& [event, token] : subscriptions_) event->Remove(token);
  subscriptions_.clear();
}

void EventsListener::Send(const char* name) {
  AnalyticsEvent event;
  event.name = name;
  event.level = level ? level() : std::nullopt;
  event.parameters = {{name, event.level ? event.level->number : 0}};
  event.time = engine::Clock::FormatInstant(gameObject()->engine().clock.Now());
  Services::Get().analytics->CustomEvent(event);
}
