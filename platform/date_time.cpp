/*
 * Dates are doubles counting days from 1899-12-30, with the time of day as the fraction; the value
 * is stored as a magnitude for days before that epoch. Encoding and decoding go through day counts
 * relative to 1970-01-01, using proleptic Gregorian era arithmetic, and then shift by
 * kEpochOffsetDays. File times are converted to local time and packed into 32-bit DOS date-times,
 * and packed values can be unpacked back through EncodeDateTime with its range checks. The two
 * formatters decode the value themselves, one into a fixed English layout and the other through
 * the locale named by the environment.
 */
#include "platform/date_time.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <locale.h>
#include <sys/stat.h>
#include <sys/time.h>

#include "platform/errors.h"

namespace {

// Day 0 of TDateTime, 1899-12-30, counted from 1970-01-01.
constexpr long long kEpochOffsetDays = 25569;

// 1900 is not a leap year, but 2000 is.
bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // month must already be within 1 .. 12, because it indexes the table directly.
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1970-01-01 to a proleptic Gregorian date.
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, so that the leap day falls at the end of the counted year.
  y -= m <= 2;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of that March-based year, so March 1 is 0 and January 1 is 306.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Example: 1970-01-01 gives era 4, yoe 369 and doy 306, hence doe 135080; 584388 + 135080 -
  // 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  // This is the inverse of DaysFromCivil, so day 0 decodes to 1970-01-01.
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long long y = static_cast<long long>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}

const char* LocaleNameFromEnvironment(const char* category) {
  // Same precedence as POSIX: LC_ALL, then the category itself, then LANG. The first non-empty one
  // wins.
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return nullptr;
}

std::string TwoDigits(int value) {
  std::string text(2, '0');
  // Only the last two digits are kept, so 123 gives "23".
  text[0] = static_cast<char>('0' + value / 10 % 10);
  text[1] = static_cast<char>('0' + value % 10);
  return text;
}

}  // namespace

TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second) {
  // Short-circuit evaluation checks month before DaysInMonth indexes its table with it.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DaysInMonth(year, month) || hour < 0 || hour > 23 || minute < 0 || minute > 59 ||
      second < 0 || second > 59) {
    throw EConvertError("Invalid argument to date encode");
  }
  const long long days =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
      kEpochOffsetDays;
  // 06:00 gives 21600 / 86400 = 0.25. With day 1900-01-01, which is 2, the result is 2.25.
  const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
  // Before day 0 the time of day still counts forward from the day's start, so it is
  // stored as a magnitude: -1.25 is 1899-12-29 06:00.
  return days >= 0 ? static_cast<double>(days) + time : static_cast<double>(days) - time;
}

TDateTimeParts DecodeDateTime(TDateTime value) {
  double whole = std::trunc(value);
  long long days = static_cast<long long>(whole);
  // Seconds are rounded, and 23:59:59.6 rounds to 86400, which the carry below turns into 00:00:00
  // of the next day.
  long long seconds = std::llround(std::fabs(value - whole) * 86400.0);
  if (seconds >= 86400) {
    seconds -= 86400;
    ++days;
  }
  TDateTimeParts parts{};
  CivilFromDays(days - kEpochOffsetDays, parts.year, parts.month, parts.day);
  parts.hour = static_cast<int>(seconds / 3600);
  parts.minute = static_cast<int>(seconds / 60 % 60);
  parts.second = static_cast<int>(seconds % 60);
  return parts;
}

TDateTime Now() {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  const time_t seconds = tv.tv_sec;
  std::tm local{};
  localtime_r(&seconds, &local);
  const TDateTime value = EncodeDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                                         local.tm_hour, local.tm_min, local.tm_sec);
  // localtime has whole seconds only, so the microseconds are added back as a fraction of a day.
  return value + static_cast<double>(tv.tv_usec) / 1e6 / 86400.0;
}

namespace {

int32_t PackDosDateTime(int year, int month, int day, int hour, int minute, int second) {
  // Seven bits of years from 1980 reach 2107 at most.
  if (year < 1980 || year > 2107) return -1;
  // Example: 2000-03-15 gives (20 << 9) | (3 << 5) | 15 = 10351.
  const auto date = static_cast<uint32_t>(((year - 1980) << 9) | (month << 5) | day);
  // Seconds are stored halved and rounded down, so both 44 and 45 are stored as 22.
  const auto time = static_cast<uint32_t>((hour << 11) | (minute << 5) | (second / 2));
  return static_cast<int32_t>((date << 16) | time);
}

int32_t DosDateOfFileTime(time_t seconds) {
  std::tm local{};
  // A time that localtime cannot convert yields -1, the same value as a failed stat.
  if (localtime_r(&seconds, &local) == nullptr) return -1;
  return PackDosDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                         local.tm_min, local.tm_sec);
}

}  // namespace

