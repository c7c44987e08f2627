/*
 * Table-driven checks of the string helpers, each case an input and its expected output, with the
 * inputs echoed on failure so a broken case can be found. Pos and Copy count positions from 1, and
 * the cases pin down how out-of-range positions, empty strings and bytes above 127 are handled.
 */
#include "platform/text.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(Text, PosFindsFirstOccurrenceOneBased) {
  struct Case {
    const char* sub;
    const char* s;
    int expected;
  };
  // Pos returns 0 both for no match and for an empty needle, so 0 never means a position; the last
  // case finds the key after eight blanks, at position 9.
  const Case cases[] = {
      {"b", "abc", 2},           {"abc", "abc", 1},   {"c", "abcabc", 3},
      {"x", "abc", 0},           {"", "abc", 0},      {"a", "", 0},
      {"abcd", "abc", 0},        {"B", "abc", 0},     // case-sensitive
      {"[\"blue\"] =", "        [\"blue\"] = ", 9},
  };
  for (const auto& c : cases) EXPECT_EQ(Pos(c.sub, c.s), c.expected) << c.sub << " in " << c.s;
}

TEST(Text, CopyClampsStartAndCount) {
  struct Case {
    const char* s;
    int start;
    int count;
    const char* expected;
  };
  // Copy treats any start below 1 as 1, so -5 and INT_MIN both give "ab". A start past the end, or
  // a count of 0 or less, gives an empty string, and the INT_MAX cases still give these clamped
  // results.
  const Case cases[] = {
      {"abcdef", 2, 3, "bcd"},      {"abcdef", 1, 6, "abcdef"},   {"abcdef", 0, 2, "ab"},
      {"abcdef", -5, 2, "ab"},      {"abcdef", INT_MIN, 2, "ab"}, {"abcdef", 5, 10, "ef"},
      {"abcdef", 2, INT_MAX, "bcdef"}, {"abcdef", 6, 1, "f"},     {"abcdef", 7, 1, ""},
      {"abcdef", INT_MAX, 1, ""},   {"abcdef", 2, 0, ""},         {"abcdef", 2, -1, ""},
      {"", 1, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Copy(c.s, c.start, c.count), c.expected) << c.s << " " << c.start << " " << c.count;
}

TEST(Text, TrimDropsCharactersUpToBlankOnly) {
  struct Case {
    std::string s;
    std::string left;
    std::string right;
  };
  // Bytes at or below the blank, control characters included, are dropped only at the trimmed end:
  // \x1f survives TrimLeft because it sits on the right.
  const Case cases[] = {
      {"  a b  ", "a b  ", "  a b"},
      {"\t\r\n\x01x\x1f", "x\x1f", "\t\r\n\x01x"},
      {"   ", "", ""},
      {"", "", ""},
      // Bytes above 127 (a UTF-8 sequence, the ANSI degree sign) are not blanks.
      {"\xB0x\xC3\xA9", "\xB0x\xC3\xA9", "\xB0x\xC3\xA9"},
      {" \xB0 ", "\xB0 ", " \xB0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TrimLeft(c.s), c.left) << c.s;
    EXPECT_EQ(TrimRight(c.s), c.right) << c.s;
  }
}

TEST(Text, ReplaceFirstReplacesOnlyTheFirstOccurrence) {
  struct Case {
    const char* s;
    const char* from;
    const char* to;
    const char* expected;
  };
  // "aaa" with "aa" gives "ba", since only the match at position 1 is replaced; an empty search
  // string leaves the text unchanged.
  const Case cases[] = {
      {"a.b.c", ".", ",", "a,b.c"}, {"abc", "x", "y", "abc"},   {"aaa", "aa", "b", "ba"},
      {"abc", "abc", "", ""},       {"abc", "", "x", "abc"},    {"", "a", "b", ""},
      {"tmp.miz", ".miz", ".txt", "tmp.txt"},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceFirst(c.s, c.from, c.to), c.expected) << c.s;
}

TEST(Text, SplitStringGivesOneFieldMoreThanDelimiters) {
  struct Case {
    std::string s;
    std::vector<std::string> expected;
  };
  // n delimiters give n+1 fields, but the empty string gives no field at all rather than one empty
  // field.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {";", {"", ""}},
      {"a;;b;", {"a", "", "b", ""}},
      {"12;Batumi ; x", {"12", "Batumi ", " x"}},  // no trimming
      {"\"a;b\"", {"\"a", "b\""}},                 // no quoting
  };
  for (const auto& c : cases) EXPECT_EQ(SplitString(c.s, ';'), c.expected) << c.s;
}

TEST(Text, IntToStrWritesPlainDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-12), "-12");
  EXPECT_EQ(IntToStr(2147483648LL), "2147483648");
  EXPECT_EQ(IntToStr(LLONG_MIN), "-9223372036854775808");
}

TEST(Text, CaseMappingTouchesAsciiLettersOnly) {
  EXPECT_EQ(UpperCase("brennick-7.exe"), "BRENNICK-7.EXE");
  EXPECT_EQ(LowerCase("Mission.MIZ"), "mission.miz");
  EXPECT_EQ(UpperCase("\xc3\xa4x"), "\xc3\xa4X");  // a UTF-8 umlaut stays as it is
  EXPECT_EQ(LowerCase("@[`{"), "@[`{");
  EXPECT_EQ(UpperCase(""), "");
}

}  // namespace
