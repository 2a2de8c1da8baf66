#pragma once
// A piece on the board. This holds the fields the board's queries and the
// controller's drag read; the piece's full behaviour (colour choice, kind
// changes, animations) builds on it.
#include "pieces/item_types.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/ref.h"

class Square;

class Item : public engine::Component {
 public:
  engine::Ref<Square> square;          // the cell the piece belongs to
  bool dragThis = false;               // the player is pressing on it
  engine::Vector3 mousePos;            // pointer's world position when the press began
  engine::Vector3 deltaPos;            // press position minus current pointer position
  engine::Vector3 switchDirection;     // chosen swap direction; zero while undecided
  bool falling = false;
  ItemsTypes nextType = ItemsTypes::NONE;
  ItemsTypes currentType = ItemsTypes::NONE;
  int COLOR = 0;
  bool destroying = false;

  int color() const { return COLOR; }
  void SetColorCode(int c) { COLOR = c; }
  ItemsTypes NextType() const { return nextType; }
  void SetNextType(ItemsTypes t) { nextType = t; }
};
