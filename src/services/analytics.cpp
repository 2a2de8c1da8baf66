/*
 * Turns an event into one line of JSON and appends it to a file that is opened anew for each
 * event.
 */
#include "services/analytics.h"

#include <cstdio>
#include <fstream>

#include "platform/log.h"

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  return out + "\"";
}

void FileAnalytics::CustomEvent(const std::string& name, const std::map<std::string, int>& parameters) {
  std::string line = "{\"event\":" + JsonQuote(name) + ",\"parameters\":{";
  bool first = true;
  for (auto& [key, value] : parameters) {
    if (!first) line += ",";
    first = false;
    line += JsonQuote(key) + ":" + std::to_string(value);
  }
  line += "}}\n";
  std::ofstream out(path_, std::ios::app);
  // A file that could not be opened also fails here, so the event is dropped with a warning.
  if (!(out << line)) engine::Log::Warning("Could not write the analytics event " + name + " to " + path_);
}
