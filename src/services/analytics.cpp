/*
 * Turns game events into JSON lines and appends them to a file. A session id is drawn when
 * FileAnalytics is constructed, while the install id is settled by the first CustomEvent or
 * InstallId call and then held in install_. That lookup reads the stored id, checks its form and
 * falls back to a new one, so an event can still be written when the id file can't be kept.
 */
#include "services/analytics.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/log.h"

#ifndef PLUMTUCK_VERSION
#define PLUMTUCK_VERSION "unknown"
#endif

std::string AppVersion() { return PLUMTUCK_VERSION; }

// The ids come from the platform's random source, not the game's: a draw from
// the game's source on the first level of a fresh install would change every
// colour after it, and a seed would no longer replay the same game.
std::string NewRandomId() {
  std::random_device device;
  std::uniform_int_distribution<int> digit(0, 15);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    // Here i counts digits, not characters, so dashes before digits 8, 12, 16 and 20 land at
    // positions 8, 13, 18 and 23 of the 36-character result, where IsRandomId expects them.
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    int d = digit(device);
    if (i == 12) d = 4;                  // version 4: random
    // Keeps two random bits under a fixed 8, giving 8, 9, a or b: a drawn 13 becomes 8 | 1, which
    // is 9.
    if (i == 16) d = 8 | (d & 3);        // the variant of RFC 4122
    id += kHex[d];
  }
  return id;
}

bool IsRandomId(const std::string& text) {
  if (text.size() != 36) return false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (i == 8 || i == 13 || i == 18 || i == 23) {
      if (c != '-') return false;
    } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
      return false;
    }
  }
  return true;
}

std::string AnalyticsLine(const AnalyticsEvent& event, const std::string& install, const std::string& session) {
  std::string line = "{\"time\":" + JsonQuote(event.time) + ",\"install\":" + JsonQuote(install) +
                     ",\"session\":" + JsonQuote(session) + ",\"version\":" + JsonQuote(AppVersion()) +
                     ",\"event\":" + JsonQuote(event.name) + ",\"parameters\":{";
  bool first = true;
  for (auto& [key, value] : event.parameters) {
    if (!first) line += ",";
    first = false;
    line += JsonQuote(key) + ":" + std::to_string(value);
  }
  line += "}";
  if (event.level) {
    const AnalyticsEvent::Level& l = *event.level;
    line += ",\"level\":" + std::to_string(l.number) + (l.timeLimit ? ",\"secondsLeft\":" : ",\"movesLeft\":") +
            std::to_string(l.left) + ",\"score\":" + std::to_string(l.score);
  }
  return line + "}";
}

FileAnalytics::FileAnalytics(std::string path, std::string installIdPath)
    : path_(std::move(path)), installIdPath_(std::move(installIdPath)), session_(NewRandomId()) {
  if (installIdPath_.empty()) installIdPath_ = (std::filesystem::path(path_).parent_path() / "install_id").string();
}

const std::string& FileAnalytics::InstallId() {
  if (!install_.empty()) return install_;
  {
    std::ifstream in(installIdPath_);
    std::string stored;
    // A missing or empty file falls through to a new id without an error; text of the wrong form
    // is logged first.
    if (in && std::getline(in, stored)) {
      if (IsRandomId(stored)) return install_ = stored;
      engine::Log::Error("The install id in " + installIdPath_ + " is damaged (" + JsonQuote(stored) +
                         "); a new one is made");
    }
  }
  install_ = NewRandomId();
  // Written aside and moved over, so a crash leaves the old file or the new one, never half of one.
  const std::string temporary = installIdPath_ + ".tmp";
  std::error_code ec;
  {
    // The inner scope closes the stream before the rename, and the explicit flush is what brings a
    // write failure into ec.
    std::ofstream out(temporary, std::ios::trunc);
    out << install_ << "\n";
    if (!out.flush()) ec = std::make_error_code(std::errc::io_error);
  }
  if (!ec) std::filesystem::rename(temporary, installIdPath_, ec);
  if (ec) {
    // install_ keeps the new id, so the events of this run still share one.
    std::filesystem::remove(temporary, ec);
    engine::Log::Warning("Could not keep the install id in " + installIdPath_ + "; this run uses " + install_);
  }
  return install_;
}

void FileAnalytics::CustomEvent(const AnalyticsEvent& event) {
  const std::string line = AnalyticsLine(event, InstallId(), session_) + "\n";
  std::ofstream out(path_, std::ios::app);
  if (!(out << line)) engine::Log::Warning("Could not write the analytics event " + event.name + " to " + path_);
}
