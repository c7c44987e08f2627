#pragma once
// Key tests and value cuts of the country, group and route readers.
// The mission editor writes one key per line and ends every line of a table with a comma,
// a quoted value with its closing quote before it; the cuts rely on that layout and do
// not look at the characters they drop.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/analysis_state.h"

// True when no occurrence of key (not empty) begins before the 0-based position at.
bool NoKeyBefore(std::string_view line, std::string_view key, size_t at);

// True when key occurs in line and its first occurrence begins at column (1-based).
// Asked of nearly every line of the mission, mostly of lines that hold another key there:
// the text at the column is compared first, byte by byte, as it differs within a few
// bytes; only a match looks at the text in front of the column.
inline bool KeyAtColumn(std::string_view line, std::string_view key, int column) {
  if (key.empty() || column < 1) return false;
  const size_t at = static_cast<size_t>(column) - 1;
  if (at >= line.size() || line.size() - at < key.size()) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    if (line[at + i] != key[i]) return false;
  }
  return NoKeyBefore(line, key, at);
}

// The value after key, which begins at pos (1-based) in line: a quoted value loses the
// line's last two characters (closing quote and comma), a plain value its last one.
std::string QuotedValueAt(std::string_view line, int pos, std::string_view key);
std::string PlainValueAt(std::string_view line, int pos, std::string_view key);

// The same cuts after the first occurrence of key anywhere in line.
std::string QuotedValueOf(std::string_view line, std::string_view key);
std::string PlainValueOf(std::string_view line, std::string_view key);

// The 1-based number of the current line, as the log lines print it.
std::string CurrentLineNumber(const TAnalysisState& st);
