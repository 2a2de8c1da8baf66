// Which renderer the window takes, and that drawing in software leaves the
// OpenGL driver unloaded (on a machine without a GPU it is Mesa's llvmpipe,
// with LLVM and a pool of threads: most of the game's memory).
// Each test runs in a process of its own, so what one loads the next does not see.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/sdl/sdl_backend.h"

namespace {

bool GlDriverLoaded() {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  while (std::getline(maps, line))
    if (line.find("libGL") != std::string::npos || line.find("libEGL") != std::string::npos ||
        line.find("_dri.so") != std::string::npos)
      return true;
  return false;
}

}  // namespace

TEST(RendererChoice, SoftwareDrawingLoadsNoOpenGl) {
  // The offscreen driver can do OpenGL (through EGL), so choosing software is a real choice.
  // (Its OpenGL side leaks at exit under AddressSanitizer, so it is not opened here.)
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  engine::WindowSettings settings;
  settings.width = 64;
  settings.height = 64;
  std::string error;
  auto backend = engine::SdlBackend::Create(settings, error);
  ASSERT_TRUE(backend) << error;
  EXPECT_EQ(backend->rendererName(), "software");
  EXPECT_FALSE(GlDriverLoaded());
}
