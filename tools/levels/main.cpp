// plumtuck-levels: the level designers' tool.
#include <iostream>
#include <string>
#include <vector>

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
  if (verb == "check" && args.size() == 2) return CheckVerb(args[1]);
  if (verb == "play" && (args.size() == 2 || (args.size() == 4 && args[2] == "--plays"))) {
    int plays = 5;
    if (args.size() == 4) {
      try {
        plays = std::stoi(args[3]);
      } catch (...) {
        plays = 0;
      }
      if (plays < 1 || plays > 10000) return Usage();
    }
    return PlayVerb(args[1], plays);
  }
  return Usage();
}
