#include <string>

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kSortieKey = "[\"sortie\"] = ";
const std::string kStartTimeKey = "[\"start_time\"] = ";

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
  // Stops on the last line without examining it, so it never steps past the end.
  while (st.CurrentLineIndex < st.MissionLines.Count() - 1) {
    if (LineContains(kSortieKey, st.CurrentLine)) {
      texts.sortie = ReadSortieText(st);
    } else if (LineContains(kStartTimeKey, st.CurrentLine)) {
      texts.startTime = ReadStartTimeText(st);
    }
    st.CurrentLine = NextLine(st);
  }
}
