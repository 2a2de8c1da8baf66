#pragma once
// One frame's drawing as a list of plain commands: the renderers record it,
// the back end compares it with the last frame's and sends it to SDL only
// when something changed, so a still screen costs next to nothing to keep.
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace engine {

/// A texture with an identity that is never reused, so a list can be compared
/// with an earlier one even if a texture was freed and its address given out again.
struct TextureRef {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;
  bool operator==(const TextureRef& o) const { return id == o.id; }
};

/// A fresh identity for a texture just made.
uint64_t NextTextureId();

struct DrawCommand {
  enum class Kind : uint8_t { Texture, RoundedRect };
  Kind kind = Kind::Texture;
  TextureRef texture;
  bool wholeSource = true;         // else the source rectangle below
  int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
  float x = 0, y = 0, w = 0, h = 0;  // destination, SDL coordinates (origin top left)
  double angle = 0;                // degrees clockwise on screen
  bool flipX = false, flipY = false;
  uint8_t r = 255, g = 255, b = 255, a = 255;  // tint of a texture, or a rectangle's colour
  float radius = 0;                // RoundedRect's corners
  bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
  uint8_t clearR = 0, clearG = 0, clearB = 0;
  std::vector<DrawCommand> commands;

  void Clear(uint8_t r, uint8_t g, uint8_t b);
  bool operator==(const DrawList&) const = default;
  /// Clears the current target to the background and draws every command in order.
  void Submit(SDL_Renderer* renderer) const;
  /// Draws the commands from `first` on, over what the target holds.
  void SubmitFrom(SDL_Renderer* renderer, size_t first) const;
};

/// Cuts an unrotated copy of `src` onto `dst` to the part inside a target of the given size,
/// source and destination alike (widened to whole source pixels, so the scale is kept).
/// A software renderer scales the whole source of a copy that reaches past the target;
/// cut first, it scales only what shows. Returns false when nothing of the copy shows.
bool CutToTarget(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY, int targetW, int targetH);

}  // namespace engine
