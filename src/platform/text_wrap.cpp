/*
 * Goes through the text one source line at a time, copying a line that fits and refilling a wider
 * one word by word.
 */
#include "platform/text_wrap.h"

namespace engine {

std::string WrapLines(std::string_view text, float maxWidth, const std::function<float(std::string_view)>& measure) {
  if (maxWidth <= 0) return std::string(text);
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (measure(line) <= maxWidth) {  // a line that fits is kept as written
      out += line;
      if (end == std::string_view::npos) break;
      out += '\n';
      start = end + 1;
      continue;
    }
    // Greedy: as many words as fit on each output line.
    std::string current;
    size_t at = 0;
    while (at <= line.size()) {
      const size_t space = line.find(' ', at);
      const std::string_view word = line.substr(at, space == std::string_view::npos ? std::string_view::npos : space - at);
      // Empty words come from leading, trailing or doubled spaces, so a line that is rewrapped
      // loses those spaces, while a line that fits keeps them.
      if (!word.empty()) {
        std::string tried = current.empty() ? std::string(word) : current + ' ' + std::string(word);
        // With a width of 10 and one unit per character, "hello big world" keeps "hello big" (9)
        // and breaks before "world" (15). A first word is accepted unmeasured, so the loop cannot
        // emit an empty line before it.
        if (!current.empty() && measure(tried) > maxWidth) {
          out += current;
          out += '\n';
          current = std::string(word);
        } else {
          current = std::move(tried);
        }
      }
      if (space == std::string_view::npos) break;
      at = space + 1;
    }
    out += current;
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace engine
