#pragma once
// Numbers with a fractional part to and from text, '.' as the point whatever the device's
// locale. std::from_chars and std::to_chars where the standard library has them for floats;
// libc++ 14 (the browser build's) has them only for integers, and there strtof and snprintf
// stand in (the *Portable forms, which every build has, so the desktop's tests check them
// against the standard's), held to the same results: no leading space or '+' read, no
// hexadecimal, and the shortest text that reads back the same value.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace engine {

inline bool ParseFloatTextPortable(std::string_view text, float& out) {
  if (text.empty() || text.front() == ' ' || text.front() == '+' || text.find_first_of("xX \t\n") != text.npos)
    return false;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const float value = std::strtof(copy.c_str(), &end);
  if (errno == ERANGE || end != copy.c_str() + copy.size()) return false;
  out = value;
  return true;
}

// The shorter of the shortest fixed and the shortest scientific text that read back (fixed
// when they are as long), as std::to_chars gives: 100, 0.5, 1e+06.
inline std::string FloatTextPortable(float value) {
  char fixed[64], scientific[32];
  for (int decimals = 0; decimals <= 45; ++decimals) {
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
    if (std::strtof(fixed, nullptr) == value) break;
  }
  for (int decimals = 0; decimals <= 8; ++decimals) {
    std::snprintf(scientific, sizeof scientific, "%.*e", decimals, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#define PLUMTUCK_NO_FLOAT_CHARCONV 1
#endif

/// The whole of `text` as a float; false (and `out` unchanged) when it is not one or is out of range.
inline bool ParseFloatText(std::string_view text, float& out) {
#ifdef PLUMTUCK_NO_FLOAT_CHARCONV
  return ParseFloatTextPortable(text, out);
#else
  float value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  out = value;
  return true;
#endif
}

/// The shortest text that reads back as `value` (0.99, 5, 2.5).
inline std::string FloatText(float value) {
#ifdef PLUMTUCK_NO_FLOAT_CHARCONV
  return FloatTextPortable(value);
#else
  char buffer[32];
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
#endif
}

}  // namespace engine
