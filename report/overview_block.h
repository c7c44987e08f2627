#pragma once
// The running state of one coalition block of the CSV overview: the row counter and the
// five pieces a data row is made of. A piece keeps its text from row to row until it is
// set again; that is how the empty Country and group cells carry over while
// "Fill out all fields in CSV" is unchecked.
#include <string>

#include "model/analysis_state.h"
#include "model/records.h"

class TOverviewBlock {
public:
  explicit TOverviewBlock(TAnalysisState& st) : St(st) {}

  // Country cells "<counter>;<name>;" at the start of a country.
  void StartCountry(const std::string& countryName);
  // Group cells "<category>;g<k>/<n>;<name>;<Hidden>;<Late>;" at the start of a group.
  // categoryText is the row kind's Category cell ("airplane", "ship", ...).
  void StartGroup(const std::string& categoryText, int k, int n, const TMissionGroup& group);
  // A full row for the group's first unit, or for every unit while chkShowAll is checked.
  bool IsFullRow(int unitPosition) const;
  // Appends the row, raises the counter and sets the country and group cells for the
  // next row.
  void RowStep();

  TAnalysisState& St;
  int RowCounter = 1;
  std::string CountryCells;
  std::string GroupCells;
  std::string StartEndCells;
  std::string UnitCells;
  std::string DetailCells;

private:
  std::string countryName_;
  std::string groupCellsAtStart_;
};

// "u<u>/<m>;" - the Unit cell; u and m count every unit of the group.
std::string UnitPositionCell(int u, int m);
// "u<u>/<m>;<ID>;<Type>;;;" - the unit cells of ship, FARP and TACAN rows (no NVG, no
// parking).
std::string PlainUnitCells(const TMissionUnit& unit, int u, int m);
// A frequency in MHz with two decimals and the user's decimal separator, then " MHz".
std::string MhzText(float frequency);
