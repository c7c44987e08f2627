/*
 * Round-trips UTF-8 and UTF-16 text, including a character that needs a surrogate pair. Bad input
 * becomes U+FFFD: one per byte of a cut sequence, and EF BF BD for a lone surrogate.
 */
#include "platform/wide_text.h"

#include <gtest/gtest.h>

namespace {

TEST(WideText, RoundTripsAndReplacesWhatIsNotText) {
  struct TCase {
    std::string utf8;
    std::u16string wide;
  } cases[] = {
      {"", u""},
      {"FileVersion", u"FileVersion"},
      {"\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
      {"\xF0\x9F\x98\x80", u"\U0001F600"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(Utf8ToWide(c.utf8), c.wide) << c.utf8;
    EXPECT_EQ(WideToUtf8(c.wide), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Utf8ToWide("a\xFF" "b"), u"a\uFFFDb");
  EXPECT_EQ(Utf8ToWide("\xE2\x82"), u"\uFFFD\uFFFD");
  EXPECT_EQ(WideToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
}

}  // namespace
