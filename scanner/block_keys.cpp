/*
 * Implements the header's key tests and value cuts; the cuts take 1-based positions as Pos returns
 * them.
 */
#include "scanner/block_keys.h"

#include "model/line_scanner.h"
#include "platform/text.h"

// In front of a key there are mostly only blanks, so the key's first byte is looked for first.
bool NoKeyBefore(std::string_view line, std::string_view key, size_t at) {
  if (line.substr(0, at).find(key.front()) == std::string_view::npos) return true;
  // Any occurrence beginning before at ends before at + key.size() - 1, so this prefix finds it,
  // but not one beginning at at.
  return line.substr(0, at + key.size() - 1).find(key) == std::string_view::npos;
}

std::string QuotedValueAt(std::string_view line, int pos, std::string_view key) {
  const int k = static_cast<int>(key.size());
  const int length = static_cast<int>(line.size());
  // For the 12-byte key ["name"] = " at pos 1 in the 17-byte line ["name"] = "Foo", the cut starts
  // at 13 and takes 17 - 1 - 12 - 1 = 3 bytes: Foo.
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
