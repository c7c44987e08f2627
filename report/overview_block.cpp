/*
 * Assembles each CSV row from five text pieces. StartCountry and StartGroup set the leading cells,
 * the row writers set the rest, and RowStep appends the row and prepares the leading cells of the
 * next one. With show-all unchecked, the country and group names therefore appear only on the
 * first row after StartCountry or StartGroup.
 */
#include "report/overview_block.h"

#include "model/line_scanner.h"
#include "platform/numbers.h"
#include "platform/text.h"

void TOverviewBlock::StartCountry(const std::string& countryName) {
  countryName_ = countryName;
  // RowCounter here is the number the next row will be written with.
  CountryCells = IntToStr(RowCounter) + ";" + countryName_ + ";";
}

void TOverviewBlock::StartGroup(const std::string& categoryText, int k, int n,
                                const TMissionGroup& group) {
  groupCellsAtStart_ = categoryText + ";g" + IntToStr(k) + "/" + IntToStr(n) + ";" +
                       group.GetName() + ";" + (group.GetHidden() ? "Hidden" : "") + ";" +
                       (group.GetLateActivation() ? "Late" : "") + ";";
  // groupCellsAtStart_ is kept so that RowStep can repeat the group cells on every row while
  // show-all is checked.
  GroupCells = groupCellsAtStart_;
}

bool TOverviewBlock::IsFullRow(int unitPosition) const {
  // The check box is asked every time; the window keeps it disabled during a run anyway.
  return unitPosition == 1 || St.Host->ShowAllChecked();
}

void TOverviewBlock::RowStep() {
  // The cells are joined with no separator between them: each piece already ends with its own ';'.
  AddCsvLine(St, CountryCells + GroupCells + StartEndCells + UnitCells + DetailCells);
  ++RowCounter;
  if (St.Host->ShowAllChecked()) {
    // The counter has already been raised, so after row 3 the next row starts "4;".
    CountryCells = IntToStr(RowCounter) + ";" + countryName_ + ";";
    GroupCells = groupCellsAtStart_;
  } else {
    CountryCells = IntToStr(RowCounter) + ";;";
    // Five empty cells keep the columns aligned under the five group cells.
    GroupCells = ";;;;;";
  }
}

std::string UnitPositionCell(int u, int m) {
  return "u" + IntToStr(u) + "/" + IntToStr(m) + ";";
}

std::string PlainUnitCells(const TMissionUnit& unit, int u, int m) {
  return UnitPositionCell(u, m) + IntToStr(unit.GetUnitId()) + ";" + unit.GetType() + ";;;";
}

std::string MhzText(float frequency) {
  return FloatToStrF(frequency, 7, 2) + " MHz";
}
