#pragma once
// A picture in the world, drawn back to front by layer, then order, then depth.
#include <string>

#include "platform/component.h"
#include "platform/math.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  explicit SpriteRenderer(std::string sprite_ = {}, int order = 0) : sprite(std::move(sprite_)), sortingOrder(order) {}
  std::string sprite;   // picture name; empty draws nothing
  int sortingLayer = 0; // drawing layer (higher is nearer)
  int sortingOrder = 0; // order within the layer
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  /// Extra scale for the picture only (animations pop and shrink pieces with it;
  /// the object's own scale and its children are left alone).
  float displayScale = 1;
};

}  // namespace engine
