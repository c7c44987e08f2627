#include "model/dictionary.h"

#include "model/line_scanner.h"
#include "platform/text.h"

namespace {

// The first dictionary line that holds the pattern: its index, or -1. Of two entry lines
// with the same key the earlier one wins.
int FindEntryLine(TAnalysisState& st, const std::string& pattern, int& position) {
  const TDictEntryPlace place = st.DictionaryIndex.Find(st.DictionaryLines, pattern);
  if (place.line >= 0) position = place.position;
  return place.line;
}

// The one-line text of an entry: after the pattern, less the line's last two characters.
std::string CutOneLineText(std::string_view line, int p, const std::string& pattern) {
  const int length = static_cast<int>(line.size());
  const int k = static_cast<int>(pattern.size());
  return Copy(line, p + k, length - p - k - 1);
}

// True when the text closes at the end of this part of a line: it ends in `",` and the
// quote is a real one, not an escaped quote inside the text (an even number of
// backslashes stands before it). A text may well quote a word and follow it with a
// comma, or end a line with `",\`; neither closes it.
bool ClosesText(std::string_view part) {
  const size_t n = part.size();
  if (n < 2 || part[n - 2] != '"' || part[n - 1] != ',') return false;
  size_t backslashes = 0;
  while (backslashes < n - 2 && part[n - 3 - backslashes] == '\\') ++backslashes;
  return backslashes % 2 == 0;
}

void AddDescriptionLine(TAnalysisState& st, TDescrMemo memo, const std::string& line) {
  st.Host->AddMemoLine(memo, line);
  if (st.TraceEnabled) Log(st, "descr = '" + line + "'");
}

// Adds one line of a text (the entry line's text part, or a continuation line) and tells
// whether the text goes on. A line of `",` alone closes the text and adds nothing; any
// other closing line loses its `",`; a line that goes on loses its backslash.
bool AddTextPart(TAnalysisState& st, TDescrMemo memo, std::string_view part) {
  const int length = static_cast<int>(part.size());
  if (part == "\",") return false;
  if (ClosesText(part)) {
    AddDescriptionLine(st, memo, Copy(part, 1, length - 2));
    return false;
  }
  AddDescriptionLine(st, memo, Copy(part, 1, length - 1));
  return true;
}

}  // namespace

std::string LookupDictKey(TAnalysisState& st, const std::string& key) {
  if (st.LogEnabled) Log(st, "strDictKey = '" + key + "'");
  std::string result = "dunnow";
  const std::string pattern = "[\"" + key + "\"] = \"";
  int p = 0;
  const int index = FindEntryLine(st, pattern, p);
  if (index >= 0) {
    result = "~ " + CutOneLineText(st.DictionaryLines.Get(index), p, pattern);
    if (st.LogEnabled) Log(st, "strReturn = '" + result + "'");
  }
  return result;
}

std::string LookupDictText(TAnalysisState& st, const std::string& pattern) {
  if (st.TraceEnabled) {
    if (st.LogEnabled) Log(st, "strDescr = '" + pattern + "'");
    Log(st, "");
  }
  std::string result = "--";
  int p = 0;
  const int index = FindEntryLine(st, pattern, p);
  if (index >= 0) {
    result = CutOneLineText(st.DictionaryLines.Get(index), p, pattern);
    if (st.TraceEnabled) Log(st, "descr = '" + result + "'");
  }
  return result;
}

void LookupDictDescription(TAnalysisState& st, const std::string& pattern, TDescrMemo memo) {
  if (st.TraceEnabled) {
    if (st.LogEnabled) Log(st, "strDescr = '" + pattern + "'");
    Log(st, "");
  }
  int p = 0;
  int index = FindEntryLine(st, pattern, p);
  if (index >= 0) {
    const std::string_view entry = st.DictionaryLines.Get(index);
    const std::string text = Copy(entry, p + static_cast<int>(pattern.size()),
                                  static_cast<int>(entry.size()));
    // An empty text: nothing to show and nothing more to trace.
    if (text == "\",") return;
    bool goesOn = AddTextPart(st, memo, text);
    while (goesOn && index + 1 < st.DictionaryLines.Count()) {
      ++index;
      goesOn = AddTextPart(st, memo, st.DictionaryLines.Get(index));
    }
  }
  if (st.TraceEnabled) Log(st, "");
}
