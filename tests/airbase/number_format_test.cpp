#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "tests/airbase/temp_files.h"

namespace {

TEST(FormatIntWidth, PrintsLikePercentWidthD) {
  struct Case {
    int value;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {7, 5, "    7"},
      {7, 4, "   7"},
      {-12, 5, "  -12"},
      {12345, 4, "12345"},                // the width is a minimum only
      {INT_MIN, 5, "-2147483648"},        // 11 characters, still within the buffer
      {INT_MAX, 0, "2147483647"},         // width 0: no blanks
      {7, -5, "7    "},                   // a minus sign left-justifies
      {-3, -4, "-3  "},
      {42, 25, std::string(19, ' ')},  // the buffer keeps the first 19 characters
      {42, -25, "42" + std::string(17, ' ')},
      {INT_MIN, 20, std::string(9, ' ') + "-214748364"},  // cut after 19 characters
      {0, 1, "0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatIntWidth(c.value, c.width), c.expected) << c.value << " width " << c.width;
  }
}

TEST(FormatFloat, PrintsLikePercentWidthDotPrecisionF) {
  TDecimalSeparatorScope dot('.');
  struct Case {
    double value;
    int width;
    int precision;
    std::string expected;
  };
  const Case cases[] = {
      {243128.8, 10, 0, "    243129"},     // rounded to whole metres, no decimal point
      {-5412.4, 10, 0, "     -5412"},
      {0.0, 10, 0, "         0"},
      {1234.5678, 10, 2, "   1234.57"},
      {12.3456789, 0, 3, "12.346"},
      {1000.0, 0, 3, "1000.000"},
      {3.5, -6, 1, "3.5   "},
      {12345678901.0, 10, 0, "12345678901"},  // wider than the field: printed whole
      {1e20, 10, 0, "1000000000000000000"},   // 21 digits cut to the buffer's 19
      {-1e18, 10, 0, "-100000000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFloat(c.value, c.width, c.precision), c.expected)
        << c.value << " %" << c.width << "." << c.precision << "f";
  }
}

TEST(FormatFloat, WritesTheUsersDecimalSeparator) {
  TDecimalSeparatorScope comma(',');
  EXPECT_EQ(FormatFloat(1234.5678, 10, 2), "   1234,57");
  EXPECT_EQ(FormatFloat(-0.25, 0, 3), "-0,250");
  EXPECT_EQ(FormatFloat(243128.8, 10, 0), "    243129");  // no separator, no grouping
}

}  // namespace
