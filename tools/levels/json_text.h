#pragma once
// JSON string literals for the tool's output lines: the game's own escaper.
#include <string>
#include <string_view>

#include "platform/json.h"

/// `text` as a quoted JSON string (see JsonQuote).
inline std::string JsonString(std::string_view text) { return JsonQuote(text); }
