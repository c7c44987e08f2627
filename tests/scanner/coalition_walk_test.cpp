/*
 * Tests ReadCoalitions, the walk over a mission's coalition table, and ReadCountryTable, using
 * mission text built by the fixture helpers. Most tests load a mission with the cursor on the
 * coalition key line and run the walk. They then check the three coalition records, the fields of
 * st (CoalitionMask, CurrentSide, CurrentLine, LogEnabled) and the host log. Trace mode is set
 * through st.TraceEnabled before the walk. The expected trace lines show the walk's order: side
 * key, country table, each entry with its name, then the end markers. Failing inputs are checked
 * for the exception they raise and for the state they leave behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

// Adds the records that ReadCoalitions fills; the st, ab and host used here come from DriverTest.
class CoalitionWalkTest : public DriverTest {
protected:
  // Runs the walk from the coalition key line of a mission built around the coalition.
  void Walk(const Lines& sides, bool trace = false) {
    // Set before the walk, because the tests below show that the walk's logging depends on it.
    st.TraceEnabled = trace;
    // A sortie line follows the coalition table, so the walk's end line is not the last line of
    // the text; the cursor starts on the line holding the coalition key.
    LoadAtLineWith(Mission(Join({Coalition(sides), {In(1, "[\"sortie\"] = \"S\",")}})),
                   "[\"coalition\"] = ");
    ReadCoalitions(st, ab, records);
  }
  // Countries are numbered from 1 up to CountryCount inclusive.
  static Strings Names(const TCoalition& c) {
    Strings out;
    for (int i = 1; i <= c.CountryCount(); ++i) out.push_back(c.GetCountry(i).GetName());
    return out;
  }
  // Reset for each case of a table test, because the walk writes into whatever records already
  // hold.
  TMissionRecords records;
};

TEST_F(CoalitionWalkTest, SidesInAnyOrderFillTheirOwnRecords) {
  struct Case {
    const char* name;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"blue red neutrals", {"blue", "red", "neutrals"}},
      {"neutrals blue red", {"neutrals", "blue", "red"}},
      {"red neutrals blue", {"red", "neutrals", "blue"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The log and the records are cleared for each order, so a side filled by an earlier case
    // cannot make a later case pass.
    host.log.clear();
    records = TMissionRecords{};
    Lines sides;
    for (const std::string& side : c.order) {
      // Countries are named after their side, so a country landing in the wrong record shows up in
      // the name lists below.
      const Lines countries = Join({Country(1, side + "-one"), Country(2, side + "-two")});
      const Lines s = Side(side, countries);
      sides.insert(sides.end(), s.begin(), s.end());
    }
    Walk(sides);

    EXPECT_EQ(records.blueCoalition.GetSide(), "blue");
    EXPECT_EQ(records.redCoalition.GetSide(), "red");
    EXPECT_EQ(records.neutralCoalition.GetSide(), "neutrals");
    EXPECT_EQ(Names(records.blueCoalition), (Strings{"blue-one", "blue-two"}));
    EXPECT_EQ(Names(records.redCoalition), (Strings{"red-one", "red-two"}));
    EXPECT_EQ(Names(records.neutralCoalition), (Strings{"neutrals-one", "neutrals-two"}));
    // One bit per side: blue is 1, as the ReadCountryTable test sets it, and red is 2, since blue
    // and red alone give 3; all three give 1 + 2 + 4 = 7.
    EXPECT_EQ(st.CoalitionMask, 7);
    // CurrentSide keeps the last side walked, whichever order the sides came in.
    EXPECT_EQ(st.CurrentSide, c.order.back());
    // Quiet without trace mode, and the log is on again afterwards.
    EXPECT_TRUE(host.log.empty());
    EXPECT_TRUE(st.LogEnabled);
    // The walk stops on the coalition's own end line rather than after it; the index check below
    // pins the same place.
    EXPECT_EQ(st.CurrentLine, In(1, "}, -- end of [\"coalition\"]"));
    EXPECT_EQ(st.CurrentLineIndex, IndexOf("}, -- end of [\"coalition\"]"));
  }
}

TEST_F(CoalitionWalkTest, TwoSidesLeaveTheThirdRecordEmpty) {
  Walk(Join({Side("blue", Country(1, "USA")), Side("red", Country(1, "Russia"))}));
  EXPECT_EQ(st.CoalitionMask, 3);
  EXPECT_EQ(Names(records.blueCoalition), (Strings{"USA"}));
  EXPECT_EQ(Names(records.redCoalition), (Strings{"Russia"}));
  // The neutral record is never touched, so it keeps its default: an empty side and no countries.
  EXPECT_EQ(records.neutralCoalition.GetSide(), "");
  EXPECT_EQ(records.neutralCoalition.CountryCount(), 0);
  EXPECT_EQ(st.CurrentLine, In(1, "}, -- end of [\"coalition\"]"));
}

TEST_F(CoalitionWalkTest, TraceModeLogsTheWalkInOrder) {
  Walk(Join({Side("blue", Join({Country(3, "USA"), Country(7, "UK")})),
             Side("red", {})}),
       true);
  // Log lines count from 1, while IndexOf is zero-based, hence the + 1.
  const auto line = [&](const std::string& text) { return std::to_string(IndexOf(text) + 1); };
  // The entry keys 3 and 7 appear in the log as the index, next to a Count that runs 1, 2 as
  // entries are read.
  const std::string usaEntry = In(4, "[3] = ");
  const std::string ukEntry = In(4, "[7] = ");

  // ContainsInOrder lets other lines sit between these; the exact first and last lines are checked
  // below. Red's empty table logs no country lines.
  EXPECT_TRUE(ContainsInOrder(
      host.log,
      {"", ">>>> coa: blue / pos = 9",
       ">>>> Current coalition is 'blue' (line " + line(In(2, "[\"blue\"] = ")) + ")",
       "'country' detected at line " + std::to_string(IndexOf(In(3, "[\"country\"] = ")) + 1),
       "New 'country': Count = 1, index [3], @line " + line(usaEntry) + ")",
       ">>>> Name of the country: USA",
       "New 'country': Count = 2, index [7], @line " + line(ukEntry) + ")",
       ">>>> Name of the country: UK",
       "'end-of-country' detected at line " + line(In(3, "}, -- end of [\"country\"]")),
       "end of 'blue' found at line " + line("}, -- end of [\"blue\"]"),
       ">>>> coa: red / pos = 9",
       ">>>> Current coalition is 'red' (line " + line("[\"red\"] = ") + ")",
       "end of 'red' found at line " + line("}, -- end of [\"red\"]"), "",
       "'end-of-coalition' detected at line " + line("}, -- end of [\"coalition\"]")}))
      << ::testing::PrintToString(host.log);
  EXPECT_EQ(host.log.front(), "");
  EXPECT_EQ(host.log.back(), "'end-of-coalition' detected at line " + line("}, -- end of [\"coalition\"]"));
  EXPECT_EQ(Names(records.blueCoalition), (Strings{"USA", "UK"}));
  EXPECT_TRUE(st.LogEnabled);
}

TEST_F(CoalitionWalkTest, CountryTableForms) {
  // One-line empty table: nothing logged for it; three-line empty table: its two lines.
  Walk(Join({Table(2, "blue", {In(3, "[\"name\"] = \"blue\","), In(3, "[\"country\"] = {},")}),
             Side("red", {})}),
       true);
  // Only the red side's three-line empty table has a line that is just this key; blue's table is
  // written on one line.
  const int emptyTable = IndexOfLine(In(3, "[\"country\"] = "));
  // For a three-line table the end line is two lines below the key line, so it shows one-based as
  // emptyTable + 3.
  EXPECT_TRUE(ContainsInOrder(host.log, {"'country' detected at line " + std::to_string(emptyTable + 1),
                                         "'end-of-country' detected at line " +
                                             std::to_string(emptyTable + 3)}));
  int countryLines = 0;
  // A prefix test: rfind from position 0 matches only lines that start with the text.
  for (const std::string& l : host.log) countryLines += l.rfind("'country' detected", 0) == 0;
  // One 'country' line, from red; blue's one-line empty table logged nothing.
  EXPECT_EQ(countryLines, 1);
  EXPECT_EQ(records.blueCoalition.CountryCount(), 0);
  EXPECT_EQ(records.redCoalition.CountryCount(), 0);
  // A side with no countries still gets its side name.
  EXPECT_EQ(records.blueCoalition.GetSide(), "blue");
}

TEST_F(CoalitionWalkTest, CountryWithoutNameIsNotKept) {
  const Lines unnamed = Entry(4, 2, {In(5, "[\"id\"] = 3,")});
  // The unnamed entry reads as "empty", and so does the country actually named "empty"; both are
  // dropped, so only USA is kept.
  Walk(Join({Side("blue", Join({Country(1, "USA"), unnamed, Country(3, "empty")}))}), true);
  EXPECT_EQ(Names(records.blueCoalition), (Strings{"USA"}));
  EXPECT_TRUE(ContainsInOrder(host.log, {">>>> Name of the country: USA",
                                         ">>>> Name of the country: empty",
                                         ">>>> Name of the country: empty"}));
}

TEST_F(CoalitionWalkTest, UnknownSideReadsNoCountryAndRunsOutOfText) {
  // A side key without its closing blank is cut to "blu": no side of the three. Its
  // countries are announced, not read, and its end marker never comes.
  const Lines sides = Join({{In(2, "[\"blue\"] ="), In(2, "{")}, Table(3, "country", Country(1, "X")),
                            {In(2, "}, -- end of [\"blue\"]")}});
  // The walk searches past the text's last line for the missing end marker and throws.
  EXPECT_THROW(Walk(sides, true), EStringListError);
  EXPECT_TRUE(ContainsInOrder(host.log, {">>>> coa: blu / pos = 9", ">> Ooops: coalition confusion?",
                                         ">>>> Current coalition is 'blu' (line 5)",
                                         "New 'country': Count = 1, index [1], @line 9)",
                                         "Ooops: coalition error? :("}))
      << ::testing::PrintToString(host.log);
  // No side bit is set for "blu", the blue record is untouched, and country X is announced but its
  // units are never counted.
  EXPECT_EQ(st.CoalitionMask, 0);
  EXPECT_EQ(records.blueCoalition.GetSide(), "");
  EXPECT_EQ(records.blueCoalition.CountryCount(), 0);
  EXPECT_EQ(st.TotalUnits, 0);
}

TEST_F(CoalitionWalkTest, BadEntryNumberLeavesTheWalk) {
  const Lines bad = {In(4, "[x] = "), In(4, "{"), In(4, "}, -- end of [x]")};
  st.TraceEnabled = false;
  LoadAtLineWith(Mission(Join({Coalition(Side("blue", bad))})), "[\"coalition\"] = ");
  // The entry key "[x]" has no number, so converting it throws.
  EXPECT_THROW(ReadCoalitions(st, ab, records), EConvertError);
  // The walk leaves the log switch as trace mode set it; the driver switches it back on.
  EXPECT_FALSE(st.LogEnabled);
}

TEST_F(CoalitionWalkTest, ReadCountryTableStopsAfterTheTableEndLine) {
  // The cursor starts on blue's name line, as the coalition walk reaches the country table.
  LoadAtLineWith(Mission(Join({Side("blue", Country(1, "USA")), {In(1, "next")}})),
                 "[\"name\"] = \"blue\"");
  // Bit 1 directs the countries into the blue record.
  st.CurrentCoalitionBit = 1;
  ReadCountryTable(st, ab, records);
  // After the country table's end line the cursor sits on the next line, the side's closing line.
  EXPECT_EQ(st.CurrentLine, In(2, "}, -- end of [\"blue\"]"));
  EXPECT_EQ(Names(records.blueCoalition), (Strings{"USA"}));

  // A one-line empty table: the line after it.
  LoadAt(Mission({In(3, "[\"country\"] = {},"), In(2, "after")}), 2);
  // For the one-line form the table's key line is also its end line, so the cursor moves just one
  // line on.
  ReadCountryTable(st, ab, records);
  EXPECT_EQ(st.CurrentLine, In(2, "after"));
}

}  // namespace
