#pragma once
// Sends the analytics events of a level: entering it, winning it, losing it.
// The game tells it which events to report and how to read the level's number.
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"

class EventsListener : public engine::Component {
 public:
  /// An event reported under `name`, with the level's number as its value.
  struct Report {
    engine::Event* event = nullptr;
    const char* name = "";
  };
  /// Listened to while the listener is enabled.
  std::vector<Report> reports;
  /// The number of the level in play; 0 when there is none.
  std::function<int()> levelNumber;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const char* name);
  std::vector<std::pair<engine::Event*, engine::Event::Token>> subscriptions_;
};
