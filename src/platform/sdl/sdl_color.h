#pragma once
// Engine colours (0…1 floats) as SDL's bytes.
#include <SDL.h>

#include <algorithm>
#include <cstdint>

#include "platform/math.h"

namespace engine {

inline uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

inline SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

}  // namespace engine
