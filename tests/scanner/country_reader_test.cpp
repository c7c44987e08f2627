/*
 * Tests ReadCountryBlock, which reads one entry of a country table: its name and its plane,
 * helicopter, ship, static and vehicle blocks with their groups, adding the units to
 * st.TotalUnits. The first fixture builds small entries from group fixture helpers and starts each
 * read as the driver does, on the line after the entry's key line. The corpus fixture walks each
 * side's country table of real missions in the same way. It passes every entry to
 * ReadCountryBlock, builds coalitions from the results and collects their link units. The checks
 * cover group order, a repeated category key, the key column, unnamed countries and a read that
 * runs off the text.
 */
#include "scanner/country_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/line_scanner.h"
#include "model/link_units.h"
#include "platform/errors.h"
#include "scanner/group_fixture.h"
#include "scanner/link_unit_collector.h"
#include "support/corpus.h"

namespace {

using namespace groupfix;

// A category block holding one group table.
std::string Category(const std::string& key, const std::vector<std::string>& groups) {
  // Yields a keyed block whose only member is a group table holding the given groups.
  return Keyed(key, {Keyed("group", groups)});
}

// Unit ids are 100 * n + u, so they differ between groups: group 2, unit 1 gets id 201.
std::string PlaneGroup(int n, const std::string& name, int units) {
  std::vector<std::string> entries;
  for (int u = 1; u <= units; ++u) entries.push_back(AircraftUnit(u, 100 * n + u, name));
  return Entry(n, {R"(["name"] = ")" + name + R"(",)", Units(entries)});
}

class CountryReaderTest : public GroupReaderTest {
protected:
  // Reads country entry [n] of a country table, indented as in a mission, starting as the
  // driver does on the line after the entry line.
  TMissionCountry ReadCountry(const std::vector<std::string>& keys, int n = 2) {
    // The entry is followed by the country table's closing line, so a read that overshoots the
    // entry meets a closing line that is not its own.
    Load(Indented(Entry(n, keys), 4) + "\n" + Indented("}, -- end of [\"country\"]", 3));
    st.CurrentLineIndex = 1;
    st.CurrentLine = st.MissionLines[1];
    // n must match the entry's key, because the read looks for that entry's end line; the test
    // with a wrong number runs off the text.
    return ReadCountryBlock(st, ab, n);
  }
};

TEST_F(CountryReaderTest, ReadsNameAndEveryCategoryBlockInAnyOrder) {
  st.TotalUnits = 5;  // units of countries read before
  // The categories come in a mixed order, and the name comes after all of them.
  const TMissionCountry country = ReadCountry({
      R"(["id"] = 2,)",
      Category("vehicle", {Entry(1, {R"(["name"] = "Beacon",)", Units({TacanUnit(1, 60, "TCN")})})}),
      Category("static", {Entry(1, {R"(["name"] = "London",)", Units({FarpUnit(1, 40, "FARP", "127.5")})})}),
      Category("ship", {Entry(1, {R"(["name"] = "Carrier",)", Units({ShipUnit(1, 30, "CVN"), ShipUnit(2, 31, "DDG")})})}),
      Category("plane", {PlaneGroup(1, "Enfield", 2), PlaneGroup(2, "Springfield", 1)}),
      Category("helicopter", {PlaneGroup(1, "Chevy", 1)}),
      R"(["name"] = "USA",)",
  });

  EXPECT_EQ(country.GetName(), "USA");
  EXPECT_EQ(country.GroupCountOf(catPlane), 2);
  EXPECT_EQ(country.GroupCountOf(catHelicopter), 1);
  EXPECT_EQ(country.GroupCountOf(catShip), 1);
  EXPECT_EQ(country.GroupCountOf(catStatic), 1);
  EXPECT_EQ(country.GroupCountOf(catVehicle), 1);
  EXPECT_EQ(country.GetGroup(1, catVehicle).GetName(), "Beacon");
  EXPECT_EQ(country.GetGroup(1, catStatic).GetName(), "London");
  EXPECT_EQ(country.GetGroup(2, catPlane).GetName(), "Springfield");
  // 1 beacon + 1 FARP + 2 ships + (2 + 1) planes + 1 helicopter = 8 units.
  EXPECT_EQ(country.UnitCount(), 8);
  // The 8 units of this country are added to the 5 already counted: 13.
  EXPECT_EQ(st.TotalUnits, 13);

  std::vector<std::string> found;
  for (const std::string& line : host.log) {
    // Only the "Found" lines are kept; the log may hold other lines as well.
    if (line.rfind("Found ", 0) == 0) found.push_back(line);
  }
  // Each category logs its key line and its end line in text order, and the name comes last, as
  // written.
  EXPECT_EQ(found, (std::vector<std::string>{
                       "Found 'vehicle' at line " + NumberOf("[\"vehicle\"] = "),
                       "Found 'end-of-vehicle' at line " + NumberOf("}, -- end of [\"vehicle\"]"),
                       "Found 'static' at line " + NumberOf("[\"static\"] = "),
                       "Found 'end-of-static' at line " + NumberOf("}, -- end of [\"static\"]"),
                       "Found 'ship' at line " + NumberOf("[\"ship\"] = "),
                       "Found 'end-of-ship' at line " + NumberOf("}, -- end of [\"ship\"]"),
                       "Found 'plane' at line " + NumberOf("[\"plane\"] = "),
                       "Found 'end-of-plane' at line " + NumberOf("}, -- end of [\"plane\"]"),
                       "Found 'helicopter' at line " + NumberOf("[\"helicopter\"] = "),
                       "Found 'end-of-helicopter' at line " + NumberOf("}, -- end of [\"helicopter\"]"),
                       "Found country name 'USA' at line " + NumberOf("[\"name\"] = \"USA\""),
                   }));
  // The table's closing line, last in the text, is never reached.
  EXPECT_EQ(st.CurrentLineIndex, st.MissionLines.Count() - 2);  // the entry's own closing line
}

TEST_F(CountryReaderTest, RepeatedCategoryKeyAppendsTheSecondBlocksGroups) {
  const TMissionCountry country = ReadCountry({
      R"(["name"] = "UK",)",
      Category("plane", {PlaneGroup(1, "First", 1)}),
      Category("plane", {PlaneGroup(1, "Second", 1), PlaneGroup(2, "Third", 1)}),
  });
  // The second plane block appends its groups after the first, so numbering goes on at 2 and 3.
  ASSERT_EQ(country.GroupCountOf(catPlane), 3);
  EXPECT_EQ(country.GetGroup(1, catPlane).GetName(), "First");
  EXPECT_EQ(country.GetGroup(2, catPlane).GetName(), "Second");
  EXPECT_EQ(country.GetGroup(3, catPlane).GetName(), "Third");
}

TEST_F(CountryReaderTest, GroupOfSixUnitsCountsFour) {
  const TMissionCountry country =
      ReadCountry({R"(["name"] = "UK",)", Category("plane", {PlaneGroup(1, "Big", 6), PlaneGroup(2, "Small", 1)})});
  // The six-unit group counts as 4, so 4 + 1 = 5.
  EXPECT_EQ(country.PlaneUnitCount(), 5);
  // The same reduced count is what goes into TotalUnits.
  EXPECT_EQ(st.TotalUnits, 5);
}

TEST_F(CountryReaderTest, KeyColumnIsTakenFromTheFirstKeyLine) {
  // First key line indented by five tabs: keys count in column 6 only.
  const std::string tabs(5, '\t');
  LoadLines({
      tabs + "[7] = ",
      tabs + "{",
      tabs + R"(["id"] = 7,)",
      tabs + "\t" + R"(["name"] = "Too deep",)",
      tabs + "\t" + R"(["plane"] = {},)",
      tabs + "}, -- end of [7]",
  });
  st.CurrentLineIndex = 1;
  st.CurrentLine = st.MissionLines[1];
  const TMissionCountry country = ReadCountryBlock(st, ab, 7);
  // The keys one tab deeper are not read, so the name keeps its default "empty" and no groups or
  // log lines appear.
  EXPECT_EQ(country.GetName(), "empty");
  EXPECT_EQ(country.GroupCount(), 0);
  EXPECT_TRUE(host.log.empty());
  // Index 5 is the entry's end line, where the read stops.
  EXPECT_EQ(st.CurrentLineIndex, 5);
}

TEST_F(CountryReaderTest, CountryWithoutNameStaysEmptyButItsUnitsCount) {
  const TMissionCountry country = ReadCountry({R"(["id"] = 80,)", Category("plane", {PlaneGroup(1, "Enfield", 3)})});
  // With no name key the default "empty" stays, yet the 3 plane units still count toward
  // TotalUnits.
  EXPECT_EQ(country.GetName(), "empty");
  EXPECT_EQ(st.TotalUnits, 3);
}

TEST_F(CountryReaderTest, MissingClosingLineRunsOffTheText) {
  // Entry [2] is read as entry 3: the closing line of another entry does not end it.
  Load(Indented(Entry(2, {R"(["name"] = "UK",)"}), 4) + "\n" + Indented("}, -- end of [\"country\"]", 3));
  st.CurrentLineIndex = 1;
  st.CurrentLine = st.MissionLines[1];
  // The read looks for the end line of entry 3, never finds it, and throws at the end of the text.
  EXPECT_THROW(ReadCountryBlock(st, ab, 3), EStringListError);
}

// Reads every country of each side's country table of a real mission, as the driver does.
class CorpusCountriesTest : public GroupReaderTest {
protected:
  // The walk relies on NextLine moving st's line on; st.CurrentLine holds the line it returns.
  void Advance() { st.CurrentLine = NextLine(st); }
  // The current line is tested first, so a cursor already on a line holding the key does not move;
  // Pos returns 0 when the key is absent.
  void AdvanceTo(const std::string& key) {
    while (Pos(key, st.CurrentLine) == 0) Advance();
  }

