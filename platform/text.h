#pragma once
// 1-based text helpers with the classic Pos/Copy rules. Texts are byte strings (UTF-8);
// positions and counts are byte positions and byte counts.
#include <string>
#include <string_view>
#include <vector>

// 1-based position of the first occurrence of sub in s; 0 when absent (or sub empty).
// Case-sensitive.
int Pos(std::string_view sub, std::string_view s);
// count characters of s from the 1-based position start: a start below 1 counts as 1;
// a count below 1 or a start past the end gives ""; a count past the end gives the rest.
std::string Copy(std::string_view s, int start, int count);
// s without its leading characters whose code is 32 or less (as unsigned bytes).
std::string TrimLeft(std::string_view s);
// s without its trailing characters whose code is 32 or less.
std::string TrimRight(std::string_view s);
// s with the first occurrence of from replaced by to; s unchanged when from is absent.
std::string ReplaceFirst(std::string_view s, std::string_view from, std::string_view to);
// Cuts s at every occurrence of delimiter: n delimiters give n + 1 fields; an empty s
// gives no field at all. No quoting, no trimming.
std::vector<std::string> SplitString(std::string_view s, char delimiter);
// Decimal text of an integer ("-12", "0").
std::string IntToStr(long long value);
// s with the ASCII letters a-z upper-cased; every other byte (UTF-8 sequences included)
// stays as it is.
std::string UpperCase(std::string_view s);
// s with the ASCII letters A-Z lower-cased; every other byte stays as it is.
std::string LowerCase(std::string_view s);
