#pragma once
// Sends the analytics events of a level: entering it, winning it, losing it.
#include <vector>

#include "platform/component.h"
#include "platform/event.h"

class EventsListener : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Send(const char* name);
  std::vector<std::pair<engine::Event*, engine::Event::Token>> subscriptions_;
};
