#pragma once
// The still part of a frame kept in a texture. A frame's commands run back to
// front, so what has not moved (the background, the board's cells and frame)
// is a run at the start of the list. Once that run stays the same from one
// frame to the next it is drawn once into a texture of the window's size; each
// later frame that begins with the same run copies the texture and draws only
// the rest. Any change in the run drops it, and the next still run is kept;
// a longer run that has stayed the same for a while replaces a shorter one.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sdl/draw_list.h"

namespace engine {

class StillLayer {
 public:
  /// Runs shorter than this are drawn as they are: a copy of the whole window costs about as much.
  static constexpr size_t kMinCommands = 16;
  /// Frames a longer still run must last before it replaces the kept one.
  static constexpr int kSettleFrames = 30;

  explicit StillLayer(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;

  /// Before drawing `list` on a `w`×`h` output: keeps the run it shares with `previous` (the
  /// last list drawn) when the kept one no longer fits.
  void Prepare(const DrawList& list, const DrawList& previous, int w, int h);
  /// Draws `list` on the current target, through the kept run where it begins with it
  /// (`plain`: see DrawList::SubmitFrom).
  void Draw(const DrawList& list, const std::function<bool(const DrawCommand&)>& plain = {}) const;
  /// Whether `list` begins with the kept run (and goes on past it).
  bool Holds(const DrawList& list) const;
  /// Draws `list` only inside `areas`: each gets its part of the kept run where `list` begins
  /// with it (else the clear colour), then the other commands that reach into it.
  void DrawParts(const DrawList& list, const std::vector<PixelRect>& areas,
                 const std::function<bool(const DrawCommand&)>& plain = {}) const;
  /// Forgets the kept run (the renderer lost its textures, say).
  void Drop() { kept_.commands.clear(); }

  /// For tests and logs: commands in the kept run, and how often one was drawn into the texture.
  size_t keptCommands() const { return kept_.commands.size(); }
  uint64_t builds() const { return builds_; }

 private:
  void Keep(const DrawList& list, size_t still);  // draws the first `still` commands into the texture

  SDL_Renderer* renderer_;
  SDL_Texture* texture_ = nullptr;
  int w_ = 0, h_ = 0;
  DrawList kept_;  // the clear colour and the run of commands the texture holds
  uint64_t builds_ = 0;
  int longerFrames_ = 0;  // frames in a row sharing more than the kept run with the one before
  size_t longerRun_ = 0;  // the shortest of those runs
};

}  // namespace engine
