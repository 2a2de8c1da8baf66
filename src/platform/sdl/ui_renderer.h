#pragma once
// Draws the interface over the world: canvases by their sorting order (then
// creation order), each canvas's elements in hierarchy order. Images are a
// sprite or, without one, a rounded rectangle of their colour; labels are
// text through SDL2_ttf.
#include <vector>

#include "platform/math.h"

struct SDL_Renderer;

namespace engine {

class Canvas;
class Engine;
class GameObject;
class Image;
class SpriteCache;
class TextCache;
class TextLabel;

class UiRenderer {
 public:
  UiRenderer(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& text)
      : renderer_(renderer), sprites_(sprites), text_(text) {}

  void Draw(const Engine& engine, Vector2 screen);

 private:
  void DrawTree(const GameObject& object, Vector2 screen, bool isRoot);
  void DrawImage(const Image& image, Vector2 screen);
  void DrawLabel(const TextLabel& label, Vector2 screen);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextCache& text_;
  std::vector<const Canvas*> canvases_;  // reused between frames
};

/// A rectangle with rounded corners in one colour (SDL coordinates, y down).
void FillRoundedRect(SDL_Renderer* renderer, float x, float y, float w, float h, float radius, Color color);

}  // namespace engine
