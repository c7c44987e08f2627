// The two number formatters that the log tables share. Both behave like printing with a
// printf conversion into a buffer of 20 characters: the field width is a minimum, a
// negative width left-justifies, and a text longer than 19 characters is cut.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <utility>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "platform/numbers.h"

namespace {

constexpr std::size_t kBufferSize = 20;  // terminating zero included

std::string FitBuffer(std::string text) {
  if (text.size() > kBufferSize - 1) text.resize(kBufferSize - 1);
  return text;
}

// Pads text with blanks to |width| characters: on the left for a positive width, on the
// right for a negative one (the minus sign is printf's left-justify flag).
std::string PadToWidth(std::string text, int width) {
  const long long magnitude = width < 0 ? -static_cast<long long>(width) : width;
  // Blanks past the buffer never show, so a huge width need not be honoured in full.
  const long long limit = static_cast<long long>(text.size() + kBufferSize);
  const std::size_t target = static_cast<std::size_t>(std::min(magnitude, limit));
  if (text.size() >= target) return text;
  const std::string blanks(target - text.size(), ' ');
  return width < 0 ? text + blanks : blanks + text;
}

}  // namespace

std::string FormatIntWidth(int value, int width) {
  // Integer conversion without a grouping flag is the same in every locale.
  char digits[16];
  std::snprintf(digits, sizeof digits, "%d", value);
  return FitBuffer(PadToWidth(digits, width));
}

std::string FormatFloat(double value, int width, int precision) {
  // printf treats a negative precision as if none were given.
  if (precision < 0) precision = 6;
  // Digits past the buffer never show, so a bounded precision loses nothing visible.
  if (precision > 40) precision = 40;
  // std::to_chars never looks at the C library's locale, which Qt sets from the
  // environment; the user's separator goes in afterwards.
  char text[400];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
  std::string printed(text, result.ptr);
  const char separator = DecimalSeparator();
  if (separator != '.') {
    const auto point = printed.find('.');
    if (point != std::string::npos) printed[point] = separator;
  }
  return FitBuffer(PadToWidth(std::move(printed), width));
}
