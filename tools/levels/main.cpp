// plumtuck-levels: the level designers' tool.
#include <cctype>
#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "verbs.h"

namespace {

constexpr const char* kUsage =
    "usage: plumtuck-levels show FILE...   print what the game reads from each file, one JSON line each\n"
    "       plumtuck-levels check DIR      load every N.txt of a levels folder and report each failure\n"
    "       plumtuck-levels play DIR [--plays K]  play each level K times (seeds 1..K, default 5) with the bot\n";

int Usage() {
  std::cerr << kUsage;
  return 2;
}

// A levels folder that cannot be listed is said so, not mistaken for one without level files.
bool ReadableFolder(const std::string& dir) {
  const std::string why = engine::FolderReadError(dir);
  if (why.empty()) return true;
  std::cerr << "plumtuck-levels: cannot read the levels folder " << dir << ": " << why << "\n";
  return false;
}

// 1 to 10000 plays, written as plain decimal digits.
std::optional<int> ParsePlays(const std::string& text) {
  int plays = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), plays);
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() ||
      end != text.data() + text.size() || plays < 1 || plays > 10000)
    return std::nullopt;
  return plays;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage();
  const std::string& verb = args[0];
  if (verb == "-h" || verb == "--help" || verb == "help") {
    std::cout << kUsage;
    return 0;
  }
  if (verb == "show" && args.size() >= 2) return ShowVerb({args.begin() + 1, args.end()});
  if (verb == "check" && args.size() == 2) return ReadableFolder(args[1]) ? CheckVerb(args[1]) : 1;
  if (verb == "play" && (args.size() == 2 || (args.size() == 4 && args[2] == "--plays"))) {
    std::optional<int> plays = 5;
    if (args.size() == 4) plays = ParsePlays(args[3]);
    if (!plays) {
      std::cerr << "plumtuck-levels: --plays needs a whole number from 1 to 10000, not \"" << args[3] << "\"\n";
      return Usage();
    }
    return ReadableFolder(args[1]) ? PlayVerb(args[1], *plays) : 1;
  }
  return Usage();
}
