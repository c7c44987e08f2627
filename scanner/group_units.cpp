#include "scanner/group_units.h"

#include <utility>

#include "model/line_scanner.h"
#include "platform/text.h"
#include "scanner/block_keys.h"
#include "scanner/unit_readers.h"

namespace {

// How the log names a unit of the category when its entry is found.
std::string UnitNoun(int category) {
  switch (category) {
    case catShip: return "ship";
    case catStatic: return "static unit";
    case catVehicle: return "vehicle unit";
    default: return "unit";
  }
}

}  // namespace

TMissionGroup ReadGroupUnits(TAnalysisState& st, TAirbaseCatalogue& ab,
                             const std::string& unitsEndMarker, int tableColumn,
                             TMissionGroup& workingGroup, int category) {
  TMissionGroup result;
  int ordinal = 0;
  std::string indent;
  std::string entryMark;  // the indent and the entry's "["
  int c = 0;

  // Only the closing line in the table's own column ends it.
  while (!KeyAtColumn(st.CurrentLine, unitsEndMarker, tableColumn)) {
    // The first entry stands two lines below the units key, behind the table's "{".
    if (indent.empty()) {
      st.CurrentLine = NextLine(st);
      st.CurrentLine = NextLine(st);
      const int p = Pos("[", st.CurrentLine);
      indent = Copy(st.CurrentLine, 1, p - 1);
      c = static_cast<int>(indent.size());
      entryMark = indent + "[";
    }

    if (LineContains(entryMark, st.CurrentLine) && Pos("[", st.CurrentLine) == c + 1) {
      ++ordinal;
      const int unitColumn = Pos("[", st.CurrentLine);
      // The marker carries the ordinal, not the number written in the entry line: the
      // editor numbers units from 1 without gaps.
      const std::string unitEnd = "}, -- end of [" + IntToStr(ordinal) + "]";
      if (st.LogEnabled) {
        Log(st, UnitNoun(category) + " [" + IntToStr(ordinal) + "] found at line " + CurrentLineNumber(st));
      }

      TMissionUnit unit;
      switch (category) {
        case catShip: unit = ReadShipUnit(st, ab, ordinal, unitEnd, unitColumn, workingGroup); break;
        case catStatic: unit = ReadStaticUnit(st, ab, ordinal, unitEnd, unitColumn, workingGroup); break;
        case catVehicle: unit = ReadVehicleUnit(st, ab, ordinal, unitEnd, unitColumn, workingGroup); break;
        default: unit = ReadAircraftUnit(st, ab, ordinal, unitEnd, unitColumn, workingGroup); break;
      }

      // A FARP's heliport frequency reaches the group through the working group.
      if (category == catStatic && workingGroup.GetFrequency() > 1.0) {
        result.SetFrequency(workingGroup.GetFrequency());
      }
      unit.SetCategory(category);
      // A group keeps four units; the rest are read and dropped.
      result.AddUnit(std::move(unit));
    }
    st.CurrentLine = NextLine(st);
  }
  return result;
}
