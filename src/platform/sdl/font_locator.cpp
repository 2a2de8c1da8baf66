/*
 * Settles on one font path by trying sources in a fixed order, and runs an external program only
 * when the cheaper checks give nothing. Every candidate must pass the same regular-file test, so
 * callers get an existing file's path or an empty string.
 */
#include "platform/sdl/font_locator.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace engine {
namespace {

bool IsFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

// Runs fc-match directly (no shell) and reads the file name it prints.
std::string AskFontconfig() {
#ifdef __EMSCRIPTEN__
  return {};  // a browser page runs no programs: the page gives PLUMTUCK_FONT
#else
  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  const char* argv[] = {"fc-match", "-f", "%{file}", "DejaVu Sans:style=Bold", nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, "fc-match", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end has to be closed before reading: while it stays open, the read loop
  // never sees end of file. Reading comes before waitpid so that a child filling the pipe cannot
  // block forever.
  close(fds[1]);
  std::string out;
  if (rc == 0) {
    char buf[512];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  close(fds[0]);
  return out;
#endif
}

}  // namespace

std::string LocateFont(const std::string& configured) {
  // A configured path that is not a file ends the search with an empty result; the later sources
  // are not tried.
  if (!configured.empty()) return IsFile(configured) ? configured : std::string();
  if (const char* env = std::getenv("PLUMTUCK_FONT"); env && *env) return IsFile(env) ? env : std::string();
  if (IsFile(kDefaultFontPath)) return kDefaultFontPath;
  const std::string found = AskFontconfig();
  return IsFile(found) ? found : std::string();
}

}  // namespace engine
