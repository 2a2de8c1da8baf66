/*
 * Each function works on the text it is given and keeps no state. For a keyword line the loader
 * takes ValueText, cuts it with SplitValues where several values are due, and hands each piece to
 * ParseInt.
 */
#include "board/level_text.h"

namespace level_text {

namespace {

// Covers codes 9 to 13, so Trim also drops the CR that a CRLF file leaves before each LF.
bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string_view WithoutByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
  return text;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsWhite(s.back())) s.remove_suffix(1);
  return s;
}

std::string ValueText(std::string_view line, std::string_view name) {
  std::string out;
  out.reserve(line.size());
  size_t i = 0;
  while (i < line.size()) {
    // The name must not be empty: an empty match would leave i in place and the loop would never
    // end.
    if (line.substr(i, name.size()) == name) {
      i += name.size();
    } else {
      out += line[i++];
    }
  }
  return std::string(Trim(out));
}

std::optional<int32_t> ParseInt(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested at every digit, so a long number cannot overflow value. 2147483648 passes here
    // because with a minus sign it is INT32_MIN.
    if (value > int64_t{INT32_MAX} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
  return static_cast<int32_t>(value);
}

// The pieces are views into text, whose buffer must outlive them.
std::vector<std::string_view> SplitValues(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('/', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace level_text
