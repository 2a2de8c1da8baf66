/*
 * Turns settings text into a ProfileConfig through a table that maps each key to a reader. A line
 * loses its comment, is trimmed and split, and its reader converts the value, checks it and writes
 * the field. Everything lands in a working copy, which replaces the caller's config only after the
 * refill period has been checked as a whole. A refusal is logged and counted, and reading goes on.
 */
#include "meta/profile_config.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <sstream>

#include "platform/float_text.h"
#include "platform/log.h"

namespace {

// '\r' is included because getline removes only '\n', so text with Windows line ends would
// otherwise keep it in every value.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// Each reader returns an empty text when it took the value, else why it refused it.
using Reader = std::function<std::string(const std::string&, ProfileConfig&)>;

// The lambda copies the member pointer and the bounds, since it lives on in the static table after
// this call returns.
Reader Int(int ProfileConfig::*field, int min, int max) {
  return [=](const std::string& v, ProfileConfig& c) -> std::string {
    int value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    // from_chars stops at the first character it cannot use, so the end check is what refuses
    // "12abc" or "5.5". Empty text and numbers too big for int fail through ec.
    if (ec != std::errc() || end != v.data() + v.size()) return "is not a whole number";
    if (value < min || value > max)
      return "is outside " + std::to_string(min) + "…" + std::to_string(max);
    c.*field = value;
    return {};
  };
}

Reader Float(float ProfileConfig::*field, float min, float max) {
  return [=](const std::string& v, ProfileConfig& c) -> std::string {
    // Locale-independent: reads '.' whatever the device's locale.
    float value = 0;
    // NaN must be caught here: both range comparisons below are false for it, so it would be
    // stored.
    if (!engine::ParseFloatText(v, value) || !std::isfinite(value)) return "is not a number";
    if (value < min || value > max) return "is out of range";
    c.*field = value;
    return {};
  };
}

Reader Bool(bool ProfileConfig::*field) {
  return [=](const std::string& v, ProfileConfig& c) -> std::string {
    // The match is exact, so "True" or "yes" is refused.
    if (v == "true" || v == "1") c.*field = true;
    else if (v == "false" || v == "0") c.*field = false;
    else return "is not true or false";
    return {};
  };
}

const std::map<std::string, Reader>& Readers() {
  static const std::map<std::string, Reader> readers = {
      {"CapOfLife", Int(&ProfileConfig::CapOfLife, 1, 1000)},
      {"TotalTimeForRestLifeHours", Float(&ProfileConfig::TotalTimeForRestLifeHours, 0, 1000)},
      {"TotalTimeForRestLifeMin", Float(&ProfileConfig::TotalTimeForRestLifeMin, 0, 60000)},
      {"TotalTimeForRestLifeSec", Float(&ProfileConfig::TotalTimeForRestLifeSec, 0, 3600000)},
      {"FirstGems", Int(&ProfileConfig::FirstGems, 0, 1000000000)},
      {"rewardedGems", Int(&ProfileConfig::rewardedGems, 0, 1000000000)},
      {"losingLifeEveryGame", Bool(&ProfileConfig::losingLifeEveryGame)},
      {"timeScale", Float(&ProfileConfig::timeScale, 0.01f, 100)},
      {"maxLevels", Int(&ProfileConfig::maxLevels, 1, 100000)},
      {"ShowRateEvery", Int(&ProfileConfig::ShowRateEvery, 0, 100000)},
      {"adsGameId", [](const std::string& v, ProfileConfig& c) { c.adsGameId = v; return std::string(); }},
      {"testMode", Bool(&ProfileConfig::testMode)},
  };
  return readers;
}

}  // namespace

int ParseProfileConfig(const std::string& text, ProfileConfig& config, const std::string& source) {
  // Refused values keep what the caller passed in, so that is what "default" means in the log
  // lines.
  ProfileConfig read = config;
  int refused = 0;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // The cut comes before the split, so no value can hold a '#': "adsGameId = a#b" stores "a".
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = Trim(line);
    if (line.empty()) continue;
    const std::string where = source + " line " + std::to_string(number) + ": ";
    // Only the first '=' splits, so a value may contain more of them.
    const auto eq = line.find('=');
    if (eq == std::string::npos) {
      engine::Log::Error(where + "\"" + line + "\" is not a key = value line; ignored");
      ++refused;
      continue;
    }
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = Trim(line.substr(eq + 1));
    auto it = Readers().find(key);
    if (it == Readers().end()) {
      engine::Log::Error(where + "unknown setting \"" + key + "\"; ignored");
      ++refused;
      continue;
    }
    // A refusing reader leaves its field alone; when a key is repeated, the last accepted value
    // wins.
    if (std::string why = it->second(value, read); !why.empty()) {
      engine::Log::Error(where + key + " = \"" + value + "\" " + why + "; the default is kept");
      ++refused;
    }
  }
  // A period of zero would grant a life every frame.
  if (read.TotalTimeForRestLifeHours * 3600 + read.TotalTimeForRestLifeMin * 60 + read.TotalTimeForRestLifeSec < 2) {
    // The three parts go back together, as only their sum is judged. With the struct's defaults,
    // Min = 0 alone leaves 60 seconds and passes; adding Sec = 1 gives 1, so 15 and 60 return, 960
    // seconds in all.
    engine::Log::Error(source + ": the life refill period is under 2 seconds; the default period is kept");
    read.TotalTimeForRestLifeHours = config.TotalTimeForRestLifeHours;
    read.TotalTimeForRestLifeMin = config.TotalTimeForRestLifeMin;
    read.TotalTimeForRestLifeSec = config.TotalTimeForRestLifeSec;
    ++refused;
  }
  config = read;
  return refused;
}
