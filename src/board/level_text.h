#pragma once
// The pieces of a level file's text, as the level loader reads them: trimming,
// a keyword line's values, whole numbers, and values split at "/". Whatever
// else reads a level file (the map's goal badges) reads it the same way.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace level_text {

/// The file's text without the UTF-8 byte-order mark some editors write at its start: the
/// mark is invisible, and the first line must still read as what it shows.
std::string_view WithoutByteOrderMark(std::string_view text);

/// The text without white space at either end.
std::string_view Trim(std::string_view s);

/// The line with every occurrence of the keyword deleted (left to right, as
/// found in the line), trimmed: "LIMIT 0/LIMIT25" leaves "0/25".
std::string ValueText(std::string_view line, std::string_view name);

/// A decimal integer with an optional sign and white space around it; nothing
/// when the text is anything else or does not fit in 32 bits.
std::optional<int32_t> ParseInt(std::string_view text);

/// The pieces between "/", empty ones dropped.
std::vector<std::string_view> SplitValues(std::string_view text);

}  // namespace level_text
