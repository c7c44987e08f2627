#include "scanner/block_keys.h"

#include "model/line_scanner.h"
#include "platform/text.h"

bool KeyAtColumn(std::string_view line, std::string_view key, int column) {
  return LineContains(key, line) && Pos(key, line) == column;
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
