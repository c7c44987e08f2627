#include <optional>
#include <string>

#include "model/dictionary.h"
#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kYearKey = "[\"Year\"] = ";
const std::string kMonthKey = "[\"Month\"] = ";
const std::string kDayKey = "[\"Day\"] = ";
const std::string kDateEnd = "-- end of [\"date\"]";

// The editor writes whole numbers; a fraction is cut toward zero.
int LineNumberValue(const TAnalysisState& st, const std::string& key) {
  return TruncToInt(GetLineFloatValue(st, key));
}

}  // namespace

std::string MissionDateText(const TAnalysisState& st, int day, std::optional<int> month,
                            std::optional<int> year) {
  // A month the table does not hold must not pick a name.
  const std::string monthName =
      (month && *month >= 1 && *month <= 12) ? st.MonthNames[*month] : std::string("???");
  return FormatInt(day, 2, true) + "-" + monthName + "-" + IntToStr(year.value_or(0));
}

std::string ReadMissionDate(TAnalysisState& st) {
  int day = 0;
  std::optional<int> month;
  std::optional<int> year;
  // The block's own key line is never read for values; its end line is.
  while (!LineContains(kDateEnd, st.CurrentLine)) {
    st.CurrentLine = NextLine(st);
    if (LineContains(kYearKey, st.CurrentLine)) year = LineNumberValue(st, kYearKey);
    if (LineContains(kMonthKey, st.CurrentLine)) month = LineNumberValue(st, kMonthKey);
    if (LineContains(kDayKey, st.CurrentLine)) day = LineNumberValue(st, kDayKey);
  }
  return MissionDateText(st, day, month, year);
}

void ReadDescription(TAnalysisState& st, const std::string& key, TDescrMemo memo) {
  const std::string dictKey = GetLineStringValue(st, key);
  LookupDictDescription(st, "[\"" + dictKey + "\"] = \"", memo);
}
