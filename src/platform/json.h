#pragma once
// JSON string literals for every line the game and its tools print or write
// (state lines, analytics, the level tool's reports): one escaper for all.
#include <string>
#include <string_view>

/// `text` as a quoted JSON string: quote, backslash and control characters
/// escaped, valid UTF-8 kept as it is, and a byte that is not part of valid
/// UTF-8 replaced by U+FFFD, so the line stays valid JSON whatever a file
/// name, a label or a message holds.
std::string JsonQuote(std::string_view text);
