#pragma once
// One frame's drawing as a list of plain commands: the renderers record it,
// the back end compares it with the last frame's and sends it to SDL only
// when something changed, so a still screen costs next to nothing to keep.
#include <cstddef>
#include <cstdint>
#include <functional>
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

/// A rectangle of whole pixels on the target, origin top left.
struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  bool Overlaps(const PixelRect& o) const {
    return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h && !empty() && !o.empty();
  }
  bool Contains(const PixelRect& o) const { return o.x >= x && o.y >= y && o.x + o.w <= x + w && o.y + o.h <= y + h; }
  PixelRect Cut(const PixelRect& o) const;       // the part inside `o` (empty when none)
  PixelRect Join(const PixelRect& o) const;      // the smallest rectangle holding both
  bool operator==(const PixelRect&) const = default;
};

/// Every pixel a command can change on a `w`×`h` target. Exact for an unrotated copy on whole
/// pixels wholly on the target (see SnapToPixels); otherwise the box around it, widened by what
/// the renderers' rounding can add, and cut to the target.
PixelRect Reach(const DrawCommand& c, int w, int h);

/// How a renderer puts a copy on whole pixels.
enum class PixelSnap : uint8_t {
  /// SDL's software renderer cuts each coordinate and size to the whole pixel below, which
  /// leaves a pixel of gap between neighbouring copies whose cut sizes fall short (the board's
  /// cells). A copy wholly on the target gets each of its edges cut to the pixel below in the
  /// list itself: neighbours share their edge, SDL draws exactly what the list says, and a
  /// move smaller than a pixel leaves the list unchanged.
  Truncate,
  /// A renderer that samples between pixels (OpenGL) gets each edge on the nearest whole pixel.
  Round,
};
/// Puts the unrotated copies of `list` on whole pixels of a `w`×`h` target, as `how` says.
void SnapToPixels(std::vector<DrawCommand>& commands, PixelSnap how, int w, int h);

struct DrawList {
  uint8_t clearR = 0, clearG = 0, clearB = 0;
  std::vector<DrawCommand> commands;

  void Clear(uint8_t r, uint8_t g, uint8_t b);
  bool operator==(const DrawList&) const = default;
  /// Clears the current target to the background and draws every command in order.
  void Submit(SDL_Renderer* renderer, const std::function<bool(const DrawCommand&)>& plain = {}) const;
  /// Draws the commands from `first` on, over what the target holds; with `within`, only
  /// those that reach into it. Those `plain` names (unrotated copies of a picture of one colour
  /// covering the whole target) are drawn as one pixel of the picture stretched over `within`
  /// (or the target): the same pixels, however the frame is cut into parts.
  void SubmitFrom(SDL_Renderer* renderer, size_t first, const PixelRect* within = nullptr,
                  const std::function<bool(const DrawCommand&)>& plain = {}) const;
};

/// Cuts an unrotated copy of `src` onto `dst` to the part inside a target of the given size,
/// source and destination alike (widened to whole source pixels, so the scale is kept).
/// A software renderer scales the whole source of a copy that reaches past the target;
/// cut first, it scales only what shows. Returns false when nothing of the copy shows.
bool CutToTarget(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY, int targetW, int targetH);

}  // namespace engine
