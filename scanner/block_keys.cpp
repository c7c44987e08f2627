#include "scanner/block_keys.h"

#include "model/line_scanner.h"
#include "platform/text.h"

bool KeyAtColumn(const std::string& line, const std::string& key, int column) {
  return LineContains(key, line) && Pos(key, line) == column;
}

std::string QuotedValueAt(const std::string& line, int pos, const std::string& key) {
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(line.size());
  return Copy(line, pos + k, length - pos - k - 1);
}

std::string PlainValueAt(const std::string& line, int pos, const std::string& key) {
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(line.size());
  return Copy(line, pos + k, length - pos - k);
}

std::string QuotedValueOf(const std::string& line, const std::string& key) {
  return QuotedValueAt(line, Pos(key, line), key);
}

std::string PlainValueOf(const std::string& line, const std::string& key) {
  return PlainValueAt(line, Pos(key, line), key);
}

std::string CurrentLineNumber(const TAnalysisState& st) {
  return IntToStr(st.CurrentLineIndex + 1);
}
