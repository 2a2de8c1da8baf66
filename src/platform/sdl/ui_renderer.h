#pragma once
// Records the interface over the world: canvases by their sorting order
// (then creation order), each canvas's elements in hierarchy order. Images
// are a sprite or, without one, a rounded rectangle of their colour; labels
// are text through SDL2_ttf.
#include <vector>

#include "platform/math.h"

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Image;
class SpriteCache;
class TextCache;
class TextLabel;
struct DrawList;

class UiRenderer {
 public:
  UiRenderer(SpriteCache& sprites, TextCache& text) : sprites_(sprites), text_(text) {}

  void Record(const Engine& engine, Vector2 screen, DrawList& out);

 private:
  void RecordTree(const GameObject& object, Vector2 screen, bool isRoot, DrawList& out);
  void RecordImage(const Image& image, Vector2 screen, DrawList& out);
  void RecordLabel(const TextLabel& label, Vector2 screen, DrawList& out);

  SpriteCache& sprites_;
  TextCache& text_;
  std::vector<const Canvas*> canvases_;  // reused between frames
};

}  // namespace engine
