#pragma once
// Sends the analytics events of a level: entering it, winning it, losing it.
// The game tells it which events to report and how to read the level's figures.
#include <functional>
#include <optional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "services/analytics.h"

class EventsListener : public engine::Component {
 public:
  /// An event reported under `name`, with the level's number as its value.
  struct Report {
    engine::Event* event = nullptr;
    const char* name = "";
  };
  /// Listened to while the listener is enabled.
  std::vector<Report> reports;
  /// The level in play (its number, the moves or seconds left, the score); none when there is none.
  std::function<std::optional<AnalyticsEvent::Level>()> level;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const char* name);
  std::vector<std::pair<engine::Event*, engine::Event::Token>> subscriptions_;
};
