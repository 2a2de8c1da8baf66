#pragma once
// Sprite pictures by name, loaded on first use from the generated folder:
// <dir>/1x/<name>.png at 100 pixels per world unit and <dir>/2x/<name>.png
// at 200, so a sprite has the same size in the world at either density.
// "file:PATH" is the picture at PATH, at 1x (a screenshot the game saved).
// Pictures a scene will soon need can be decoded ahead on a worker thread.
#include <cstdint>
#include <future>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// One loaded picture and its size in world units.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  uint64_t id = 0;  // see TextureRef
  int width = 0, height = 0;  // pixels
  float unitsW = 0, unitsH = 0;
};

class SpriteCache {
 public:
  static constexpr float kPixelsPerUnit1x = 100;

  SpriteCache(SDL_Renderer* renderer, std::string dir);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The picture to draw at `screenPixelsPerUnit` (on-screen pixels per world
  /// unit of the sprite): the 2x picture once 1x would be enlarged, else 1x;
  /// the other density when one is missing. Null when neither exists: that is
  /// logged once per name and the caller draws nothing.
  const SpriteTexture* Get(const std::string& name, float screenPixelsPerUnit);
  /// Size in world units of a sprite (its 1x picture, or 2x when only that exists); false if missing.
  bool UnitsOf(const std::string& name, float& unitsW, float& unitsH);
  /// Starts decoding these pictures on a worker thread, in order, at the densities the
  /// screen has used so far, so their first draw only makes the texture. Names already
  /// loaded or on their way are skipped. The list is what the scene needs next: pictures
  /// decoded ahead by an earlier call, not drawn since and not in this list, are let go
  /// (a large picture held for nothing costs megabytes); an empty list lets all of them go.
  /// A picture let go is read again, here or on its first draw, when it is asked for.
  void Prefetch(const std::vector<std::string>& names);
  /// Pictures decoded (or being decoded) ahead and not drawn yet, each density counted.
  size_t PrefetchedCount() const;

  /// A picture file read into memory, and whether it has no see-through pixel.
  struct Decoded {
    SDL_Surface* surface = nullptr;
    bool opaque = false;
  };

 private:
  struct Entry {
    SpriteTexture density[2];  // [0]: 1x, [1]: 2x
    bool tried[2] = {false, false};
    std::future<Decoded> decoding[2];  // set while a prefetch decodes it
  };
  const SpriteTexture* Load(Entry& entry, const std::string& name, int index);
  std::string PathOf(const std::string& name, int index) const;

  // Frees the pictures of decodes nobody waits for any more, once they are done (all: wait).
  void FreeAbandoned(bool wait);

  SDL_Renderer* renderer_;
  std::string dir_;
  bool used2x_ = false;  // a draw has asked for the 2x pictures
  std::unordered_map<std::string, Entry> entries_;
  std::vector<std::future<void>> workers_;
  std::vector<std::future<Decoded>> abandoned_;  // decodes let go before they were done
  std::unordered_set<std::string> reportedMissing_;
};

}  // namespace engine
