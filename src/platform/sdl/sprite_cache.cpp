#include "platform/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log.h"
#include "platform/sdl/draw_list.h"

namespace engine {
namespace {

// "file:PATH" names a picture the game itself wrote (a shared screenshot), read from PATH at 1x.
constexpr std::string_view kFilePrefix = "file:";
bool IsFilePicture(const std::string& name) { return name.starts_with(kFilePrefix) && name.size() > kFilePrefix.size(); }

// Sprite names come from game data; keep them inside the sprites folder.
bool SafeName(const std::string& name) {
  if (IsFilePicture(name)) return true;
  return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

// Reads a picture file, in the pixel format textures are made in (so making one is a copy),
// and looks whether it has a see-through pixel.
SpriteCache::Decoded Decode(const std::string& path) {
  SpriteCache::Decoded d;
  SDL_Surface* read = IMG_Load(path.c_str());
  if (!read) return d;
  d.surface = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!d.surface) {  // keep the picture as read; it is only slower to make into a texture
    d.surface = read;
    return d;
  }
  SDL_FreeSurface(read);
  d.opaque = SDL_LockSurface(d.surface) == 0;
  for (int y = 0; d.opaque && y < d.surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(d.surface->pixels) + y * d.surface->pitch);
    for (int x = 0; x < d.surface->w; ++x)
      if ((row[x] >> 24) != 0xFF) {
        d.opaque = false;
        break;
      }
  }
  SDL_UnlockSurface(d.surface);
  return d;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::string dir) : renderer_(renderer), dir_(std::move(dir)) {}

SpriteCache::~SpriteCache() {
  for (auto& worker : workers_) worker.wait();
  FreeAbandoned(true);
  for (auto& [name, entry] : entries_) {
    for (auto& d : entry.density)
      if (d.texture) SDL_DestroyTexture(d.texture);
    for (auto& decoding : entry.decoding)
      if (decoding.valid())
        if (SDL_Surface* unused = decoding.get().surface) SDL_FreeSurface(unused);
  }
}

std::string SpriteCache::PathOf(const std::string& name, int index) const {
  if (IsFilePicture(name)) return index == 0 ? name.substr(kFilePrefix.size()) : std::string();
  return dir_ + (index == 0 ? "/1x/" : "/2x/") + name + ".png";
}

void SpriteCache::FreeAbandoned(bool wait) {
  std::erase_if(abandoned_, [wait](std::future<Decoded>& decoding) {
    if (!wait && decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (SDL_Surface* unused = decoding.get().surface) SDL_FreeSurface(unused);
    return true;
  });
}

size_t SpriteCache::PrefetchedCount() const {
  size_t count = 0;
  for (const auto& [name, entry] : entries_)
    for (const auto& decoding : entry.decoding) count += decoding.valid();
  return count;
}

void SpriteCache::Prefetch(const std::vector<std::string>& names) {
  // What an earlier call decoded ahead and the scene no longer expects is let go; a decode
  // still running is freed once it is done.
  const std::unordered_set<std::string> wanted(names.begin(), names.end());
  for (auto& [name, entry] : entries_) {
    if (wanted.contains(name)) continue;
    for (auto& decoding : entry.decoding)
      if (decoding.valid()) abandoned_.push_back(std::move(decoding));
  }
  FreeAbandoned(false);
  std::vector<std::pair<std::string, std::promise<Decoded>>> jobs;
  for (const std::string& name : names) {
    if (!SafeName(name)) continue;
    Entry& entry = entries_[name];
    for (int index = 0; index < (used2x_ ? 2 : 1); ++index) {
      if (entry.tried[index] || entry.decoding[index].valid()) continue;
      std::promise<Decoded> promise;
      entry.decoding[index] = promise.get_future();
      jobs.emplace_back(PathOf(name, index), std::move(promise));
    }
  }
  if (jobs.empty()) return;
  std::erase_if(workers_, [](const std::future<void>& w) {
    return w.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
  });
  workers_.push_back(std::async(std::launch::async, [jobs = std::move(jobs)]() mutable {
    for (auto& job : jobs) job.second.set_value(Decode(job.first));
    SDL_TLSCleanup();  // SDL keeps an error text per thread; this one ends here
  }));
}

const SpriteTexture* SpriteCache::Load(Entry& entry, const std::string& name, int index) {
  SpriteTexture& d = entry.density[index];
  if (!entry.tried[index]) {
    entry.tried[index] = true;
    if (!SafeName(name)) return nullptr;
    const Decoded decoded = entry.decoding[index].valid() ? entry.decoding[index].get() : Decode(PathOf(name, index));
    if (SDL_Surface* surface = decoded.surface) {
      const bool opaque = decoded.opaque;
      d.texture = SDL_CreateTextureFromSurface(renderer_, surface);
      d.width = surface->w;
      d.height = surface->h;
      SDL_FreeSurface(surface);
      if (d.texture) {
        d.id = NextTextureId();
        // A picture with no see-through pixel is copied, not blended: the same pixels, and a
        // software renderer copies rows where it would blend each pixel. The draw list still
        // blends it when a tint fades it.
        SDL_SetTextureBlendMode(d.texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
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
  if (!abandoned_.empty()) FreeAbandoned(false);
  Entry& entry = entries_[name];
  const int preferred = screenPixelsPerUnit > kPixelsPerUnit1x ? 1 : 0;
  used2x_ = used2x_ || preferred == 1;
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