int32_t FileAge(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return -1;
  return DosDateOfFileTime(info.st_mtime);
}

int32_t FileGetDate(int handle) {
  struct stat info {};
  if (handle < 0 || fstat(handle, &info) != 0) return -1;
  return DosDateOfFileTime(info.st_mtime);
}

int32_t DateTimeToFileDate(TDateTime value) {
  const TDateTimeParts p = DecodeDateTime(value);
  // DecodeDateTime rounds to the whole second before the seconds are halved during packing.
  return PackDosDateTime(p.year, p.month, p.day, p.hour, p.minute, p.second);
}

TDateTime FileDateToDateTime(int32_t fileDate) {
  const auto bits = static_cast<uint32_t>(fileDate);
  const uint32_t date = bits >> 16;
  const uint32_t time = bits & 0xFFFFu;
  // A field out of its calendar range (-1 has month 15) raises EConvertError here.
  return EncodeDateTime(static_cast<int>((date >> 9) + 1980), static_cast<int>((date >> 5) & 15),
                        static_cast<int>(date & 31), static_cast<int>(time >> 11),
                        static_cast<int>((time >> 5) & 63), static_cast<int>((time & 31) * 2));
}

std::string FormatDateTimeEnUs(TDateTime value) {
  static const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Whole minutes: the seconds are dropped, not rounded into the minute.
  const double whole = std::trunc(value);
  long long days = static_cast<long long>(whole);
  // To the millisecond first, so that 14:03:00 stored as 14:02:59.9999... stays 14:03.
  long long milliseconds = std::llround(std::fabs(value - whole) * 86400000.0);
  if (milliseconds >= 86400000) {
    milliseconds -= 86400000;
    ++days;
  }
  const long long seconds = milliseconds / 1000;
  int year = 0, month = 0, day = 0;
  CivilFromDays(days - kEpochOffsetDays, year, month, day);
  std::string yearText = std::to_string(year);
  // Years are padded to four digits, so year 999 prints as "0999".
  if (yearText.size() < 4) yearText.insert(0, 4 - yearText.size(), '0');
  return TwoDigits(day) + "-" + kMonths[month - 1] + "-" + yearText + " " +
         TwoDigits(static_cast<int>(seconds / 3600)) + ":" +
         TwoDigits(static_cast<int>(seconds / 60 % 60));
}

std::string DateTimeToStr(TDateTime value) {
  const TDateTimeParts p = DecodeDateTime(value);
  std::tm tm{};
  tm.tm_year = p.year - 1900;
  tm.tm_mon = p.month - 1;
  tm.tm_mday = p.day;
  tm.tm_hour = p.hour;
  tm.tm_min = p.minute;
  tm.tm_sec = p.second;
  tm.tm_isdst = -1;
  // Day of week and of year, for locales whose date format shows them.
  const long long days = DaysFromCivil(p.year, static_cast<unsigned>(p.month), static_cast<unsigned>(p.day));
  // days % 7 lies between -6 and 6, so adding 11 keeps the value non-negative. Day 0 gives 4
  // (Thursday), and day -1 gives 3.
  tm.tm_wday = static_cast<int>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  tm.tm_yday = static_cast<int>(days - DaysFromCivil(p.year, 1, 1));

  char buffer[128];
  const char* name = LocaleNameFromEnvironment("LC_TIME");
  // The C and POSIX locales are skipped, so they get the numeric form below.
  if (name != nullptr && std::strcmp(name, "C") != 0 && std::strcmp(name, "POSIX") != 0) {
    locale_t loc = newlocale(LC_TIME_MASK, name, static_cast<locale_t>(nullptr));
    if (loc != static_cast<locale_t>(nullptr)) {
      const size_t n = strftime_l(buffer, sizeof buffer, "%x %X", &tm, loc);
      freelocale(loc);
      // strftime_l returns 0 when the text does not fit or is empty, and then the numeric form is
      // used instead.
      if (n > 0) return std::string(buffer, n);
    }
  }
  // No usable locale: an unambiguous numeric form.
  const size_t n = std::strftime(buffer, sizeof buffer, "%Y-%m-%d %H:%M:%S", &tm);
  return std::string(buffer, n);
}
