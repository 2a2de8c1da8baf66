#pragma once
// JSON string literals for the tool's output lines.
#include <string>
#include <string_view>

/// `text` as a quoted JSON string. Valid UTF-8 passes through; bytes that are
/// not are replaced by U+FFFD, so every line stays valid JSON whatever a file
/// name or a message holds.
std::string JsonString(std::string_view text);
