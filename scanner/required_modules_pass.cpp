#include <string>
#include <string_view>

#include "model/line_scanner.h"
#include "platform/text.h"
#include "scanner/mission_passes.h"

namespace {

const std::string kModulesKey = "[\"requiredModules\"] =";
const std::string kNoModules = "[\"requiredModules\"] = {},";
const std::string kModulesEnd = "}, -- end of [\"requiredModules\"]";

void Advance(TAnalysisState& st) { st.CurrentLine = NextLine(st); }

// A module line is `["<name>"] = "<name>",`: the name is the quoted value.
void TakeModuleLine(TAnalysisState& st, TStringList& requiredModules) {
  const std::string t = TrimLeftCopy(st.CurrentLine);
  const int length = static_cast<int>(t.size());
  if (Pos("[\"", t) != 1) return;
  const int p = Pos(" = \"", t);
  if (p <= 0) return;
  const std::string name = Copy(t, p + 4, length - p - 5);
  Log(st, "Required Mod: '" + name + "' on line " + IntToStr(st.CurrentLineIndex + 1));
  requiredModules.Add(name);
}

// Steps on (the current line tested first) to the line holding the modules key. Missions
// without the block are read to their end, so the lines are tested where they stand and
// only the line reached becomes CurrentLine; past the last line the list's index error
// leaves with CurrentLine on that last line, as stepping line by line does.
void FindModulesLine(TAnalysisState& st) {
  const int start = st.CurrentLineIndex;
  const int lastLine = st.MissionLines.Count() - 1;
  std::string_view line = st.CurrentLine;
  bool found = LineContains(kModulesKey, line);
  while (!found && st.CurrentLineIndex < lastLine) {
    line = NextLine(st);
    found = LineContains(kModulesKey, line);
  }
  if (st.CurrentLineIndex != start) st.CurrentLine = line;
  if (!found) Advance(st);
}

}  // namespace

void ReadRequiredModules(TAnalysisState& st, TStringList& requiredModules) {
  try {
    FindModulesLine(st);
    if (LineContains(kNoModules, st.CurrentLine)) {
      Log(st, "No 'Mods' found!");
      Advance(st);
    } else {
      while (!LineContains(kModulesEnd, st.CurrentLine)) {
        TakeModuleLine(st, requiredModules);
        Advance(st);
      }
    }
  } catch (...) {
    // Older missions have no such block; the settings are then searched from the top.
    // CurrentLine keeps the line it held, so that line is examined first.
    Log(st, "'requiredModules' not found! Too old mission file?!");
    st.CurrentLineIndex = 0;
  }
  Log(st, "");
}