  // The countries of one side; the cursor stays on the table's closing line.
  std::vector<TMissionCountry> ReadSide(const std::string& side) {
    std::vector<TMissionCountry> countries;
    // Each side starts again from the coalition key line, so the sides can be read in any order.
    st.CurrentLineIndex = coalitionIndex;
    st.CurrentLine = st.MissionLines[coalitionIndex];
    AdvanceTo("[\"" + side + "\"] = ");
    AdvanceTo("[\"country\"] =");
    // The one-line empty form has no entries.
    if (Pos("[\"country\"] = {},", st.CurrentLine) > 0) return countries;
    // Two steps pass the table's key line and its opening brace and land on the first entry's key
    // line.
    Advance();
    Advance();
    // Pos is one-based, so w is the count of indent characters: with four tabs, "[" is at position
    // 5 and w is 4.
    const int w = Pos("[", st.CurrentLine) - 1;
    while (Pos("}, -- end of [\"country\"]", st.CurrentLine) == 0) {
      // Only lines whose "[" stands in the entry column are entry key lines.
      if (Pos("[", st.CurrentLine) == w + 1) {
        const int length = static_cast<int>(st.CurrentLine.size());
        // The number starts at w + 2 and is length - w - 5 characters long, which drops "[" and "]
        // = ": for "\t\t\t\t[12] = ", length 11, the copy starts at 6 and takes 2 characters,
        // "12".
        const int n = StrToInt(Copy(st.CurrentLine, w + 2, length - w - 5));
        // ReadCountryBlock starts on the line after the key line, as in the fixture above.
        Advance();
        countries.push_back(ReadCountryBlock(st, ab, n));
        // After each entry the cursor must sit on that entry's own end line, so the next Advance
        // steps past it.
        EXPECT_EQ(TrimLeft(st.CurrentLine), "}, -- end of [" + IntToStr(n) + "]");
      }
      Advance();
    }
    return countries;
  }

