#pragma once
// Number conversion and formatting. Texts read from mission and airbase files always use
// "." as the decimal point; numbers shown to the user use the user's decimal separator.
// Nothing here reads or changes the C library's global locale.
#include <string>

// The user's decimal separator: taken once from the environment (LC_ALL, LC_NUMERIC,
// LANG, in that order of precedence) the first time it is asked for; "." when the
// environment names no locale or one that cannot be loaded. Tests set it directly.
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// Re-reads the separator from the environment (what the first call does).
void ResetDecimalSeparatorFromEnvironment();

// Text to 32-bit integer: leading blanks (spaces, not tabs), an optional sign, then
// decimal digits within the 32-bit range, or hexadecimal digits (either case, value
// fitting in 32 bits) after "$", "x", "X", "0x" or "0X". Anything else - empty text, a
// trailing blank, a decimal point, a stray letter, a value out of range - throws
// EConvertError.
int StrToInt(const std::string& text);
// Text to double with "." as the decimal point: leading blanks, optional sign, digits
// with an optional fraction and an optional exponent. Anything else (empty text, a
// trailing blank, a decimal comma, inf/nan words, hex floats) throws EConvertError.
double StrToFloat(const std::string& text);

// Fixed notation rounded to at most precision significant digits (1 to 18), always with
// digits decimals (0 to 18; zeros fill in past the significant digits: 1.23456 with
// precision 3 and 4 digits gives "1.2300"), the user's decimal separator, a leading minus
// for negative values and no thousands separator. A value that rounds to zero has no
// minus ("0", not "-0"). When the integer part has more digits than precision, exponent
// notation is written instead: every significant digit, "E", the exponent's sign and its
// digits (123456 with precision 3 gives "1.23E+5"). Halves round away from zero on the
// value's exact decimal expansion (124.125 with 2 digits gives "124.13"; 2.675, stored as
// 2.67499999..., gives "2.67"). NaN and infinities give "NAN", "INF" and "-INF".
std::string FloatToStrF(double value, int precision, int digits);

// printf-style formatting into a buffer of 20 characters (at most 19 come back, a longer
// text is cut): "%<width>d", or "%0<width>d" with zero padding; a negative width
// left-aligns with blanks as printf's "-" flag does.
std::string FormatIntPrintf(int value, int width, bool zeroPad);
// "%<width>.<decimals>f" (ties round to even on the exact value, as printf does), with the
// user's decimal separator in place of "."; a negative width left-aligns.
std::string FormatFloatPrintf(double value, int width, int decimals);

// Double to 32-bit integer, truncating toward zero; NaN or a value outside the 32-bit
// range gives -2147483648.
int TruncToInt(double value);
