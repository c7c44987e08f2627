/*
 * Checks LoadAirbaseTable, which reads the same "n;ID;Name" file format as the names reader into
 * an ordered list of entries under a theatre name, and checks TAirbaseTable on its own. Unlike the
 * names map, the list keeps file order and repeated IDs, and any unreadable line ends the load
 * with "Auw auw auw :(". Each load first empties the entries. The new theatre name is taken only
 * when the file had data lines.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "platform/errors.h"
#include "tests/airbase/temp_files.h"

namespace {

const std::string kHeader = "Airfields of Testland\r\nn;ID;Name\r\n";
// The rule logged under the column titles.
const std::string kRuler(28, '-');

using Lines = std::vector<std::string>;
using Entries = std::vector<std::pair<int, std::string>>;

// GetEntry counts from 1 up to Count.
Entries EntriesOf(const TAirbaseTable& table) {
  Entries entries;
  for (int n = 1; n <= table.Count(); ++n) {
    const TAirbaseEntry entry = table.GetEntry(n);
    entries.emplace_back(entry.GetID(), entry.GetName());
  }
  return entries;
}

class AirbaseTable : public AirbaseFixture {};

TEST_F(AirbaseTable, StartsAsAnEmptyTableOfTheatreQuestionMarks) {
  const TAirbaseTable table = cat.GetAirbaseTable();
  EXPECT_EQ(table.GetTheatreName(), "Theatre??");
  EXPECT_EQ(table.Count(), 0);
}

// Log rows show the file's own n column, for example 13 for "Again", not the position in the list.
// Fields after the name are ignored. Column titles repeated as the first data line end the load
// rather than being skipped.
TEST_F(AirbaseTable, LoadsAndLogsTheFileInFileOrder) {
  struct Case {
    const char* what;
    std::string file;
    std::string theatre;  // the theatre name afterwards
    Entries entries;
    Lines log;
  };
  const std::vector<Case> cases = {
      {"good lines, extra fields and repeated IDs",
       kHeader + "1;30;Zulu;extra\r\n2;7;Alpha\r\n13;7;Again\r\n4;-3;\r\n",
       "Testland",
       {{30, "Zulu"}, {7, "Alpha"}, {7, "Again"}, {-3, ""}},
       {"    n |   ID | Name", kRuler, "    1 |   30 | Zulu", "    2 |    7 | Alpha", "   13 |    7 | Again",
        "    4 |   -3 | ", ""}},
      {"an empty line ends the load", kHeader + "1;1;Alpha\n2;2;Bravo\n\n3;3;Charlie\n", "Testland",
       {{1, "Alpha"}, {2, "Bravo"}},
       {"    n |   ID | Name", kRuler, "    1 |    1 | Alpha", "    2 |    2 | Bravo", "Auw auw auw :("}},
      {"a first line that is no number", kHeader + "n;ID;Name\n1;1;Alpha\n", "Testland", {},
       {"    n |   ID | Name", kRuler, "Auw auw auw :("}},
      {"a line of two fields", kHeader + "1;1;Alpha\n2;2\n", "Testland", {{1, "Alpha"}},
       {"    n |   ID | Name", kRuler, "    1 |    1 | Alpha", "Auw auw auw :("}},
      {"only the headers", kHeader, "Theatre??", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TAirbaseCatalogue catalogue;
    host.log.clear();
    catalogue.LoadAirbaseTable(st, "Testland", folder.Write("Testland.csv", c.file));
    const TAirbaseTable table = catalogue.GetAirbaseTable();
    EXPECT_EQ(table.GetTheatreName(), c.theatre);
    EXPECT_EQ(EntriesOf(table), c.entries);
    EXPECT_EQ(host.log, c.log);
  }
}

// Both a header-only file and an empty path empty the entries and keep the earlier theatre name.
TEST_F(AirbaseTable, EachLoadReplacesTheEntries) {
  cat.LoadAirbaseTable(st, "First", folder.Write("First.csv", kHeader + "1;1;Alpha\n2;2;Bravo\n"));
  cat.LoadAirbaseTable(st, "Second", folder.Write("Second.csv", kHeader + "1;9;India\n"));
  EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), "Second");
  EXPECT_EQ(EntriesOf(cat.GetAirbaseTable()), (Entries{{9, "India"}}));

  // A file without data lines and an empty path both empty the list under the old name.
  host.log.clear();
  cat.LoadAirbaseTable(st, "Third", folder.Write("Third.csv", kHeader));
  EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), "Second");
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 0);
  cat.LoadAirbaseTable(st, "Second", folder.Write("Second.csv", kHeader + "1;9;India\n"));
  cat.LoadAirbaseTable(st, "Fourth", "");
  EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), "Second");
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 0);
}

// A missing file throws EFileError with the entries already cleared, the name unchanged and
// nothing logged.
TEST_F(AirbaseTable, AnUnreadableFileEscapesWithTheEntriesCleared) {
  cat.LoadAirbaseTable(st, "First", folder.Write("First.csv", kHeader + "1;1;Alpha\n"));
  host.log.clear();
  EXPECT_THROW(cat.LoadAirbaseTable(st, "Gone", folder.PathOf("Gone.csv")), EFileError);
  EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), "First");
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 0);
  EXPECT_TRUE(host.log.empty());
}

// Three name lines remain: two headers and one data line.
TEST_F(AirbaseTable, LeavesTheNameTablesAlone) {
  cat.ReadAirbaseNamesFile(st, folder.Write("Names.csv", kHeader + "1;5;Echo\n"));
  cat.LoadAirbaseTable(st, "Other", folder.Write("Other.csv", kHeader + "1;6;Foxtrot\n"));
  EXPECT_EQ(cat.AirbaseNames, (std::map<int, std::string>{{5, "Echo"}}));
  EXPECT_EQ(cat.AirbaseNameLines.Count(), 3);
}

// Add accepts a repeated entry. An index outside 1..Count returns the placeholder with ID 0 and
// name "**".
TEST(AirbaseTableRecord, GetEntryCountsFromOneWithAPlaceholderOutside) {
  TAirbaseTable table("Testland");
  EXPECT_TRUE(table.Add(TAirbaseEntry(12, "Anapa")));
  EXPECT_TRUE(table.Add(TAirbaseEntry(12, "Anapa")));  // IDs need not be unique
  struct Case {
    int n;
    int id;
    std::string name;
  };
  for (const Case& c : {Case{1, 12, "Anapa"}, Case{2, 12, "Anapa"}, Case{0, 0, "**"}, Case{3, 0, "**"},
                        Case{-1, 0, "**"}}) {
    const TAirbaseEntry entry = table.GetEntry(c.n);
    EXPECT_EQ(entry.GetID(), c.id) << c.n;
    EXPECT_EQ(entry.GetName(), c.name) << c.n;
  }
}

// The copy has its own entries and name. Clear empties the entries but keeps the theatre name.
TEST(AirbaseTableRecord, ACopyHasItsOwnEntriesAndClearKeepsTheName) {
  TAirbaseTable table("Testland");
  table.Add(TAirbaseEntry(1, "Alpha"));
  TAirbaseTable copy(table);
  copy.Add(TAirbaseEntry(2, "Bravo"));
  copy.SetTheatreName("Copy");
  EXPECT_EQ(table.Count(), 1);
  EXPECT_EQ(table.GetTheatreName(), "Testland");
  table.Clear();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.GetTheatreName(), "Testland");
  EXPECT_EQ(copy.Count(), 2);
}

}  // namespace
