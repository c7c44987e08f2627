#include "scanner/block_keys.h"

#include "model/line_scanner.h"
#include "platform/text.h"

// Asked of nearly every line of the mission, so it looks at the column first and then only
// at the text in front of it, where an earlier occurrence would have to begin.
bool KeyAtColumn(std::string_view line, std::string_view key, int column) {
  if (key.empty() || column < 1) return false;
  const size_t at = static_cast<size_t>(column) - 1;
  if (at >= line.size() || line.compare(at, key.size(), key) != 0) return false;
  return line.substr(0, at + key.size() - 1).find(key) == std::string_view::npos;
}

std::string QuotedValueAt(std::string_view line, int pos, std::string_view key) {
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(line.size());
  return Copy(line, pos + k, length - pos - k - 1);
}

std::string PlainValueAt(std::string_view line, int pos, std::string_view key) {
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(line.size());
  return Copy(line, pos + k, length - pos - k);
}

std::string QuotedValueOf(std::string_view line, std::string_view key) {
  return QuotedValueAt(line, Pos(key, line), key);
}

std::string PlainValueOf(std::string_view line, std::string_view key) {
  return PlainValueAt(line, Pos(key, line), key);
}

std::string CurrentLineNumber(const TAnalysisState& st) {
  return IntToStr(st.CurrentLineIndex + 1);
}
