#include "platform/date_time.h"

#include <cmath>
#include <fcntl.h>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <locale.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"
#include "tests/support/test_environment.h"

namespace {

namespace fs = std::filesystem;

constexpr double kSecond = 1.0 / 86400.0;


TEST(DateTime, EncodeCountsDaysFromDecember30th1899) {
  struct Case {
    int year, month, day, hour, minute, second;
    double expected;
  };
  const Case cases[] = {
      {1899, 12, 30, 0, 0, 0, 0.0},
      {1899, 12, 30, 12, 0, 0, 0.5},
      {1899, 12, 29, 6, 0, 0, -1.25},  // before day 0 the time counts as a magnitude
      {1900, 1, 1, 0, 0, 0, 2.0},
      {1980, 1, 1, 0, 0, 0, 29221.0},
      {2016, 6, 5, 14, 3, 58, 42526.0 + (14 * 3600 + 3 * 60 + 58) * kSecond},
      {2025, 7, 7, 14, 5, 0, 45845.0 + (14 * 3600 + 5 * 60) * kSecond},
      {2107, 12, 31, 23, 59, 58, 75971.0 + (86400 - 2) * kSecond},
      {2200, 3, 1, 0, 0, 0, 109634.0},
      {2000, 2, 29, 0, 0, 0, 36585.0},
  };
  for (const auto& c : cases) {
    const TDateTime value = EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_NEAR(value, c.expected, 1e-9) << c.year << "-" << c.month << "-" << c.day;
    const TDateTimeParts parts = DecodeDateTime(value);
    EXPECT_EQ(parts.year, c.year);
    EXPECT_EQ(parts.month, c.month);
    EXPECT_EQ(parts.day, c.day);
    EXPECT_EQ(parts.hour, c.hour);
    EXPECT_EQ(parts.minute, c.minute);
    EXPECT_EQ(parts.second, c.second);
  }
}

TEST(DateTime, EncodeRejectsDatesTheCalendarLacks) {
  struct Case {
    int year, month, day, hour, minute, second;
  };
  const Case cases[] = {
      {1900, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2015, 2, 29, 0, 0, 0},
      {2016, 4, 31, 0, 0, 0}, {2016, 0, 1, 0, 0, 0},  {2016, 13, 1, 0, 0, 0},
      {2016, 1, 0, 0, 0, 0},  {2016, 1, 1, 24, 0, 0}, {2016, 1, 1, 0, 60, 0},
      {2016, 1, 1, 0, 0, 60}, {2016, 1, 1, -1, 0, 0}, {0, 1, 1, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_THROW(EncodeDateTime(c.year, c.month, c.day, c.hour, c.minute, c.second), EConvertError)
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
}

TEST(DateTime, DecodeRoundsToTheNearestSecond) {
  const TDateTime base = EncodeDateTime(2016, 6, 5, 23, 59, 59);
  const TDateTimeParts up = DecodeDateTime(base + 0.6 * kSecond);  // into the next day
  EXPECT_EQ(up.year, 2016);
  EXPECT_EQ(up.month, 6);
  EXPECT_EQ(up.day, 6);
  EXPECT_EQ(up.hour, 0);
  EXPECT_EQ(up.second, 0);
  const TDateTimeParts down = DecodeDateTime(base + 0.4 * kSecond);
  EXPECT_EQ(down.day, 5);
  EXPECT_EQ(down.second, 59);
}

TEST(DateTime, DosDatePacksFieldsAndRoundTrips) {
  struct Case {
    TDateTime value;
    int32_t packed;
  };
  const Case cases[] = {
      {EncodeDateTime(2016, 6, 5, 14, 3, 58), static_cast<int32_t>(0x48C5707D)},
      {EncodeDateTime(1980, 1, 1, 0, 0, 0), 0x00210000},
      {EncodeDateTime(2107, 12, 31, 23, 59, 58), static_cast<int32_t>(0xFF9FBF7Du)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToFileDate(c.value), c.packed);
    EXPECT_NEAR(FileDateToDateTime(c.packed), c.value, 1e-9);
  }
  // Two-second resolution: an odd second comes back one lower.
  EXPECT_NEAR(FileDateToDateTime(DateTimeToFileDate(EncodeDateTime(2016, 6, 5, 14, 3, 59))),
              EncodeDateTime(2016, 6, 5, 14, 3, 58), 1e-9);
  EXPECT_EQ(DateTimeToFileDate(EncodeDateTime(1979, 12, 31, 23, 59, 58)), -1);
  EXPECT_EQ(DateTimeToFileDate(EncodeDateTime(2108, 1, 1, 0, 0, 0)), -1);
}

TEST(DateTime, FileDateNamingNoValidDateThrows) {
  // -1 reads month 15; 0 reads month 0; 0x48C5707E reads 62 seconds.
  for (const int32_t packed : {-1, 0, 0x48C5707E, static_cast<int32_t>(0x48C5C000u)})
    EXPECT_THROW(FileDateToDateTime(packed), EConvertError) << std::hex << packed;
}

class FileAgeTest : public ::testing::Test {
protected:
  void SetUp() override {
    path_ = (fs::temp_directory_path() / ("brennick-fileage-" + std::to_string(getpid()))).string();
    std::ofstream(path_) << "x";
  }
  void TearDown() override { fs::remove(path_); }

  void SetLocalModificationTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const timespec times[2] = {{mktime(&local), 0}, {mktime(&local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path_.c_str(), times, 0), 0);
  }

  std::string path_;
};

TEST_F(FileAgeTest, ReadsLocalModificationTimeAsDosDate) {
  SetLocalModificationTime(2016, 6, 5, 14, 3, 58);
  EXPECT_EQ(FileAge(path_), static_cast<int32_t>(0x48C5707D));
  EXPECT_EQ(FormatDateTimeEnUs(FileDateToDateTime(FileAge(path_))), "05-Jun-2016 14:03");
  SetLocalModificationTime(2016, 6, 5, 14, 3, 59);
  EXPECT_EQ(FileAge(path_), static_cast<int32_t>(0x48C5707D));
}

TEST_F(FileAgeTest, GivesMinusOneOutsideDosRangeOrForMissingFile) {
  SetLocalModificationTime(1975, 1, 1, 12, 0, 0);
  EXPECT_EQ(FileAge(path_), -1);
  SetLocalModificationTime(2108, 6, 1, 12, 0, 0);
  EXPECT_EQ(FileAge(path_), -1);
  EXPECT_EQ(FileAge(path_ + "-missing"), -1);
}

TEST_F(FileAgeTest, OpenFileGivesTheSameDateAsItsPath) {
  struct Case {
    int year;
    int32_t expected;
  };
  const Case cases[] = {{2016, static_cast<int32_t>(0x48C5707D)}, {1975, -1}, {2108, -1}};
  for (const Case& c : cases) {
    SetLocalModificationTime(c.year, 6, 5, 14, 3, 58);
    const int handle = open(path_.c_str(), O_RDONLY);
    ASSERT_GE(handle, 0);
    EXPECT_EQ(FileGetDate(handle), c.expected) << c.year;
    close(handle);
  }
  EXPECT_EQ(FileGetDate(-1), -1);
}

TEST(DateTime, FormatEnUsWritesEnglishMonthAndDropsSeconds) {
  const char* const months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int month = 1; month <= 12; ++month)
    EXPECT_EQ(FormatDateTimeEnUs(EncodeDateTime(2016, month, 5, 8, 7, 0)),
              std::string("05-") + months[month - 1] + "-2016 08:07");
  struct Case {
    TDateTime value;
    const char* expected;
  };
  const Case cases[] = {
      {EncodeDateTime(2016, 6, 5, 14, 3, 58), "05-Jun-2016 14:03"},
      {EncodeDateTime(2016, 6, 5, 14, 3, 59) + 0.4 * kSecond, "05-Jun-2016 14:03"},
      {EncodeDateTime(2025, 7, 7, 14, 5, 0), "07-Jul-2025 14:05"},
      {EncodeDateTime(2016, 12, 31, 23, 59, 59), "31-Dec-2016 23:59"},
      {EncodeDateTime(1980, 1, 1, 0, 0, 0), "01-Jan-1980 00:00"},
      {0.0, "30-Dec-1899 00:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatDateTimeEnUs(c.value), c.expected);
}

TEST(DateTime, DateTimeToStrFallsBackToNumericFormWithoutLocale) {
  TEnvironmentGuard env;
  const TDateTime value = EncodeDateTime(2016, 6, 5, 14, 3, 58);
  for (const char* name : {"C", "POSIX", "no_SUCH.locale"}) {
    env.Set("LC_ALL", name);
    EXPECT_EQ(DateTimeToStr(value), "2016-06-05 14:03:58") << name;
  }
  env.Set("LC_ALL", nullptr);
  env.Set("LC_TIME", nullptr);
  env.Set("LANG", nullptr);
  EXPECT_EQ(DateTimeToStr(value), "2016-06-05 14:03:58");
}

TEST(DateTime, DateTimeToStrFollowsTheUserLocale) {
  const char* const name = "en_US.UTF-8";
  locale_t probe = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
  if (probe == static_cast<locale_t>(nullptr)) GTEST_SKIP() << name << " is not installed";
  freelocale(probe);
  TEnvironmentGuard env;
  env.Set("LC_ALL", nullptr);
  env.Set("LC_TIME", name);
  EXPECT_EQ(DateTimeToStr(EncodeDateTime(2016, 6, 5, 14, 3, 58)), "06/05/2016 02:03:58 PM");
}

TEST(DateTime, NowIsTheLocalClock) {
  const time_t before = time(nullptr);
  const TDateTime now = Now();
  const time_t after = time(nullptr);
  std::tm local{};
  localtime_r(&before, &local);
  const TDateTime low = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                       local.tm_hour, local.tm_min, local.tm_sec);
  localtime_r(&after, &local);
  const TDateTime high = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                        local.tm_hour, local.tm_min, local.tm_sec);
  EXPECT_GE(now, low - 1e-9);
  EXPECT_LE(now, high + kSecond);
}

}  // namespace
