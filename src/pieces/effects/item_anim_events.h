#pragma once
// On a plain piece's splash: the piece being cleared waits for the splash to
// end, so the splash's end event is passed on to it.
#include "pieces/item.h"
#include "platform/component.h"
#include "platform/ref.h"

class ItemAnimEvents : public engine::Component {
 public:
  engine::Ref<Item> item;  // the piece whose clearing this splash shows

  bool OnMessage(std::string_view message) override;
  /// A splash hidden before its end still lets its piece go, so no piece waits forever.
  void OnDisable() override;
};
