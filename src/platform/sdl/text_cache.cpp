/*
 * Turns label text into textures and keeps them for reuse. Get builds a key from the text, size,
 * outline width and colours; on a miss it renders each line with SDL_ttf, stacks the lines centred
 * in a fill layer and an outline layer, and uploads both. BeginFrame sets the frame number Get
 * stamps on entries and frees stale ones, so a pointer from Get should not be held past the next
 * BeginFrame.
 */
#include "platform/sdl/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/draw_list.h"
#include "platform/sdl/sdl_color.h"

namespace engine {
namespace {

// Gives at least one line, which the height sum in Get relies on: "a\n\nb" becomes "a", "" and
// "b".
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (;;) {
    const size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

// An empty layer filled with the colour at zero alpha: blending glyphs of
// that one colour onto it keeps the colour exact and only adds coverage.
SDL_Surface* Layer(int w, int h, SDL_Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, 0));
  return s;
}

// Takes over the surface and frees it even when no texture can be made; a null surface gives null.
SDL_Texture* ToTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (t) {
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  }
  return t;
}

void Free(TextTexture& t) {
  if (t.fill) SDL_DestroyTexture(t.fill);
  if (t.outline) SDL_DestroyTexture(t.outline);
  t.fill = t.outline = nullptr;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
  if (fontPath_.empty()) return;
  if (TTF_Init() != 0) {
    Log::Warning(std::string("Text cannot be drawn: ") + TTF_GetError());
    // With the path empty, Get and LineWidth stop before any SDL_ttf call.
    fontPath_.clear();
    return;
  }
  ttfStarted_ = true;
}

TextCache::~TextCache() {
  for (auto& [key, entry] : entries_) Free(entry);
  // Fonts have to be closed before TTF_Quit shuts the library down.
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

void TextCache::BeginFrame(uint64_t frame) {
  frame_ = frame;
  for (auto it = entries_.begin(); it != entries_.end();) {
    // The difference is unsigned, so frame numbers must not run backwards. An entry last used in
    // frame 10 survives frame 130 and is freed in frame 131.
    if (frame - it->second.lastUsed <= kKeepFrames) {
      ++it;
      continue;
    }
    Free(it->second);
    it = entries_.erase(it);
  }
}

float TextCache::LineWidth(std::string_view text, int pixelSize) {
  TTF_Font* font = fontPath_.empty() || pixelSize <= 0 ? nullptr : Font(pixelSize, 0);
  int w = 0, h = 0;
  if (!font || text.empty() || TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

// A failed open is stored as null, so it is not tried again. The outline is a setting of the font
// object, hence one object for each pair of size and outline.
TTF_Font* TextCache::Font(int pixelSize, int outlinePixels) {
  auto [it, added] = fonts_.try_emplace({pixelSize, outlinePixels}, nullptr);
  if (added) {
    it->second = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!it->second) {
      if (!reportedNoFont_) Log::Warning("Cannot open the font " + fontPath_ + ": " + TTF_GetError());
      reportedNoFont_ = true;
    } else if (outlinePixels > 0) {
      TTF_SetFontOutline(it->second, outlinePixels);
    }
  }
  return it->second;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, Color color, Color outlineColor,
                                  int outlinePixels) {
  if (fontPath_.empty()) {
    if (!reportedNoFont_) Log::Warning("No font found for labels: set PLUMTUCK_FONT or install fonts-dejavu-core");
    reportedNoFont_ = true;
    return nullptr;
  }
  if (text.empty() || pixelSize <= 0) return nullptr;
  // Alpha is fixed at 1, so a fading label keeps finding the same entry.
  const SDL_Color fill = ToSdl({color.r, color.g, color.b, 1});
  const SDL_Color edge = ToSdl({outlineColor.r, outlineColor.g, outlineColor.b, 1});
  const int o = std::max(0, outlinePixels);
  std::string key = text;
  // Without the separator, "a1" at size 2 and "a" at size 12 would both begin "a12,".
  key += '\x1f';
  key += std::to_string(pixelSize) + ',' + std::to_string(o);
  for (uint8_t b : {fill.r, fill.g, fill.b, edge.r, edge.g, edge.b}) key += static_cast<char>(b);
  if (auto it = entries_.find(key); it != entries_.end()) {
    it->second.lastUsed = frame_;
    return it->second.fill ? &it->second : nullptr;
  }

  TTF_Font* font = Font(pixelSize, 0);
  TTF_Font* outlined = o > 0 ? Font(pixelSize, o) : nullptr;
  if (!font || (o > 0 && !outlined)) return nullptr;
  const std::vector<std::string> lines = SplitLines(text);
  std::vector<SDL_Surface*> fills, edges;
  int widest = 0;
  for (const auto& line : lines) {
    // An empty line renders as nothing but still takes its height.
    SDL_Surface* f = line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), fill);
    SDL_Surface* e = line.empty() || !outlined ? nullptr : TTF_RenderUTF8_Blended(outlined, line.c_str(), edge);
    if (f) widest = std::max(widest, f->w);
    fills.push_back(f);
    edges.push_back(e);
  }
  const int skip = TTF_FontLineSkip(font);
  const int width = widest + 2 * o;
  // Three lines with a skip of 20, a font height of 19 and an outline of 2 need 40 + 19 + 4 = 63
  // pixels.
  const int height = skip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font) + 2 * o;
  TextTexture entry;
  // When no line rendered, as for a lone "\n", the entry is stored without textures and later
  // calls get null without rendering again.
  if (widest > 0) {
    SDL_Surface* fillLayer = Layer(width, height, fill);
    SDL_Surface* edgeLayer = outlined ? Layer(width, height, edge) : nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
      const int top = static_cast<int>(i) * skip;
      if (fills[i] && fillLayer) {
        // The outlined glyphs carry a border of o pixels, so the fill sits o lower to line up with
        // them.
        SDL_Rect at{(width - fills[i]->w) / 2, top + o, fills[i]->w, fills[i]->h};
        SDL_SetSurfaceBlendMode(fills[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(fills[i], nullptr, fillLayer, &at);
      }
      if (edges[i] && edgeLayer) {
        SDL_Rect at{(width - edges[i]->w) / 2, top, edges[i]->w, edges[i]->h};
        // Outlined lines can overlap; a plain copy would overwrite the line above with transparent
        // pixels.
        SDL_SetSurfaceBlendMode(edges[i], SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(edges[i], nullptr, edgeLayer, &at);
      }
    }
    entry.fill = ToTexture(renderer_, fillLayer);
    entry.outline = ToTexture(renderer_, edgeLayer);
    entry.fillId = NextTextureId();
    entry.outlineId = NextTextureId();
    entry.width = width;
    entry.height = height;
  }
  for (auto* s : fills) SDL_FreeSurface(s);
  for (auto* s : edges) SDL_FreeSurface(s);
  entry.lastUsed = frame_;
  // The map now owns the textures, and adding other entries does not move this one.
  auto& stored = entries_[key] = entry;
  return stored.fill ? &stored : nullptr;
}

}  // namespace engine
