#include "platform/numbers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <locale.h>

#include "platform/errors.h"

namespace {

// -1 until the separator has been taken from the environment or set by hand.
std::atomic<int> g_separator{-1};

const char* LocaleNameFromEnvironment(const char* category) {
  for (const char* name : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return nullptr;
}

// Asks the named locale for its radix character without touching the process locale.
char SeparatorFromEnvironment() {
  const char* name = LocaleNameFromEnvironment("LC_NUMERIC");
  if (name == nullptr || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0) return '.';
  locale_t loc = newlocale(LC_NUMERIC_MASK, name, static_cast<locale_t>(nullptr));
  if (loc == static_cast<locale_t>(nullptr)) return '.';
  char separator = '.';
  const char* radix = nl_langinfo_l(RADIXCHAR, loc);
  // Only a single-byte separator can stand in for "."; anything longer keeps ".".
  if (radix != nullptr && radix[0] != '\0' && radix[1] == '\0') separator = radix[0];
  freelocale(loc);
  return separator;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void ThrowNotInteger(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid integer value");
}

[[noreturn]] void ThrowNotFloat(const std::string& text) {
  throw EConvertError("'" + text + "' is not a valid floating point value");
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The exact decimal expansion of a finite, non-zero |value|: significant digits without
// leading zeros and the exponent such that |value| = 0.digits * 10^exponent.
struct TDecimal {
  std::string digits;  // empty for zero
  int exponent = 0;
};

TDecimal ExactDecimal(double value) {
  TDecimal result;
  value = std::fabs(value);
  if (value == 0.0) return result;
  // 767 significant digits hold the exact expansion of every double.
  char buffer[800];
  const auto conv = std::to_chars(buffer, buffer + sizeof buffer, value,
                                  std::chars_format::scientific, 767);
  const std::string_view text(buffer, static_cast<size_t>(conv.ptr - buffer));
  const size_t e = text.find('e');
  std::string digits;
  digits.reserve(e);
  for (size_t i = 0; i < e; ++i)
    if (text[i] != '.') digits.push_back(text[i]);
  int exp10 = 0;
  const char* expBegin = text.data() + e + 1;
  if (*expBegin == '+') ++expBegin;
  std::from_chars(expBegin, text.data() + text.size(), exp10);
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  result.digits = std::move(digits);
  result.exponent = exp10 + 1;
  return result;
}

// Keeps count significant digits, rounding half away from zero on the exact digits.
void RoundDigits(TDecimal& d, int count) {
  if (static_cast<int>(d.digits.size()) <= count) return;
  if (count < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[static_cast<size_t>(count)] >= '5';
  d.digits.resize(static_cast<size_t>(count));
  if (up) {
    int i = count - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

// Pads text to |width| as printf does (a negative width left-aligns with blanks) and
// cuts the result to the 19 characters a 20-character buffer holds.
std::string PadAndCut(std::string text, int width, bool zeroPad, bool hasSign) {
  const bool left = width < 0;
  // Past the buffer the padding would be cut off anyway.
  const long long wanted = left ? -static_cast<long long>(width) : width;
  const size_t target = static_cast<size_t>(wanted < 64 ? wanted : 64);
  if (target > text.size()) {
    const size_t fill = target - text.size();
    if (left) {
      text.append(fill, ' ');
    } else if (zeroPad) {
      text.insert(hasSign ? 1 : 0, fill, '0');
    } else {
      text.insert(0, fill, ' ');
    }
  }
  if (text.size() > 19) text.resize(19);
  return text;
}

}  // namespace

char DecimalSeparator() {
  int separator = g_separator.load();
  if (separator < 0) {
    separator = static_cast<unsigned char>(SeparatorFromEnvironment());
    g_separator.store(separator);
  }
  return static_cast<char>(separator);
}

void SetDecimalSeparator(char separator) { g_separator.store(static_cast<unsigned char>(separator)); }

void ResetDecimalSeparatorFromEnvironment() {
  g_separator.store(static_cast<unsigned char>(SeparatorFromEnvironment()));
}

int StrToInt(const std::string& text) {
  const size_t n = text.size();
  size_t i = 0;
  // Only blanks may stand before the number; a tab or another control character may not.
  while (i < n && text[i] == ' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < n && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i >= n) ThrowNotInteger(text);
  unsigned long long value = 0;
  if (hex) {
    for (; i < n; ++i) {
      const int digit = HexDigit(text[i]);
      if (digit < 0) ThrowNotInteger(text);
      value = value * 16 + static_cast<unsigned>(digit);
      if (value > 0xFFFFFFFFull) ThrowNotInteger(text);
    }
    // Hexadecimal text gives the 32-bit pattern: "$FFFFFFFF" is -1, "-$10" is -16.
    const auto bits = static_cast<uint32_t>(value);
    const uint32_t result = negative ? 0u - bits : bits;
    return static_cast<int>(result);
  }
  const unsigned long long limit = negative ? 2147483648ull : 2147483647ull;
  for (; i < n; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') ThrowNotInteger(text);
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > limit) ThrowNotInteger(text);
  }
  return negative ? static_cast<int>(-static_cast<long long>(value)) : static_cast<int>(value);
}

double StrToFloat(const std::string& text) {
  const size_t n = text.size();
  size_t i = 0;
  while (i < n && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t numberStart = i;
  size_t intDigits = 0;
  size_t fracDigits = 0;
  while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++intDigits;
  if (i < n && text[i] == '.') {
    ++i;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++fracDigits;
  }
  if (intDigits + fracDigits == 0) ThrowNotFloat(text);
  const size_t mantissaEnd = i;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < n && text[i] >= '0' && text[i] <= '9') ++i, ++expDigits;
    if (expDigits == 0) ThrowNotFloat(text);
  }
  if (i != n) ThrowNotFloat(text);

  double value = 0.0;
  const char* first = text.data() + numberStart;
  const char* last = text.data() + n;
  const auto conv = std::from_chars(first, last, value, std::chars_format::general);
  if (conv.ec == std::errc::result_out_of_range) {
    // Too small underflows to zero; too large does not fit a double. The decimal
    // exponent of the first significant digit tells the two apart.
    long long position = static_cast<long long>(intDigits);
    bool significant = false;
    for (size_t k = numberStart; k < mantissaEnd; ++k) {
      if (text[k] == '.') continue;
      if (text[k] != '0') {
        significant = true;
        break;
      }
      --position;
    }
    long long exp10 = 0;
    if (mantissaEnd < n) {
      size_t e = mantissaEnd + 1;
      bool expNegative = false;
      if (text[e] == '+' || text[e] == '-') expNegative = text[e++] == '-';
      for (; e < n && exp10 < 100000; ++e) exp10 = exp10 * 10 + (text[e] - '0');
      if (expNegative) exp10 = -exp10;
    }
    if (significant && position + exp10 > 0) ThrowNotFloat(text);
    value = 0.0;
  } else if (conv.ec != std::errc() || conv.ptr != last) {
    ThrowNotFloat(text);
  }
  return negative ? -value : value;
}

std::string FloatToStrF(double value, int precision, int digits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (precision < 1) precision = 1;
  if (precision > 18) precision = 18;
  if (digits < 0) digits = 0;
  if (digits > 18) digits = 18;

  const bool negative = std::signbit(value);
  TDecimal d = ExactDecimal(value);
  // One rounding of the exact digits: to the precision, or to the decimals shown when
  // they leave fewer significant digits. A carry may add an integer digit (9.996 -> 10.00).
  if (d.exponent <= precision) RoundDigits(d, std::min(precision, d.exponent + digits));
  else RoundDigits(d, precision);

  std::string out;
  if (d.exponent > precision) {
    // Too many integer digits for the precision: d.dddE+x with every significant digit.
    std::string mantissa = d.digits;
    mantissa.resize(static_cast<size_t>(precision), '0');
    if (negative) out.push_back('-');
    out.push_back(mantissa[0]);
    if (precision > 1) {
      out.push_back(DecimalSeparator());
      out.append(mantissa, 1, std::string::npos);
    }
    const int exp10 = d.exponent - 1;
    out.push_back('E');
    out.push_back(exp10 < 0 ? '-' : '+');
    out += std::to_string(exp10 < 0 ? -exp10 : exp10);
    return out;
  }

  // A value that rounds to nothing is written without a sign.
  if (negative && !d.digits.empty()) out.push_back('-');
  if (d.exponent <= 0) {
    out.push_back('0');
  } else {
    for (int k = 0; k < d.exponent; ++k)
      out.push_back(k < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(k)] : '0');
  }
  if (digits > 0) {
    out.push_back(DecimalSeparator());
    for (int k = 0; k < digits; ++k) {
      const int index = d.exponent + k;
      out.push_back(index >= 0 && index < static_cast<int>(d.digits.size())
                        ? d.digits[static_cast<size_t>(index)]
                        : '0');
    }
  }
  return out;
}

std::string FormatIntPrintf(int value, int width, bool zeroPad) {
  char buffer[16];
  const auto conv = std::to_chars(buffer, buffer + sizeof buffer, value);
  return PadAndCut(std::string(buffer, conv.ptr), width, zeroPad, value < 0);
}

std::string FormatFloatPrintf(double value, int width, int decimals) {
  if (decimals < 0) decimals = 0;
  if (decimals > 30) decimals = 30;
  std::string text;
  if (std::isnan(value)) {
    text = std::signbit(value) ? "-nan" : "nan";
  } else if (std::isinf(value)) {
    text = value < 0 ? "-inf" : "inf";
  } else {
    char buffer[400];
    const auto conv =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    text.assign(buffer, conv.ptr);
    const size_t point = text.find('.');
    if (point != std::string::npos) text[point] = DecimalSeparator();
  }
  return PadAndCut(std::move(text), width, false, false);
}

int TruncToInt(double value) {
  if (std::isnan(value)) return -2147483647 - 1;
  const double t = std::trunc(value);
  if (t < -2147483648.0 || t > 2147483647.0) return -2147483647 - 1;
  return static_cast<int>(t);
}
