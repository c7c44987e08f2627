#include "platform/numbers.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <locale.h>
#include <optional>

#include "platform/errors.h"
#include "tests/support/test_environment.h"

namespace {


// Runs a test with a fixed separator and restores the environment's one afterwards.
class WithSeparator : public ::testing::Test {
protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { ResetDecimalSeparatorFromEnvironment(); }
};

TEST(StrToInt, AcceptsDecimalAndHexadecimal) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {
      {"0", 0},
      {"12", 12},
      {" 12", 12},
      {"   12", 12},
      {"+5", 5},
      {"-5", -5},
      {"-0", 0},
      {"007", 7},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"00000000002147483647", INT_MAX},
      {"$FF", 255},
      {"$ff", 255},
      {"x12", 18},
      {"X1f", 31},
      {"0x10", 16},
      {"0X10", 16},
      {"$7FFFFFFF", INT_MAX},
      {"$80000000", INT_MIN},
      {"$FFFFFFFF", -1},
      {"$000000010", 16},
      {"-$10", -16},
      {"+x10", 16},
      {"-$FFFFFFFF", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToInt(c.text), c.expected) << c.text;
}

TEST(StrToInt, RejectsEverythingElse) {
  const char* const texts[] = {
      "",    " ",     "12 ",  "1.0",  "12a",  "1,0",   "1e3",        "2147483648",
      "-2147483649",  "99999999999999999999", "$100000000", "$",     "x",  "0x",
      "$G",  "$ 10",  "0x-5", "+",    "-",    "--5",   "+-5",        "- 5",
      "00x10", "0$10", "12\n",
      "\t12", " \t12", "\n12",  // only blanks may lead, not tabs or line breaks
  };
  for (const char* text : texts) EXPECT_THROW(StrToInt(text), EConvertError) << '"' << text << '"';
  try {
    StrToInt("12a");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
  }
}

TEST_F(WithSeparator, StrToFloatReadsPointNotation) {
  struct Case {
    const char* text;
    double expected;
  };
  const Case cases[] = {
      {"0", 0.0},          {"12", 12.0},         {"-1.5", -1.5},       {"+1.5", 1.5},
      {" 2.5", 2.5},       {"\t2.5", 2.5},       {".5", 0.5},          {"5.", 5.0},
      {"-.5", -0.5},       {"00012.50", 12.5},   {"1e3", 1000.0},      {"1E-2", 0.01},
      {"1.5e+2", 150.0},   {"2016", 2016.0},     {"251.225", 251.225}, {"-281.56", -281.56},
      {"1e-400", 0.0},     {"0e999999", 0.0},    {"0.000e400", 0.0},
      {"1.7976931348623157e308", std::numeric_limits<double>::max()},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToFloat(c.text), c.expected) << c.text;
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_TRUE(std::signbit(StrToFloat("-1e-400")));
}

TEST_F(WithSeparator, StrToFloatRejectsEverythingElse) {
  const char* const texts[] = {
      "",    " ",    "1,5",  "1.5 ", "abc", "inf", "-inf", "nan", "infinity", "0x1p3",
      "1e",  "1e+",  ".",    "-",    "+.",  "1.2.3", "1..2", "e5", "--1",    "1e400",
      "-1e400", "1.5f", "1 000",
  };
  for (const char* text : texts) EXPECT_THROW(StrToFloat(text), EConvertError) << '"' << text << '"';
  // The user's separator does not matter: mission text always uses the point.
  SetDecimalSeparator(',');
  EXPECT_EQ(StrToFloat("1.5"), 1.5);
  EXPECT_THROW(StrToFloat("1,5"), EConvertError);
  try {
    StrToFloat("1,5");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_STREQ(e.what(), "'1,5' is not a valid floating point value");
  }
}

