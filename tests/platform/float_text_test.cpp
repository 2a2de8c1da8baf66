// The browser build reads and writes fractional numbers with its stand-ins for the
// standard's float charconv; they must give the desktop's results.
#include "platform/float_text.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FloatText, TheStandInReadsWhatTheStandardReads) {
  const char* texts[] = {"2.5", "-0.75", "0", "1e3", "0.9", "12.", ".5", "", " 1", "+1", "1 ", "0x10",
                         "1.5x", "abc", "1e99", "-", "."};
  for (const char* text : texts) {
    float standard = -7, portable = -7;
    const bool a = ParseFloatText(text, standard);
    const bool b = ParseFloatTextPortable(text, portable);
    EXPECT_EQ(a, b) << '"' << text << '"';
    if (a && b) {
      EXPECT_EQ(standard, portable) << '"' << text << '"';
    }
    if (!b) {
      EXPECT_EQ(portable, -7) << "a refused text leaves the value alone: \"" << text << '"';
    }
  }
}

TEST(FloatText, TheStandInWritesTheShortestTextThatReadsBack) {
  for (float value : {0.99f, 5.0f, 2.5f, 0.1f, 1234.5f, 19.99f, 0.0f, -3.25f, 100.0f, 1e6f, 1.0f / 3.0f, 0.0001f,
                      123456789.0f, 1e-7f})
    EXPECT_EQ(FloatTextPortable(value), FloatText(value)) << value;
}

}  // namespace
}  // namespace engine
