#pragma once
// Rendered label text: SDL2_ttf turns a label's lines into textures, which
// are kept while they are in use, keyed by text, size and colours.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/math.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// One label's text as textures: the fill, and the outline under it when asked for.
/// Both are `width` × `height`; the outline is drawn first at the same place.
struct TextTexture {
  SDL_Texture* fill = nullptr;
  SDL_Texture* outline = nullptr;
  uint64_t fillId = 0, outlineId = 0;  // see TextureRef
  int width = 0, height = 0;
  uint64_t lastUsed = 0;
};

class TextCache {
 public:
  /// Entries unused for this many frames are freed (labels whose text changes leave old ones behind).
  static constexpr uint64_t kKeepFrames = 120;

  /// `fontPath` empty or unreadable: labels draw nothing (logged once).
  TextCache(SDL_Renderer* renderer, std::string fontPath);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  /// Frees what the last frames did not use; call once a frame.
  void BeginFrame(uint64_t frame);
  /// The text at `pixelSize`, lines split on '\n' and centred on each other.
  /// The colours' alpha is applied when drawing, not here. `outlinePixels` 0: no outline.
  const TextTexture* Get(const std::string& text, int pixelSize, Color color, Color outlineColor,
                         int outlinePixels);
  /// The width in pixels of one line of `text` at `pixelSize` (0 without a font).
  float LineWidth(std::string_view text, int pixelSize);
  bool hasFont() const { return !fontPath_.empty(); }
  size_t size() const { return entries_.size(); }

 private:
  TTF_Font* Font(int pixelSize, int outlinePixels);

  SDL_Renderer* renderer_;
  std::string fontPath_;
  bool ttfStarted_ = false;
  bool reportedNoFont_ = false;
  uint64_t frame_ = 0;
  std::map<std::pair<int, int>, TTF_Font*> fonts_;  // (pixel size, outline) → font
  std::unordered_map<std::string, TextTexture> entries_;
};

}  // namespace engine
