// Breaking a label's lines at spaces to fit its width.
#include "platform/text_wrap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One unit a character: widths are easy to read off the cases.
float Chars(std::string_view s) { return static_cast<float>(s.size()); }

}  // namespace

TEST(TextWrap, LinesBreakAtSpacesToFitTheWidth) {
  struct Case {
    const char* what;
    const char* text;
    float width;
    const char* wrapped;
  };
  const Case cases[] = {
      {"a line that fits stays", "Level 3 could not", 17, "Level 3 could not"},
      {"a long line breaks at the last space that fits", "Level 3 could not be opened.", 12,
       "Level 3\ncould not be\nopened."},
      {"breaks already there stay, each line wrapped on its own", "one two three\nfour five", 8,
       "one two\nthree\nfour\nfive"},
      {"a word wider than the box stands alone", "a verylongword b", 5, "a\nverylongword\nb"},
      {"runs of spaces collapse where a line breaks", "ab  cd", 3, "ab\ncd"},
      {"empty lines keep their place", "a\n\nb", 5, "a\n\nb"},
      {"no width: nothing changes", "one two three", 0, "one two three"},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::WrapLines(c.text, c.width, Chars), c.wrapped) << c.what;
}
