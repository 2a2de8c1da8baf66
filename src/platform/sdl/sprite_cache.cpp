#include "platform/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/sdl/draw_list.h"

namespace engine {
namespace {

// Sprite names come from game data; keep them inside the sprites folder.
bool SafeName(const std::string& name) {
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string dir) : renderer_(renderer), dir_(std::move(dir)) {}

SpriteCache::~SpriteCache() {
  for (auto& [name, entry] : entries_)
    for (auto& d : entry.density)
      if (d.texture) SDL_DestroyTexture(d.texture);
}

const SpriteTexture* SpriteCache::Load(Entry& entry, const std::string& name, int index) {
  SpriteTexture& d = entry.density[index];
  if (!entry.tried[index]) {
    entry.tried[index] = true;
    if (!SafeName(name)) return nullptr;
    const std::string path = dir_ + (index == 0 ? "/1x/" : "/2x/") + name + ".png";
    if (SDL_Surface* surface = IMG_Load(path.c_str())) {
      d.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      d.width = surface->w;
      d.height = surface->h;
      SDL_FreeSurface(surface);
      if (d.texture) {
        d.id = NextTextureId();
        SDL_SetTextureBlendMode(d.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(d.texture, SDL_ScaleModeLinear);
        const float ppu = kPixelsPerUnit1x * static_cast<float>(index + 1);
        d.unitsW = static_cast<float>(d.width) / ppu;
        d.unitsH = static_cast<float>(d.height) / ppu;
      } else {
        Log::Warning("Sprite " + name + " could not become a texture: " + SDL_GetError());
      }
    }
  }
  return d.texture ? &d : nullptr;
}

const SpriteTexture* SpriteCache::Get(const std::string& name, float screenPixelsPerUnit) {
  Entry& entry = entries_[name];
  const int preferred = screenPixelsPerUnit > kPixelsPerUnit1x ? 1 : 0;
  const SpriteTexture* t = Load(entry, name, preferred);
  if (!t) t = Load(entry, name, 1 - preferred);
  if (!t && reportedMissing_.insert(name).second)
    Log::Warning("Missing sprite " + name + " (no " + dir_ + "/1x/" + name + ".png nor 2x)");
  return t;
}

bool SpriteCache::UnitsOf(const std::string& name, float& unitsW, float& unitsH) {
  const SpriteTexture* t = Get(name, kPixelsPerUnit1x);
  if (!t) return false;
  unitsW = t->unitsW;
  unitsH = t->unitsH;
  return true;
}

}  // namespace engine
