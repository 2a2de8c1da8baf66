#include "platform/app.h"

#include <spawn.h>
#include <sys/wait.h>

#include "platform/log.h"

extern char** environ;

namespace engine {

void App::OpenURL(const std::string& url) {
  opened_.push_back(url);
  if (!launchLinks_) return;
  while (waitpid(-1, nullptr, WNOHANG) > 0) {}  // reap openers that finished
  // The link is one argv entry: nothing in it can reach a shell.
  const char* argv[] = {"xdg-open", url.c_str(), nullptr};
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, const_cast<char* const*>(argv), environ);
  if (rc != 0) Log::Warning("Could not open link " + url);
}

}  // namespace engine
