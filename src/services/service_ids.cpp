/*
 * Applies `key = value` text to a Services object. A table maps each key to a closure that checks
 * and applies its value; the parse loop cuts comments, splits the line and calls the closure it
 * finds. A closure returns false to refuse a value, so an unknown key, a missing '=' and a refused
 * value end in the same logged error and the same count. Lines apply in order, so a later line for
 * an identifier overwrites an earlier one.
 */
#include "services/service_ids.h"

#include <functional>
#include <map>
#include <sstream>

#include "platform/log.h"
#include "services/services.h"

namespace {

std::string Trim(const std::string& s) {
  // getline has already removed '\n'; '\r' is in the set so that a file with CRLF endings reads
  // the same.
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

using Setter = std::function<bool(Services&, const std::string&)>;

Setter Id(std::string GameServicesIds::*field) {
  // The comma expression turns the assignment into true; an empty value yields false and leaves
  // the field as it was.
  return [field](Services& s, const std::string& v) { return !v.empty() && ((s.ids.*field = v), true); };
}
Setter Pack(size_t index) {
  return [index](Services& s, const std::string& v) {
    if (v.empty() || index >= s.InAppIDs.size()) return false;
    s.InAppIDs[index] = v;
    return true;
  };
}
Setter Text(std::string Services::*field) {
  return [field](Services& s, const std::string& v) { return !v.empty() && ((s.*field = v), true); };
}
// The purchaser takes its ids as one set, so the present set is copied, one member changed and the
// whole handed back; the other ids survive. `s.purchaser` must not be null.
Setter Product(std::string Purchaser::Ids::*field) {
  return [field](Services& s, const std::string& v) {
    if (v.empty()) return false;
    Purchaser::Ids ids = s.purchaser->ids();
    ids.*field = v;
    s.purchaser->SetIds(std::move(ids));
    return true;
  };
}

const std::map<std::string, Setter>& Setters() {
  static const std::map<std::string, Setter> setters = {
      {"achievement_grassy_land", Id(&GameServicesIds::achievement_grassy_land)},
      {"achievement_strange_world", Id(&GameServicesIds::achievement_strange_world)},
      {"achievement_desert_land", Id(&GameServicesIds::achievement_desert_land)},
      {"achievement_mountain_land", Id(&GameServicesIds::achievement_mountain_land)},
      {"achievement_ice_land", Id(&GameServicesIds::achievement_ice_land)},
      {"leaderboard_highest_level", Id(&GameServicesIds::leaderboard_highest_level)},
      {"storeLink", Id(&GameServicesIds::storeLink)},
      {"product_noads", Product(&Purchaser::Ids::noAds)},
      {"product20", Product(&Purchaser::Ids::gems20)},
      {"product100", Product(&Purchaser::Ids::gems100)},
      {"product200", Product(&Purchaser::Ids::gems200)},
      {"product350", Product(&Purchaser::Ids::gems350)},
      {"nonconsumable", Product(&Purchaser::Ids::nonConsumable)},
      {"subscription", Product(&Purchaser::Ids::subscription)},
      {"Pack1", Pack(0)},
      {"Pack2", Pack(1)},
      {"Pack3", Pack(2)},
      {"Pack4", Pack(3)},
      {"network_app_id", Text(&Services::networkAppId)},
      {"network_app_signature", Text(&Services::networkAppSignature)},
      {"adsReady",
       [](Services& s, const std::string& v) {
         if (v != "true" && v != "false") return false;
         if (auto* ads = s.offlineAds()) ads->notReady = v == "false";
         return true;
       }},
      {"storeFails",
       [](Services& s, const std::string& v) {
         if (SandboxStore* store = s.sandbox()) return store->SetFailure(v);
         // Another store has no failure to set; the value is still checked, so a misspelt one is
         // refused there too.
         return v == "no" || v == "connect" || v == "decline" || v == "cancel";
       }},
  };
  return setters;
}

}  // namespace

int ParseServiceIds(const std::string& text, Services& services, const std::string& source) {
  std::istringstream in(text);
  std::string raw;
  int number = 0, refused = 0;
  while (std::getline(in, raw)) {
    ++number;
    // Without a '#', find gives npos and substr keeps the whole line.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    const std::string where = source + " line " + std::to_string(number) + ": ";
    const auto eq = line.find('=');
    const std::string key = eq == std::string::npos ? line : Trim(line.substr(0, eq));
    const std::string value = eq == std::string::npos ? "" : Trim(line.substr(eq + 1));
    auto it = Setters().find(key);
    // The setter runs last, once the iterator is known to be valid.
    if (eq == std::string::npos || it == Setters().end() || !it->second(services, value)) {
      engine::Log::Error(where + "\"" + line + "\" is not a known identifier with a value; ignored");
      ++refused;
    }
  }
  return refused;
}
