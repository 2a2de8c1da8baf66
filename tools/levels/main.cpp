// plumtuck-levels: the level designers' tool.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "play_pool.h"
#include "verbs.h"

namespace {

// Help prints this to stdout, a usage error to stderr. The defaults are spelled out as plain text
// while the verbs take theirs from the option structs, DefaultJobs and kShippedSeed, so a changed
// default has to be changed here too.
constexpr const char* kUsage =
    "usage: plumtuck-levels show FILE...   print what the game reads from each file, one JSON line each\n"
    "       plumtuck-levels check DIR [--map [--levels A-B] [--plays K] [--strong-plays K] [--jobs N]]\n"
    "                                      load every N.txt of a levels folder and report each failure; --map\n"
    "                                      also plays levels A..B (default all) K times with the weak bot\n"
    "                                      (default 100) and K times with the strong one (default 30) on seeds\n"
    "                                      the generator never tunes with, and reports each map rule broken\n"
    "       plumtuck-levels play DIR [--plays K] [--jobs N] [--bot weak|strong] [--json]\n"
    "                                      play each level K times (seeds 1..K, default 5) with the bot (weak:\n"
    "                                      the hint search, the default; strong: plays for the goal) on N\n"
    "                                      processes (default: one per processor) and print the table\n"
    "       plumtuck-levels curve DIR --out FILE.png [--plays K] [--strong-plays K] [--jobs N] [--table FILE.md]\n"
    "                                      the full check of check --map, plotted: both bots' win rates with\n"
    "                                      their intervals and the stars along the map; --table also rewrites\n"
    "                                      the tables and the verdict in FILE.md\n"
    "       plumtuck-levels generate DIR [--seed S] [--levels A-B] [--jobs N]\n"
    "                                      make levels A..B (default 1-200) from the map's seed, tuned by the bot\n"
    "       plumtuck-levels soak DIR [--minutes M] [--jobs N] [--seed S]\n"
    "                                      play every level round after round at new seeds (from S, default 1)\n"
    "                                      for M minutes (default 10), checking the board after every move and\n"
    "                                      replaying one play in 20; exits 1 on any fault\n";

// Exit status 2 marks a mistake on the command line; a folder that cannot be read exits with 1.
// Writing to stderr keeps the message out of output such as that of --json.
int Usage() {
  std::cerr << kUsage;
  return 2;
}

/// A usage error: what was wrong, then the usage.
int Usage(const std::string& error) {
  std::cerr << "plumtuck-levels: " << error << "\n";
  return Usage();
}

// A levels folder that cannot be listed is said so, not mistaken for one without level files.
bool ReadableFolder(const std::string& dir) {
  // An empty reason means the folder can be listed. The verbs ask this after their options have
  // parsed, so a bad option is reported before a bad folder.
  const std::string why = engine::FolderReadError(dir);
  if (why.empty()) return true;
  std::cerr << "plumtuck-levels: cannot read the levels folder " << dir << ": " << why << "\n";
  return false;
}

// 1 to 10000 plays, written as plain decimal digits.
std::optional<int> ParsePlays(const std::string& text) {
  int plays = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), plays);
  // The empty test must come before text[0] is looked at, and the cast is needed because isdigit
  // is undefined for negative char values. from_chars stops at the first character it cannot use,
  // so "12x" is caught by `end`, and a number too big for an int by `ec`.
  if (text.empty() || !std::isdigit(static_cast<unsigned char>(text[0])) || ec != std::errc() ||
      end != text.data() + text.size() || plays < 1 || plays > 10000)
    return std::nullopt;
  return plays;
}

// Builds messages such as: --plays needs a whole number from 1 to 10000, not "0".
std::string NotA(const std::string& option, const std::string& what, const std::string& value) {
  return option + " needs " + what + ", not \"" + value + "\"";
}

// The option readers share this contract: an absent option succeeds, and here leaves `plays` at
// the caller's default; a bad value returns false with `error` set and `plays` untouched.
bool Plays(const std::map<std::string, std::string>& o, int& plays, std::string& error) {
  if (!o.count("--plays")) return true;
  const auto n = ParsePlays(o.at("--plays"));
  if (!n) {
    error = NotA("--plays", "a whole number from 1 to 10000", o.at("--plays"));
    return false;
  }
  plays = *n;
  return true;
}

