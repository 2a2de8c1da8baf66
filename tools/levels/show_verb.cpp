// plumtuck-levels show FILE...: what the game reads from each file.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "platform/json.h"
#include "level_session.h"
#include "verbs.h"

namespace {

// The file's bytes; false with the reason when it is missing, not a regular file or unreadable.
bool ReadFile(const std::string& path, std::string& text, std::string& reason) {
  struct stat st {};
  // stat follows symbolic links, so a link to a regular file passes. Testing the type before fopen
  // matters: opening a FIFO for reading can block, and some systems let fopen open a directory.
  if (::stat(path.c_str(), &st) != 0) {
    reason = std::string("cannot read the file: ") + std::strerror(errno);
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    reason = "not a regular file";
    return false;
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) {
    reason = std::string("cannot read the file: ") + std::strerror(errno);
    return false;
  }
  // fread returns 0 both at the end of the file and on an error, so only ferror, asked before
  // fclose ends the stream, tells them apart. Bytes are appended, so the caller must pass an empty
  // `text`; after a failure it may hold part of the file.
  char buffer[65536];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) reason = "cannot read the file";
  return !failed;
}

// The explicit cast also takes scoped enums, which do not convert by themselves, so the JSON holds
// plain numbers.
template <typename T>
int Int(T value) {
  return static_cast<int>(value);
}

// Needs at least two elements and reads only the first two: 3 and 0 give "[3,0]".
template <typename Array>
std::string Pair(const Array& a) {
  return "[" + std::to_string(Int(a[0])) + "," + std::to_string(Int(a[1])) + "]";
}

std::string LoadedLine(const std::string& file, const LevelManager& lm) {
  std::ostringstream out;
  out << "{\"file\":" << JsonQuote(file) << ", \"ok\":true"
      << ", \"target\":" << Int(lm.target) << ", \"maxCols\":" << lm.maxCols << ", \"maxRows\":" << lm.maxRows
      << ", \"limitType\":" << Int(lm.limitType) << ", \"Limit\":" << lm.Limit << ", \"colorLimit\":" << lm.colorLimit
      << ", \"star1\":" << lm.star1 << ", \"star2\":" << lm.star2 << ", \"star3\":" << lm.star3
      << ", \"ingrCountTarget\":" << Pair(lm.ingrCountTarget) << ", \"collectItems\":" << Pair(lm.collectItems)
      << ", \"ingrTarget\":" << Pair(lm.ingrTarget) << ", \"targetScore\":" << lm.targetScore
      << ", \"TargetBlocks\":" << lm.TargetBlocks << ", \"cells\":[";
  // JSON allows no trailing comma, so one goes before each cell but the first; with no cells the
  // list is "[]".
  bool first = true;
  for (const SquareBlocks& r : lm.levelSquaresFile) {
    if (!first) out << ',';
    first = false;
    out << '[' << Int(r.block) << ',' << Int(r.obstacle) << ']';
  }
  out << "]}";
  return out.str();
}

std::string FailedLine(const std::string& file, int line, const std::string& error) {
  return "{\"file\":" + JsonQuote(file) + ", \"ok\":false, \"line\":" + std::to_string(line) +
         ", \"error\":" + JsonQuote(error) + "}";
}

}  // namespace

// A file that fails sets the status to 1 but does not stop the others; an empty list prints
// nothing and returns 0.
int ShowVerb(const std::vector<std::string>& files) {
  LevelSession session;
  LevelManager& lm = session.controller();
  int status = 0;
  for (const std::string& file : files) {
    // As game preparation: goal slots cleared, then the file read into the same
    // controller, so what it does not set is what the previous file left.
    lm.ResetGoalSlots();
    std::string text, reason;
    if (!ReadFile(file, text, reason)) {
      std::cout << FailedLine(file, 0, reason) << '\n';
      status = 1;
      continue;
    }
    if (!lm.ProcessGameDataFromString(text)) {
      std::cout << FailedLine(file, lm.lastLoadError.line, lm.lastLoadError.reason) << '\n';
      status = 1;
      continue;
    }
    // Must come after the load and before LoadedLine, which prints the field as it stands.
    lm.TargetBlocks = lm.CountBlockLayers();
    std::cout << LoadedLine(file, lm) << '\n';
  }
  std::cout.flush();
  return status;
}
