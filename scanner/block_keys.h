#pragma once
// Key tests and value cuts of the country, group and route readers.
// The mission editor writes one key per line and ends every line of a table with a comma,
// a quoted value with its closing quote before it; the cuts rely on that layout and do
// not look at the characters they drop.
#include <string>
#include <string_view>

#include "model/analysis_state.h"

// True when key occurs in line and its first occurrence begins at column (1-based).
bool KeyAtColumn(std::string_view line, std::string_view key, int column);

// The value after key, which begins at pos (1-based) in line: a quoted value loses the
// line's last two characters (closing quote and comma), a plain value its last one.
std::string QuotedValueAt(std::string_view line, int pos, std::string_view key);
std::string PlainValueAt(std::string_view line, int pos, std::string_view key);

// The same cuts after the first occurrence of key anywhere in line.
std::string QuotedValueOf(std::string_view line, std::string_view key);
std::string PlainValueOf(std::string_view line, std::string_view key);

// The 1-based number of the current line, as the log lines print it.
std::string CurrentLineNumber(const TAnalysisState& st);