TEST_F(WithSeparator, FloatToStrFRoundsToPrecisionThenDecimals) {
  struct Case {
    double value;
    int precision;
    int digits;
    const char* expected;
  };
  const Case cases[] = {
      {127.5, 7, 2, "127.50"},
      {251.225006103515625, 7, 2, "251.23"},
      {90.0, 7, 0, "90"},
      {812.7, 7, 0, "813"},
      {-45.2, 7, 0, "-45"},
      {-281.56, 7, 0, "-282"},
      {12.3456789, 7, 3, "12.346"},
      {0.0, 7, 2, "0.00"},
      {-0.0, 7, 0, "0"},
      {-0.4, 7, 0, "0"},           // rounds to zero: no minus
      {-0.004, 7, 2, "0.00"},
      {0.5, 7, 0, "1"},            // halves away from zero
      {-0.5, 7, 0, "-1"},
      {124.125, 7, 2, "124.13"},   // exact binary half
      {0.125, 7, 2, "0.13"},
      {-124.125, 7, 2, "-124.13"},
      {2.675, 7, 2, "2.67"},       // stored as 2.67499999...
      {0.005, 7, 2, "0.01"},       // stored as 0.005000000000000000104...
      {0.06, 7, 1, "0.1"},
      {1.23456, 3, 4, "1.2300"},   // zeros fill past the significant digits
      {1234567.4, 7, 2, "1234567.00"},
      {9.996, 3, 2, "10.00"},      // the carry adds an integer digit
      {9999999.4, 7, 0, "9999999"},
      {1e-300, 7, 3, "0.000"},
      {12345.6789 / 1000, 7, 3, "12.346"},
      {1000.0, 7, 3, "1000.000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), c.expected)
        << c.value << " p" << c.precision << " d" << c.digits;
}

TEST_F(WithSeparator, FloatToStrFUsesExponentBeyondPrecision) {
  struct Case {
    double value;
    int precision;
    int digits;
    const char* expected;
  };
  const Case cases[] = {
      {123456.0, 3, 2, "1.23E+5"},
      {12345678.0, 7, 0, "1.234568E+7"},
      {-1.5e10, 7, 2, "-1.500000E+10"},
      {9999999.6, 7, 0, "1.000000E+7"},  // the carry makes an eighth digit
      {999.5, 3, 0, "1.00E+3"},
      {25.0, 1, 0, "3E+1"},
      {1e300, 7, 0, "1.000000E+300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FloatToStrF(c.value, c.precision, c.digits), c.expected)
        << c.value << " p" << c.precision << " d" << c.digits;
  EXPECT_EQ(FloatToStrF(std::nan(""), 7, 2), "NAN");
  EXPECT_EQ(FloatToStrF(HUGE_VAL, 7, 2), "INF");
  EXPECT_EQ(FloatToStrF(-HUGE_VAL, 7, 2), "-INF");
}

TEST_F(WithSeparator, FormattersWriteTheUserSeparator) {
  SetDecimalSeparator(',');
  EXPECT_EQ(FloatToStrF(127.5, 7, 2), "127,50");
  EXPECT_EQ(FloatToStrF(90.0, 7, 0), "90");
  EXPECT_EQ(FloatToStrF(123456.0, 3, 2), "1,23E+5");
  EXPECT_EQ(FormatFloatPrintf(2.25, 6, 2), "  2,25");
  EXPECT_EQ(FormatFloatPrintf(1234.0, 10, 0), "      1234");
  EXPECT_EQ(FormatFloatPrintf(1234.5678, 10, 2), "   1234,57");
  EXPECT_EQ(FormatFloatPrintf(-0.25, 0, 3), "-0,250");
  EXPECT_EQ(FormatFloatPrintf(243128.8, 10, 0), "    243129");  // no separator, no grouping
}

TEST(FormatIntPrintf, PadsAndCutsLikePrintfIntoTwentyChars) {
  struct Case {
    int value;
    int width;
    bool zeroPad;
    const char* expected;
  };
  const Case cases[] = {
      {5, 2, true, "05"},
      {5, 2, false, " 5"},
      {123, 2, true, "123"},
      {0, 2, true, "00"},
      {-5, 4, true, "-005"},
      {-5, 4, false, "  -5"},
      {7, 5, false, "    7"},
      {-12, 5, false, "  -12"},
      {12345, 4, false, "12345"},  // the width is a minimum only
      {INT_MIN, 5, false, "-2147483648"},
      {INT_MAX, 0, false, "2147483647"},
      {5, 0, false, "5"},
      {5, -3, false, "5  "},   // a negative width left-aligns
      {5, -3, true, "5  "},    // and wins over zero padding
      {-3, -4, false, "-3  "},
      {42, -25, false, "42                 "},
      {INT_MIN, 20, false, "         -214748364"},  // cut after 19 characters
      {1, 19, true, "0000000000000000001"},
      {1, 20, false, "                   "},  // 19 blanks: the digit does not fit
      {-1, 25, true, "-000000000000000000"},
      {1, INT_MAX, false, "                   "},
      {1, INT_MIN, false, "1                  "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatIntPrintf(c.value, c.width, c.zeroPad), c.expected)
        << c.value << " w" << c.width << (c.zeroPad ? " zero" : "");
}

TEST_F(WithSeparator, FormatFloatPrintfPadsAndCutsLikePrintf) {
  struct Case {
    double value;
    int width;
    int decimals;
    const char* expected;
  };
  const Case cases[] = {
      {1234.4, 10, 0, "      1234"},
      {1234.5, 10, 0, "      1234"},  // exact ties go to even, as printf does
      {1235.5, 10, 0, "      1236"},
      {-281.56, 10, 0, "      -282"},
      {243128.8, 10, 0, "    243129"},  // whole metres, no decimal point
      {0.0, 10, 0, "         0"},
      {1234.5678, 10, 2, "   1234.57"},
      {12.3456789, 0, 3, "12.346"},
      {1000.0, 0, 3, "1000.000"},
      {12345678901.0, 10, 0, "12345678901"},  // wider than the field: written whole
      {-0.4, 10, 0, "        -0"},
      {2.5, 0, 1, "2.5"},
      {2.675, 0, 2, "2.67"},
      {2.5, -6, 1, "2.5   "},
      {999999999999999999.0, 10, 0, "1000000000000000000"},
      {1e19, 10, 0, "1000000000000000000"},    // 20 digits cut to 19
      {-1e18, 10, 0, "-100000000000000000"},
      {1.0, 25, 2, "                   "},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloatPrintf(c.value, c.width, c.decimals), c.expected)
        << c.value << " w" << c.width << " d" << c.decimals;
  EXPECT_EQ(FormatFloatPrintf(std::nan(""), 5, 0), "  nan");
  EXPECT_EQ(FormatFloatPrintf(-HUGE_VAL, 5, 0), " -inf");
}

TEST(TruncToInt, TruncatesTowardZeroWithinThirtyTwoBits) {
  struct Case {
    double value;
    int expected;
  };
  const Case cases[] = {
      {9.9, 9},
      {-9.9, -9},
      {-0.5, 0},
      {2016.0, 2016},
      {2147483647.9, INT_MAX},
      {2147483648.0, INT_MIN},
      {-2147483648.9, INT_MIN},
      {-2147483649.0, INT_MIN},
      {1e300, INT_MIN},
      {std::nan(""), INT_MIN},
      {HUGE_VAL, INT_MIN},
      {-HUGE_VAL, INT_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(TruncToInt(c.value), c.expected) << c.value;
}

TEST(DecimalSeparator, ComesFromEnvironmentInPrecedenceOrder) {
  TEnvironmentGuard env;
  struct Case {
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    char expected;
  };
  const Case cases[] = {
      {nullptr, nullptr, nullptr, '.'},
      {"C", nullptr, nullptr, '.'},
      {"POSIX", nullptr, nullptr, '.'},
      {"C.UTF-8", nullptr, nullptr, '.'},
      {"no_SUCH.locale", nullptr, nullptr, '.'},
      {"", "", "", '.'},
  };
  for (const auto& c : cases) {
    env.Set("LC_ALL", c.lcAll);
    env.Set("LC_NUMERIC", c.lcNumeric);
    env.Set("LANG", c.lang);
    ResetDecimalSeparatorFromEnvironment();
    EXPECT_EQ(DecimalSeparator(), c.expected) << (c.lcAll ? c.lcAll : "(unset)");
  }
  SetDecimalSeparator(',');
  EXPECT_EQ(DecimalSeparator(), ',');
  ResetDecimalSeparatorFromEnvironment();
}

TEST(DecimalSeparator, TakesCommaFromADecimalCommaLocale) {
  const char* const name = "de_DE.UTF-8";
  locale_t probe = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) GTEST_SKIP() << name << " is not installed";
  freelocale(probe);
  TEnvironmentGuard env;
  env.Set("LC_ALL", nullptr);
  env.Set("LC_NUMERIC", name);
  env.Set("LANG", "C");
  ResetDecimalSeparatorFromEnvironment();
  EXPECT_EQ(DecimalSeparator(), ',');
  env.Set("LC_ALL", "C");  // LC_ALL wins over LC_NUMERIC
  ResetDecimalSeparatorFromEnvironment();
  EXPECT_EQ(DecimalSeparator(), '.');
  env.Set("LC_ALL", nullptr);
  env.Set("LC_NUMERIC", nullptr);
  env.Set("LANG", name);
  ResetDecimalSeparatorFromEnvironment();
  EXPECT_EQ(DecimalSeparator(), ',');
  // The process's own locale stays untouched.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  env.Set("LANG", nullptr);
  ResetDecimalSeparatorFromEnvironment();
}

}  // namespace
