#include "scanner/group_entries.h"

#include <string>
#include <utility>

#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "scanner/aircraft_group_reader.h"
#include "scanner/block_keys.h"
#include "scanner/group_readers.h"

namespace {

const std::string kGroupEnd = "}, -- end of [\"group\"]";

// The category's running unit count, as the log line after each group shows it.
std::string UnitCountLine(const TMissionCountry& country, int category) {
  switch (category) {
    case catPlane: return "Number of airplanes = " + IntToStr(country.PlaneUnitCount());
    case catHelicopter: return "Number of helicopters = " + IntToStr(country.HelicopterUnitCount());
    case catShip: return "Number of ships = " + IntToStr(country.ShipUnitCount());
    case catVehicle: return "Number of vehicles = " + IntToStr(country.VehicleUnitCount());
    case catStatic: return "Number of statics = " + IntToStr(country.StaticUnitCount());
    default: return "";
  }
}

}  // namespace

TMissionCountry ReadGroupEntries(TAnalysisState& st, TAirbaseCatalogue& ab, int category,
                                 TMissionCountry country) {
  int ordinal = 0;
  int entryColumn = 0;
  int c = 0;
  std::string numberText = "0";

  while (!LineContains(kGroupEnd, st.CurrentLine)) {
    // The editor writes the first entry two lines below the table key: "{" sits between.
    if (ordinal == 0) {
      st.CurrentLine = NextLine(st);
      st.CurrentLine = NextLine(st);
      if (LineContains("[", st.CurrentLine)) {
        entryColumn = Pos("[", st.CurrentLine);
        c = entryColumn - 1;
      }
    }

    // Lines inside an entry have their first "[" further right, and so has the entry's
    // closing line (behind "}, -- end of ").
    if (LineContains("[", st.CurrentLine) && Pos("[", st.CurrentLine) == c + 1) {
      ++ordinal;
      // "[N] = ": the number stands between the "[" and the line's last four characters.
      const int length = static_cast<int>(st.CurrentLine.size());
      numberText = Copy(st.CurrentLine, c + 2, length - c - 1 - 4);
      if (st.LogEnabled) Log(st, "New 'group': Cat = " + CategoryName(category) + ", count = " + IntToStr(ordinal) +
                                     ", index [" + numberText + "]" + ", @line " + CurrentLineNumber(st));
      const int number = StrToInt(numberText);
      const std::string entryEnd = "}, -- end of [" + numberText + "]";

      TMissionGroup group;
      bool read = true;
      switch (category) {
        case catPlane:
        case catHelicopter: group = ReadAircraftGroup(st, ab, entryEnd, entryColumn, category); break;
        case catShip: group = ReadShipGroup(st, ab, entryEnd, entryColumn, category); break;
        case catVehicle: group = ReadVehicleGroup(st, ab, entryEnd, entryColumn, category); break;
        case catStatic: group = ReadStaticGroup(st, ab, entryEnd, entryColumn, category); break;
        default: read = false; break;
      }
      if (read) {
        group.SetIndex(number);
        country.AddGroup(std::move(group), category);
        if (st.LogEnabled) Log(st, UnitCountLine(country, category));
      } else {
        LogAlways(st, "*** ERROR ***");
      }
    }
    st.CurrentLine = NextLine(st);
  }

  if (st.LogEnabled) Log(st, "'end-of-group' at line " + CurrentLineNumber(st));
  return country;
}
