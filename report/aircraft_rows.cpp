/*
 * Builds the cells of airplane and helicopter rows and hands each row to TOverviewBlock. For each
 * unit, WriteAircraftRows picks the start/end cells, replacing the TBD or AIR placeholders of the
 * group's cells with the airbase nearest that unit's position. It then sets the unit and detail
 * cells and calls RowStep, which writes the row and advances the counter.
 */
#include "report/aircraft_rows.h"

#include "platform/text.h"
#include "report/start_end_cells.h"

std::string ParkingText(const std::string& parkingId) {
  return parkingId.empty() ? "-" : "'" + parkingId + "'";
}

std::string AircraftUnitCells(const TMissionUnit& unit, int u, int m, bool fullRow) {
  const std::string nvg = unit.GetHasNvg() ? "NVG" : "";
  return UnitPositionCell(u, m) + IntToStr(unit.GetUnitId()) + ";" +
         (fullRow ? unit.GetType() : "") + ";" + nvg + ";" + ParkingText(unit.GetParkingId()) +
         ";";
}

std::string AirplaneBeaconCells(const TMissionGroup& group) {
  // With no channel, three empty cells keep the row's column count the same as with a beacon.
  if (group.GetBeaconChannel() < 1) return ";;;";
  return group.GetBeaconCallsign() + " - " + IntToStr(group.GetBeaconChannel()) +
         group.GetBeaconMode() + ";;;";
}

std::string AircraftDetailCells(const TMissionUnit& unit, const TMissionGroup& group,
                                bool airplane) {
  std::string cells = unit.GetName() + ";" + unit.GetLivery() + ";" + unit.GetCallsign() + ";" +
                      unit.GetSkill() + ";" + MhzText(group.GetFrequency()) + ";";
  // A helicopter's beacon settings never reach the overview: its row ends at COM.
  if (airplane) cells += AirplaneBeaconCells(group);
  return cells;
}

void WriteAircraftRows(TOverviewBlock& block, const TAirbaseCatalogue& ab,
                       const TMissionGroup& group, bool airplane) {
  // Every unit's patch starts from the group's own cells, never from the previous
  // unit's airbase.
  const std::string base = BuildStartEndCells(block.St, group);
  block.StartEndCells = base;
  const int m = group.UnitCount();
  for (int u = 1; u <= m; ++u) {
    const TMissionUnit unit = group.GetUnit(u);
    const TMapPosition position = unit.GetPosition();
    // The start type comes from the group's first route point, so it is the same for every unit of
    // the group.
    const int firstStart = group.GetRoutePoint(1).GetStartType();

    // Both replacements work on base, so when both conditions hold, the AIR one is the text that
    // is kept.
    if (Pos("TBD", block.StartEndCells) > 0 || firstStart == stGround ||
        firstStart == stGroundHot)
      block.StartEndCells = ReplaceTbdWithAirbase(base, NearestAirbaseName(ab, position));
    if (Pos("AIR", block.StartEndCells) > 0 || firstStart == stAirborne)
      block.StartEndCells = ReplaceAirWithAirbase(base, NearestAirbaseName(ab, position));

    const bool fullRow = block.IsFullRow(u);
    // A reduced row blanks all six start/end cells, whatever airbase was found above.
    if (!fullRow) block.StartEndCells = ";;;;;;";
    block.UnitCells = AircraftUnitCells(unit, u, m, fullRow);
    block.DetailCells = AircraftDetailCells(unit, group, airplane);
    block.RowStep();
  }
}
