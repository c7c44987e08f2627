#include <string>
#include <string_view>

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kSortieKey = "[\"sortie\"] = ";
const std::string kStartTimeKey = "[\"start_time\"] = ";
const std::string kKeysStart = "[\"s";

}  // namespace

std::string StartTimeText(double seconds) {
  const int t = TruncToInt(seconds);
  const int hours = t / 3600;
  const int rest = t - hours * 3600;
  const int minutes = rest / 60;
  const int secs = rest - minutes * 60;
  return FormatInt(hours, 2, true) + ":" + FormatInt(minutes, 2, true) + ":" +
         FormatInt(secs, 2, true);
}

std::string ReadSortieText(TAnalysisState& st) {
  const std::string key = GetLineStringValue(st, kSortieKey);
  return LookupDictText(st, "[\"" + key + "\"] = \"");
}

std::string ReadStartTimeText(const TAnalysisState& st) {
  return StartTimeText(GetLineFloatValue(st, kStartTimeKey));
}

void ReadSortieAndStartTime(TAnalysisState& st, TMissionTexts& texts) {
  // Stops on the last line without examining it, so it never steps past the end. The
  // lines are tested where they stand; one holding a value becomes CurrentLine, which the
  // value cuts read, and so does the last line.
  const int start = st.CurrentLineIndex;
  const int lastLine = st.MissionLines.Count() - 1;
  std::string_view line = st.CurrentLine;
  while (st.CurrentLineIndex < lastLine) {
    // Both keys begin with kKeysStart: a line without it holds neither.
    if (LineContains(kKeysStart, line)) {
      const bool sortie = LineContains(kSortieKey, line);
      if (sortie || LineContains(kStartTimeKey, line)) {
        if (st.CurrentLineIndex != start) st.CurrentLine = line;
        if (sortie) {
          texts.sortie = ReadSortieText(st);
        } else {
          texts.startTime = ReadStartTimeText(st);
        }
      }
    }
    line = NextLine(st);
  }
  if (st.CurrentLineIndex != start) st.CurrentLine = line;
}
