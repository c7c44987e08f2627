#include "report/farp_tacan_rows.h"

#include "platform/text.h"

std::string FarpDetailCells(const TMissionUnit& unit, const TMissionGroup& group) {
  return unit.GetName() + ";;;;" + MhzText(group.GetFrequency()) + ";;;;";
}

std::string TacanDetailCells(const TMissionUnit& unit, const TMissionGroup& group,
                             bool fullRow) {
  if (!fullRow) return unit.GetName() + ";;;;;;;;";
  std::string cells = unit.GetName() + ";..;..;..;..;";
  if (group.GetBeaconChannel() >= 1)
    cells += group.GetBeaconCallsign() + " - " + IntToStr(group.GetBeaconChannel()) +
             group.GetBeaconMode();
  return cells + ";;;";
}

void WriteFarpRows(TOverviewBlock& block, const TMissionGroup& group) {
  block.StartEndCells = ";;;;;;";
  const int m = group.UnitCount();
  for (int u = 1; u <= m; ++u) {
    const TMissionUnit unit = group.GetUnit(u);
    if (!unit.GetIsFarp()) continue;
    // A FARP row looks the same in both shapes; only the walk's country and group cells
    // differ.
    block.UnitCells = PlainUnitCells(unit, u, m);
    block.DetailCells = FarpDetailCells(unit, group);
    block.RowStep();
  }
}

void WriteTacanRows(TOverviewBlock& block, const TMissionGroup& group) {
  block.StartEndCells = ";;;;;;";
  const int m = group.UnitCount();
  for (int u = 1; u <= m; ++u) {
    const TMissionUnit unit = group.GetUnit(u);
    if (!unit.GetIsTacan()) continue;
    // The shape follows the unit's place in the group, not whether a row of the group
    // was written before.
    const bool fullRow = block.IsFullRow(u);
    block.UnitCells = PlainUnitCells(unit, u, m);
    block.DetailCells = TacanDetailCells(unit, group, fullRow);
    block.RowStep();
  }
}
