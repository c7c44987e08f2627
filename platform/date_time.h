#pragma once
// Date and time as days since 1899-12-30 (the fraction is the time of day), in local time.
#include <cstdint>
#include <string>

using TDateTime = double;

// Days since 1899-12-30 for a calendar date and time of day (no range check beyond the
// calendar's own: month 1-12, day valid for the month; otherwise EConvertError).
TDateTime EncodeDateTime(int year, int month, int day, int hour, int minute, int second);
struct TDateTimeParts {
  int year, month, day, hour, minute, second;
};
// The calendar parts of a date-time (seconds rounded to the nearest whole second).
TDateTimeParts DecodeDateTime(TDateTime value);

// The current local date and time.
TDateTime Now();

// A file's last-write time in local time as a packed DOS date-time: date in the upper
// 16 bits (years since 1980 in 7 bits, month in 4, day in 5), time in the lower 16 bits
// (hour in 5, minute in 6, seconds / 2 in 5). -1 when the file cannot be read or its
// time lies before 1980 or after 2107.
int32_t FileAge(const std::string& path);
// The same for a file opened with FileOpenRead (files.h); -1 for an invalid handle.
int32_t FileGetDate(int handle);
// Packs a local date-time as a DOS date-time; -1 outside 1980-01-01 .. 2107-12-31.
int32_t DateTimeToFileDate(TDateTime value);
// Unpacks a DOS date-time.
TDateTime FileDateToDateTime(int32_t fileDate);

// "dd-mmm-yyyy hh:mm" with the English month abbreviations Jan .. Dec (en-US settings).
std::string FormatDateTimeEnUs(TDateTime value);
// The user's short date followed by the long time, as the desktop's locale writes them.
std::string DateTimeToStr(TDateTime value);
