/*
 * Builds ship rows, one for every unit of the group. A full row carries the callsign, TACAN, ICLS
 * and heading cells. A reduced row leaves the callsign and the last three cells empty but keeps
 * the same eight detail columns.
 */
#include "report/ship_rows.h"

#include "platform/numbers.h"
#include "platform/text.h"

namespace {

const char* const kDegreeSign = "\xC2\xB0";  // U+00B0 in UTF-8

}  // namespace

std::string ShipDetailCells(const TMissionUnit& unit, const TMissionGroup& group, bool fullRow) {
  const std::string frequency = MhzText(unit.GetFrequency());
  // The heading is written with no decimals.
  const std::string heading = FloatToStrF(unit.GetHeading(), 7, 0);
  if (!fullRow)
    return unit.GetName() + ";" + unit.GetLivery() + ";;" + unit.GetSkill() + ";" + frequency +
           ";;;;";
  // The TACAN cell is written whatever the channel, so a ship without a beacon shows " - 0".
  return unit.GetName() + ";" + unit.GetLivery() + ";" + unit.GetCallsign() + ";" +
         unit.GetSkill() + ";" + frequency + ";" + group.GetBeaconName() + " - " +
         IntToStr(group.GetBeaconChannel()) + group.GetBeaconMode() + ";" +
         group.GetIclsName() + " - " + IntToStr(group.GetIclsChannel()) + ";" + heading + " " +
         kDegreeSign + ";";
}

void WriteShipRows(TOverviewBlock& block, const TMissionGroup& group) {
  // Ships have no airfields, so all six start/end cells stay empty for every row of the group.
  block.StartEndCells = ";;;;;;";
  const int m = group.UnitCount();
  for (int u = 1; u <= m; ++u) {
    const TMissionUnit unit = group.GetUnit(u);
    const bool fullRow = block.IsFullRow(u);
    block.UnitCells = PlainUnitCells(unit, u, m);
    block.DetailCells = ShipDetailCells(unit, group, fullRow);
    block.RowStep();
  }
}
