/*
 * Writes one coalition's CSV block and its log lines. A coalition without any group writes
 * nothing. Otherwise it writes a title, the header, and then, for each country that has groups,
 * the group counts of each section. Groups follow in kSections order: each is opened with
 * StartGroup and filled by the row writer chosen by its row kind. A single TOverviewBlock serves
 * the whole coalition, so the Count column runs on from one country to the next.
 */
#include "model/line_scanner.h"
#include "platform/text.h"
#include "report/aircraft_rows.h"
#include "report/farp_tacan_rows.h"
#include "report/overview_block.h"
#include "report/overview_report.h"
#include "report/ship_rows.h"

namespace {

// The separator line of the log.
const std::string kRule47(47, '-');

// The header has 26 columns: 2 country cells, 5 group cells, 6 start/end cells, 5 unit cells and 8
// detail cells, in the order in which TOverviewBlock::RowStep joins a row's pieces.
const std::string kHeaderLine =
    std::string("Count;Country;") + "Category;Group;Name;Hidden (No);Late (No);" +
    "Start;AFB;Airbase (nearest);End;AFB;Airbase;" + "Unit;ID;Type;NVG;Parking;" +
    "Name;Skin;Callsign;Skill;COM;TACAN;ICLS;1st Heading;";

// Chooses both the row writer and the Category cell of a section.
enum class TRowKind { Airplane, Helicopter, Ship, Farp, Tacan };

struct TSection {
  int category;
  const char* word;  // Category cell and the word of the log lines
  TRowKind kind;
};

// The order in which a country's groups are counted, logged and written. Statics come
// before vehicles although their category codes run the other way.
const TSection kSections[] = {
    {catPlane, "airplane", TRowKind::Airplane},
    {catHelicopter, "helicopter", TRowKind::Helicopter},
    {catShip, "ship", TRowKind::Ship},
    {catStatic, "static", TRowKind::Farp},
    {catVehicle, "vehicle", TRowKind::Tacan},
};

// The Category cell of a section's rows.
std::string CategoryCell(const TSection& section) {
  // Statics are labelled "farp" and vehicles "tacan", because only FARP or TACAN units of those
  // groups get rows.
  switch (section.kind) {
    case TRowKind::Farp: return "farp";
    case TRowKind::Tacan: return "tacan";
    default: return section.word;
  }
}

std::string GroupLogLine(const TSection& section, int k, const TMissionGroup& group) {
  std::string line = ">> " + std::string(section.word) + " group " + IntToStr(k) + " named '" +
                     group.GetName() + "' - index [" + IntToStr(group.GetIndex()) + "] - has " +
                     IntToStr(group.UnitCount());
  // Static and vehicle groups mix all sorts of objects, so no type is named for them.
  if (section.kind == TRowKind::Farp || section.kind == TRowKind::Tacan) return line + " unit(s)";
  // The type of unit 1 stands for the type of the whole group.
  return line + " " + group.GetUnit(1).GetType() + " unit(s)";
}

void WriteGroupRows(TOverviewBlock& block, const TAirbaseCatalogue& ab, const TSection& section,
                    const TMissionGroup& group) {
  switch (section.kind) {
    case TRowKind::Airplane: WriteAircraftRows(block, ab, group, true); break;
    case TRowKind::Helicopter: WriteAircraftRows(block, ab, group, false); break;
    case TRowKind::Ship: WriteShipRows(block, group); break;
    case TRowKind::Farp: WriteFarpRows(block, group); break;
    case TRowKind::Tacan: WriteTacanRows(block, group); break;
  }
}

}  // namespace

void WriteCoalitionOverview(TAnalysisState& st, const TAirbaseCatalogue& ab,
                            const TCoalition& coalition) {
  // Only whether this count is zero matters here.
  int countriesWithGroups = 0;
  for (int i = 1; i <= coalition.CountryCount(); ++i)
    if (coalition.CountryAt(i).GroupCount() >= 1) ++countriesWithGroups;
  if (countriesWithGroups == 0) return;

  const std::string side = coalition.GetSide();
  AddCsvLine(st, "Coalition:; " + side);
  Log(st, kRule47);
  if (st.LogEnabled) Log(st, "Coalition: '" + side + "'");
  AddCsvLine(st, kHeaderLine);

  // The row counter starts at 1 and is never reset for a country, so row numbers run through the
  // whole coalition.
  TOverviewBlock block(st);
  for (int i = 1; i <= coalition.CountryCount(); ++i) {
    const TMissionCountry& country = coalition.CountryAt(i);
    // A country without groups keeps its number: the next one is logged with its own.
    if (country.GroupCount() < 1) continue;

    Log(st, kRule47);
    if (st.LogEnabled) Log(st, ">> country " + IntToStr(i) + " - " + country.GetName());
    // The Count cell takes the current RowCounter, so it shows the number of the country's first
    // row.
    block.StartCountry(country.GetName());
    // This first pass only logs how many groups each section has; the second pass writes them.
    for (const TSection& section : kSections) {
      const int n = country.GroupCountOf(section.category);
      if (n >= 1) Log(st, ">> " + IntToStr(n) + " " + section.word + " group(s)");
    }

    for (const TSection& section : kSections) {
      const int n = country.GroupCountOf(section.category);
      for (int k = 1; k <= n; ++k) {
        const TMissionGroup& group = country.GroupAt(k, section.category);
        if (st.LogEnabled) Log(st, GroupLogLine(section, k, group));
        // k and n become the Group cell. For the second of three groups it reads "g2/3".
        block.StartGroup(CategoryCell(section), k, n, group);
        WriteGroupRows(block, ab, section, group);
      }
    }
  }
  Log(st, kRule47);
}
