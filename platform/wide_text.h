#pragma once
// Conversion between UTF-8 byte strings and UTF-16 texts (the version block's strings).
#include <string>
#include <string_view>

// Appends one code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);
// Invalid UTF-8 bytes become U+FFFD.
std::u16string Utf8ToWide(std::string_view text);
// Unpaired surrogates become U+FFFD.
std::string WideToUtf8(std::u16string_view text);