  TCoalition Coalition(const std::string& side) {
    TCoalition coalition(side);
    for (const TMissionCountry& country : ReadSide(side)) {
      // Countries that read as "empty" are left out, as the coalition walk does.
      if (country.GetName() != "empty") coalition.AddCountry(country);
    }
    return coalition;
  }

  void LoadCorpus(const std::string& archive) {
    // Fills both the mission lines and the dictionary lines from the archive.
    ASSERT_TRUE(corpus::LoadMission(archive, st.MissionLines, st.DictionaryLines)) << archive;
    st.CurrentLineIndex = 0;
    st.CurrentLine = st.MissionLines[0];
    AdvanceTo("[\"coalition\"] = ");
    // Remembered so that each side can be looked for from the coalition line.
    coalitionIndex = st.CurrentLineIndex;
  }

  // Whether the coalition table holds the side (not every mission has neutrals).
  bool HasSide(const std::string& side) const {
    // An exact line match: the side key at eight spaces of indent, searched from the coalition
    // line on.
    const std::string sideLine = std::string(8, ' ') + "[\"" + side + "\"] = ";
    for (int i = coalitionIndex; i < st.MissionLines.Count(); ++i) {
      if (st.MissionLines[i] == sideLine) return true;
    }
    return false;
  }

  int coalitionIndex = 0;
};

TEST_F(CorpusCountriesTest, BlueCountryTableOfARealMissionReadsWhole) {
  LoadCorpus("big-formation.miz");
  const TCoalition blue = Coalition("blue");

  ASSERT_GE(blue.CountryCount(), 1);
  EXPECT_EQ(blue.GetCountry(1).GetName(), "CJTF Blue");
  EXPECT_GT(blue.GetCountry(1).GroupCountOf(catPlane), 0);
  EXPECT_GT(st.TotalUnits, 0);
  // Reading a side leaves the cursor on its country table's end line.
  EXPECT_EQ(TrimLeft(st.CurrentLine), "}, -- end of [\"country\"]");
}

TEST_F(CorpusCountriesTest, AllSidesOfMissionsWithShipsFarpsAndBeaconsRead) {
  // Ships with beacons, carrier starts and landings, FARPs, dictionary names.
  for (const std::string archive : {"LUNA.miz", "SierraHotel_Training_Mission_04.miz", "TTI_GC_SC_1.68a.miz",
                                    "Forestry_Operations.miz"}) {
    SCOPED_TRACE(archive);
    // LinkUnits and TotalUnits carry over from one archive to the next unless they are cleared.
    st.LinkUnits.clear();
    st.TotalUnits = 0;
    LoadCorpus(archive);
    const TCoalition blue = Coalition("blue");
    const TCoalition red = Coalition("red");
    CollectLinkUnits(st, blue);
    CollectLinkUnits(st, red);
    EXPECT_GT(st.TotalUnits, 0);
    EXPECT_FALSE(st.LinkUnits.empty());
  }
  // LUNA's red Harriers start from the Tarawa, unit 47, named in the dictionary.
  LoadCorpus("LUNA.miz");
  st.LinkUnits.clear();
  const TCoalition red = Coalition("red");
  CollectLinkUnits(st, red);
  // A name taken from the dictionary begins with "~ ".
  EXPECT_EQ(LinkUnitName(st, 47).rfind("~ ", 0), 0u) << LinkUnitName(st, 47);
  int fromTheShip = 0;
  for (int c = 1; c <= red.CountryCount(); ++c) {
    const TMissionCountry country = red.GetCountry(c);
    for (int g = 1; g <= country.GroupCountOf(catPlane); ++g) {
      // Counts the red plane groups whose link unit is 47.
      if (country.GetGroup(g, catPlane).GetLinkUnit() == 47) ++fromTheShip;
    }
  }
  EXPECT_GT(fromTheShip, 0);
}

TEST_F(CorpusCountriesTest, EveryCorpusMissionReadsWithoutAnException) {
  // Every .miz archive in the corpus folder; other files are skipped.
  for (const auto& file : std::filesystem::directory_iterator(corpus::ArchivePath(""))) {
    if (file.path().extension() != ".miz") continue;
    const std::string archive = file.path().filename().string();
    SCOPED_TRACE(archive);
    LoadCorpus(archive);
    for (const std::string side : {"blue", "red", "neutrals"}) {
      // Sides missing from the coalition table are not read, because AdvanceTo would run past the
      // end of the text.
      if (HasSide(side)) {
        EXPECT_NO_THROW(Coalition(side)) << side;
      }
    }
  }
}

}  // namespace
