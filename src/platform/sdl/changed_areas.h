#pragma once
// Where a frame differs from the last one shown, so that only those parts are
// drawn again and sent to the screen.
//
// The two lists are matched in order (commands equal in both, in the same
// order, draw the same pixels wherever nothing else touches them); each
// command left unmatched on either side marks what it covers. The areas are
// drawn again through a clip. OpenGL's clip (a scissor) leaves every pixel
// inside as it would be; SDL's software renderer samples a scaled copy cut by
// its clip a little differently, so there every scaled or turned command
// reaching into an area is drawn whole: the area grows to hold it. Either way
// a frame drawn in parts has the pixels of the frame drawn whole.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace engine {

struct ChangedAreas {
  /// What the renderer's clip does to a copy it cuts.
  enum class Clipping {
    Exact,     // crops it (OpenGL's scissor)
    Resamples  // scales it again (SDL's software renderer); only copies at their own size are cropped
  };

  /// Past this share of the window, or this many areas, the whole frame is drawn instead.
  static constexpr double kMaxShare = 0.5;
  static constexpr size_t kMaxAreas = 24;
  /// Commands that changed at once past which the frame is drawn whole without looking further.
  static constexpr size_t kMaxChanged = 96;

  /// Finds where `after` differs from `before` on a `w`×`h` target, as areas that do not
  /// overlap, into `areas` (none: both draw the same). Commands before `first` are not drawn
  /// one by one (they are the kept still part, copied area by area), so areas never grow to
  /// hold them. False when the whole frame should be drawn: the clear colour changed, or too
  /// much changed.
  /// `cropped`, when given, names more commands a resampling clip only crops (see OneColour).
  static bool Find(const DrawList& before, const DrawList& after, size_t first, int w, int h, Clipping clipping,
                   std::vector<PixelRect>& areas, const std::function<bool(const DrawCommand&)>& cropped = {});
};

/// Which pictures are of one colour, looked at once each: a scaled copy of such a picture shows
/// the same pixels however a clip cuts it (a veil or backdrop stretched over the window, say).
class OneColour {
 public:
  /// Pictures larger than this are not looked at.
  static constexpr int kMaxPixels = 256 * 256;

  explicit OneColour(SDL_Renderer* renderer) : renderer_(renderer) {}
  /// Reads the picture back the first time (through a target of its size) and remembers.
  bool Of(const TextureRef& texture);

 private:
  SDL_Renderer* renderer_;
  std::unordered_map<uint64_t, bool> known_;
};

}  // namespace engine
