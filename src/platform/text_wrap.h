#pragma once
// Breaking a label's lines at spaces so each fits a width: the back end that
// draws labels measures the text, this decides where the lines break.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// `text` with every line wider than `maxWidth` (as `measure` gives it) broken at
/// spaces into lines that fit. Line breaks already in the text stay; a single word
/// wider than `maxWidth` stands on a line of its own (the label's shrinking, if any,
/// takes it from there). A width of 0 or less leaves the text as it is.
std::string WrapLines(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure);

}  // namespace engine
