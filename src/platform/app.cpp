#include "platform/app.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <spawn.h>
#include <sys/wait.h>
#endif

#include "platform/log.h"

#ifndef __EMSCRIPTEN__
extern char** environ;
#endif

namespace engine {

void App::OpenURL(const std::string& url) {
  opened_.push_back(url);
  if (!launchLinks_) return;
#ifdef __EMSCRIPTEN__
  // In a browser the link opens in a new tab, the game's page staying where it is.
  EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
#else
  while (waitpid(-1, nullptr, WNOHANG) > 0) {}  // reap openers that finished
  // The link is one argv entry: nothing in it can reach a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) Log::Warning("Could not open link " + url);
#endif
}

}  // namespace engine