std::optional<long long> Number(const std::string& s, long long lo, long long hi) {
  // 18 digits always fit a long long, so the loop below cannot overflow. Leading zeros count
  // towards the 18.
  if (s.empty() || s.size() > 18) return std::nullopt;
  long long v = 0;
  for (char c : s) {
    // Only digits pass, so a sign, a space or a decimal point is refused.
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  if (v < lo || v > hi) return std::nullopt;
  return v;
}

/// The options after the verb's folder: each of `valued` takes a value, each of `flags` none.
/// Empty, with `error` naming the culprit, on an unknown, repeated or valueless option.
std::optional<std::map<std::string, std::string>> Options(const std::vector<std::string>& args, size_t from,
                                                          const std::vector<std::string>& valued,
                                                          const std::vector<std::string>& flags, std::string& error) {
  // Flags and valued options share one map. A flag is stored with an empty value, so callers test
  // for it with count().
  std::map<std::string, std::string> out;
  const std::string& verb = args[0];
  for (size_t i = from; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (out.count(a)) {
      error = verb + ": " + a + " is given twice";
      return std::nullopt;
    }
    if (std::find(flags.begin(), flags.end(), a) != flags.end()) {
      out[a] = "";
    } else if (std::find(valued.begin(), valued.end(), a) != valued.end()) {
      // The next argument is taken as the value whatever it looks like: in "--plays --jobs 4" the
      // value of --plays is "--jobs", and the "4" is then reported as an unknown option. Whether a
      // value makes sense is left to the option's own reader.
      if (i + 1 == args.size()) {
        error = verb + ": " + a + " needs a value";
        return std::nullopt;
      }
      out[a] = args[++i];
    } else {
      // The message lists what this verb accepts, valued options first, built from the same lists
      // that were just searched.
      std::string known;
      for (const auto* list : {&valued, &flags})
        for (const std::string& name : *list) known += (known.empty() ? "" : ", ") + name;
      error = verb + ": unknown option \"" + a + "\" (" + verb + " takes " + known + ")";
      return std::nullopt;
    }
  }
  return out;
}

bool Jobs(const std::map<std::string, std::string>& o, int& jobs, std::string& error) {
  // Unlike the other readers this one sets its result even when the option is absent, so a value
  // the caller put in `jobs` beforehand does not survive.
  jobs = DefaultJobs();
  if (!o.count("--jobs")) return true;
  const auto n = Number(o.at("--jobs"), 1, 1024);
  if (!n) {
    error = NotA("--jobs", "a whole number from 1 to 1024", o.at("--jobs"));
    return false;
  }
  jobs = static_cast<int>(*n);
  return true;
}

bool Seed(const std::map<std::string, std::string>& o, uint64_t& seed, std::string& error) {
  if (!o.count("--seed")) return true;
  // The upper bound is the largest number of 18 digits, the longest that Number accepts.
  const auto n = Number(o.at("--seed"), 0, 999999999999999999LL);
  if (!n) {
    error = NotA("--seed", "a whole number from 0 to 999999999999999999", o.at("--seed"));
    return false;
  }
  seed = static_cast<uint64_t>(*n);
  return true;
}

// --bot weak (the hint search's first move, the default) or --bot strong (plays for the goal).
bool Bot(const std::map<std::string, std::string>& o, BotKind& bot, std::string& error) {
  // ParseBotKind both checks the name and fills in `bot`; without the option it is not called and
  // the caller's default stands.
  if (!o.count("--bot") || ParseBotKind(o.at("--bot"), bot)) return true;
  error = NotA("--bot", "weak or strong", o.at("--bot"));
  return false;
}

// --strong-plays K: the strong bot's plays of each level (0: the weak bot's alone).
bool StrongPlays(const std::map<std::string, std::string>& o, int& plays, std::string& error) {
  if (!o.count("--strong-plays")) return true;
  // ParsePlays refuses anything below 1, so zero is let through here by its exact spelling; "00"
  // is still refused.
  const auto n = o.at("--strong-plays") == "0" ? std::optional<int>(0) : ParsePlays(o.at("--strong-plays"));
  if (!n) {
    error = NotA("--strong-plays", "a whole number from 0 to 10000", o.at("--strong-plays"));
    return false;
  }
  plays = *n;
  return true;
}

// --levels A-B (or A), into first and last.
bool LevelRange(const std::map<std::string, std::string>& o, int& first, int& last, std::string& error) {
  if (!o.count("--levels")) return true;
  const std::string& range = o.at("--levels");
  // Without a dash, substr(0, npos) is the whole text and the one number serves as both ends: "12"
  // gives 12 to 12. "5-" and "-5" leave one side empty and "1-2-3" leaves "2-3" on the right, all
  // of which Number refuses.
  const size_t dash = range.find('-');
  const auto a = Number(range.substr(0, dash), 1, 9999);
  const auto b = dash == std::string::npos ? a : Number(range.substr(dash + 1), 1, 9999);
  if (!a || !b || *b < *a) {
    error = NotA("--levels", "a level or a range A-B of levels from 1 to 9999, A not above B", range);
    return false;
  }
  first = static_cast<int>(*a);
  last = static_cast<int>(*b);
  return true;
}

// args[0] is the verb and args[1] the folder, so options start at index 2; main has made sure that
// both exist.
int Play(const std::vector<std::string>& args) {
  std::string error;
  const auto o = Options(args, 2, {"--plays", "--jobs", "--bot"}, {"--json"}, error);
  if (!o) return Usage(error);
  PlayOptions options;
  // The chain stops at the first reader that fails, so `error` describes that option alone.
  if (!Plays(*o, options.plays, error) || !Jobs(*o, options.jobs, error) || !Bot(*o, options.bot, error))
    return Usage(error);
  options.json = o->count("--json") > 0;
  return ReadableFolder(args[1]) ? PlayVerb(args[1], options) : 1;
}

int Check(const std::vector<std::string>& args) {
  std::string error;
  // Without this test a second folder would be reported as an unknown option. rfind with position
  // 0 only matches at the start, so it asks whether the argument begins with two dashes.
  if (args.size() > 2 && args[2].rfind("--", 0) != 0)
    return Usage("check takes one levels folder, not \"" + args[2] + "\" after it");
  const auto o = Options(args, 2, {"--plays", "--strong-plays", "--jobs", "--levels"}, {"--map"}, error);
  if (!o) return Usage(error);
  CheckOptions options;
  options.map = o->count("--map") > 0;
  // An option that would have no effect without --map is refused rather than ignored. The map is
  // sorted by name, so "--plays 5 --jobs 2" names --jobs, not the first one typed.
  if (!options.map && !o->empty()) return Usage("check: " + o->begin()->first + " goes with --map");
  if (!Plays(*o, options.plays, error) || !StrongPlays(*o, options.strongPlays, error) ||
      !Jobs(*o, options.jobs, error) || !LevelRange(*o, options.first, options.last, error))
    return Usage(error);
  return ReadableFolder(args[1]) ? CheckVerb(args[1], options) : 1;
}

int Curve(const std::vector<std::string>& args) {
  std::string error;
  const auto o = Options(args, 2, {"--plays", "--strong-plays", "--jobs", "--out", "--table"}, {}, error);
  if (!o) return Usage(error);
  // --out is the one option here that must be given, and it is checked before the numbers are
  // read. Without --table, options.table keeps its default.
  if (!o->count("--out")) return Usage("curve needs --out FILE.png, the plot to draw");
  CurveOptions options;
  options.out = o->at("--out");
  if (o->count("--table")) options.table = o->at("--table");
  if (!Plays(*o, options.plays, error) || !StrongPlays(*o, options.strongPlays, error) ||
      !Jobs(*o, options.jobs, error))
    return Usage(error);
  return ReadableFolder(args[1]) ? CurveVerb(args[1], options) : 1;
}

int Generate(const std::vector<std::string>& args) {
  std::string error;
  const auto o = Options(args, 2, {"--seed", "--levels", "--jobs"}, {}, error);
  if (!o) return Usage(error);
  GenerateOptions options;
  // Set before Seed runs, because Seed leaves the value alone when --seed is absent.
  options.seed = kShippedSeed;
  if (!Seed(*o, options.seed, error)) return Usage(error);
  if (!LevelRange(*o, options.first, options.last, error) || !Jobs(*o, options.jobs, error)) return Usage(error);
  // The folder is passed on without the ReadableFolder check that check, play, curve and soak
  // make, so any trouble with it is left to GenerateVerb.
  return GenerateVerb(args[1], options);
}

int Soak(const std::vector<std::string>& args) {
  std::string error;
  const auto o = Options(args, 2, {"--minutes", "--jobs", "--seed"}, {}, error);
  if (!o) return Usage(error);
  SoakOptions options;
  if (o->count("--minutes")) {
    // Minutes are whole numbers although the field is a double: 0 is accepted, "0.5" is not.
    const auto n = Number(o->at("--minutes"), 0, 100000);
    if (!n) return Usage(NotA("--minutes", "a whole number from 0 to 100000", o->at("--minutes")));
    options.minutes = static_cast<double>(*n);
  }
  if (!Seed(*o, options.seed, error) || !Jobs(*o, options.jobs, error)) return Usage(error);
  return ReadableFolder(args[1]) ? SoakVerb(args[1], options) : 1;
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
  // Checked before the argument count, so a mistyped command is named as such even when no folder
  // follows. It also makes the last return below certain to mean soak: a verb added to this list
  // without its own branch would run Soak.
  const std::vector<std::string> verbs = {"show", "check", "play", "curve", "generate", "soak"};
  if (std::find(verbs.begin(), verbs.end(), verb) == verbs.end())
    return Usage("unknown command \"" + verb + "\" (the commands are show, check, play, curve, generate, soak)");
  // The handlers read args[1] without a check of their own and rely on this line.
  if (args.size() < 2) return Usage(verb + " needs " + (verb == "show" ? "a level file" : "a levels folder"));
  // show takes each remaining argument as a file and has no options, so it skips the option
  // parser.
  if (verb == "show") return ShowVerb({args.begin() + 1, args.end()});
  if (verb == "check") return Check(args);
  if (verb == "play") return Play(args);
  if (verb == "curve") return Curve(args);
  if (verb == "generate") return Generate(args);
  return Soak(args);
}
