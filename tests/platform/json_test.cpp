// The one JSON escaper of the game and its tools.
#include <gtest/gtest.h>

#include <string>

#include "platform/json.h"

TEST(JsonQuote, EscapesWhatJsonForbidsAndKeepsTheRest) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain text 123", R"("plain text 123")"},
      {"a\tb", R"("a\tb")"},
      {"say \"hi\"", R"("say \"hi\"")"},
      {R"(C:\levels\1.txt)", R"("C:\\levels\\1.txt")"},
      {"one\ntwo\r\n", R"("one\ntwo\r\n")"},
      // The other control characters as \u00XX, the NUL byte among them; DEL is allowed as it is.
      {std::string("\x01\x1f", 2) + std::string(1, '\0') + "\x7f", "\"\\u0001\\u001f\\u0000\x7f\""},
      // Valid UTF-8 passes through untouched: two, three and four bytes.
      {"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8d\x91", "\"caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x8d\x91\""},
      // Bytes that are not UTF-8 (a stray continuation, a cut sequence, an overlong '/', a
      // surrogate) become U+FFFD, each byte on its own, so the line stays valid JSON.
      {"a\x80z", R"("a\ufffdz")"},
      {"cut \xe2\x9c", R"("cut \ufffd\ufffd")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
  };
  for (const Case& c : cases) EXPECT_EQ(JsonQuote(c.text), c.quoted) << c.quoted;
}
