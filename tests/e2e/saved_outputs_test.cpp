// The checks that the corpus run relies on must themselves see the faults they are for:
// the mission census counts what the overview must show, and the file checks flag a
// missing row, a wrong cell count, an unnamed airdrome and a run that did not finish.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e/lua_table.h"
#include "tests/e2e/mission_census.h"
#include "tests/e2e/saved_outputs.h"

namespace {

using namespace e2e;

// Blue: one plane group of five units starting at airdrome 22, one static group with a
// FARP and a tent, one vehicle group with a truck and a TACAN beacon. Red: one helicopter.
// Neutrals: a country with an empty plane table only.
const char* const kMission = R"(mission = 
{
    ["requiredModules"] = 
    {
        ["A"] = "A",
    }, -- end of ["requiredModules"]
    ["theatre"] = "Caucasus",
    ["coalition"] = 
    {
        ["blue"] = 
        {
            ["country"] = 
            {
                [1] = 
                {
                    ["name"] = "USA -- with dashes",
                    ["plane"] = 
                    {
                        ["group"] = 
                        {
                            [1] = 
                            {
                                ["route"] = { ["points"] = { [1] = { ["airdromeId"] = 22, }, [2] = { ["x"] = 1, }, }, },
                                ["units"] = 
                                {
                                    [1] = { ["type"] = "F-16C_50", ["unitId"] = 11, },
                                    [2] = { ["type"] = "F-16C_50", ["unitId"] = 12, },
                                    [3] = { ["type"] = "F-16C_50", ["unitId"] = 13, },
                                    [4] = { ["type"] = "F-16C_50", ["unitId"] = 14, },
                                    [5] = { ["type"] = "F-16C_50", ["unitId"] = 15, },
                                }, -- end of ["units"]
                            },
                        },
                    },
                    ["static"] = 
                    {
                        ["group"] = 
                        {
                            [1] = { ["units"] = { [1] = { ["type"] = "FARP", ["unitId"] = 21, }, [2] = { ["type"] = "FARP Tent", ["unitId"] = 22, }, }, },
                        },
                    },
                    ["vehicle"] = 
                    {
                        ["group"] = 
                        {
                            [1] = { ["units"] = { [1] = { ["type"] = "M 818", ["unitId"] = 31, }, [2] = { ["type"] = "TACAN_beacon", ["unitId"] = 32, }, }, },
                        },
                    },
                },
            },
        },
        ["red"] = 
        {
            ["country"] = 
            {
                [1] = { ["helicopter"] = { ["group"] = { [1] = { ["units"] = { [1] = { ["type"] = "Mi-8MT", ["unitId"] = 41, ["name"] = "say \"hi\"", }, }, }, }, }, },
            },
        },
        ["neutrals"] = 
        {
            ["country"] = { [1] = { ["plane"] = { ["group"] = { }, }, }, },
        },
    },
} -- end of mission
)";

// Must match the checker's own header row character for character; any difference is reported for
// every block.
const std::string kHeaderRow =
    "Count;Country;Category;Group;Name;Hidden (No);Late (No);Start;AFB;Airbase (nearest);End;AFB;Airbase;"
    "Unit;ID;Type;NVG;Parking;Name;Skin;Callsign;Skill;COM;TACAN;ICLS;1st Heading;";

// Parses kMission afresh on each call. Tracing the row rule gives blue u1/4 to u4/4 (ids 11 to 14,
// unit 15 dropped), the FARP as u1/2 (the tent gives no row) and the beacon as u2/2. Red gets one
// helicopter row. Neutrals get no block, since their group table has no entries.
TMissionCensus Census() { return TakeCensus(TLuaReader(kMission).ReadAssignment()); }

// The CSV the program writes for kMission with "Fill out all fields" unchecked.
std::vector<std::string> GoodCsv() {
  // Index layout: 0 to 2 are the header lines, 3 and 4 the modules, 5 and 6 the blue title and
  // header row, 7 to 12 the blue rows, 13 and 14 the red title and header row, 15 the helicopter
  // row. The cases below address these indices. Continuation rows leave Category empty, which the
  // check accepts.
  return {"File:; m.miz;",
          "Mission:; Caucasus -> sortie",
          "Start:; 01-Jun-2011; 08:00:00",
          "Required Modules:",
          "1;A;",
          "Coalition:; blue",
          kHeaderRow,
          "1;USA;airplane;g1/1;Hawk;;;Runway;22;Batumi;..;-;--;u1/4;11;F-16C_50;;-;Hawk-1;;Enfield11;High;305.00 MHz;;;;",
          "2;;;;;;;;;;;;;u2/4;12;;;-;Hawk-2;;Enfield12;High;305.00 MHz;;;;",
          "3;;;;;;;;;;;;;u3/4;13;;;-;Hawk-3;;Enfield13;High;305.00 MHz;;;;",
          "4;;;;;;;;;;;;;u4/4;14;;;-;Hawk-4;;Enfield14;High;305.00 MHz;;;;",
          "5;;farp;g1/1;Pad;;;;;;;;;u1/2;21;FARP;;;London;;;;127.50 MHz;;;;",
          "6;;tacan;g1/1;Beacon;;;;;;;;;u2/2;32;TACAN_beacon;;;TCN;;;;;;;;",
          "Coalition:; red",
          kHeaderRow,
          "1;Russia;helicopter;g1/1;Hip;;;..;-;--;..;-;--;u1/1;41;Mi-8MT;;-;Hip-1;;;Good;127.50 MHz;"};
}

std::vector<std::string> CsvProblems(const std::vector<std::string>& csv) {
  TCsvCheckCounts counts;
  return CheckSavedCsv(csv, "m.miz", Census(), true, counts);
}

// Seven units: six blue rows plus the single red helicopter.
TEST(MissionCensus, KeepsFourUnitsAGroupAndOnlyFarpAndTacanOfStaticsAndVehicles) {
  const TMissionCensus census = Census();
  EXPECT_EQ(census.theatre, "Caucasus");
  EXPECT_EQ(census.requiredModules, 1);
  ASSERT_EQ(census.blocks.size(), 2u);  // the neutral country has an empty plane table only
  EXPECT_EQ(census.blocks[1].side, "red");

  const auto& blue = census.blocks[0].rows;
  ASSERT_EQ(blue.size(), 6u);
  const std::vector<std::string> unitCells{"u1/4", "u2/4", "u3/4", "u4/4", "u1/2", "u2/2"};
  const std::vector<std::string> ids{"11", "12", "13", "14", "21", "32"};
  for (size_t i = 0; i < blue.size(); ++i) {
    EXPECT_EQ(blue[i].unitCell, unitCells[i]) << i;
    EXPECT_EQ(blue[i].unitId, ids[i]) << i;
  }
  // Only aircraft rows carry route airdromes; the FARP and TACAN rows get an empty set.
  EXPECT_EQ(blue[0].routeAirdromes, std::set<std::string>{"22"});
  EXPECT_EQ(blue[4].kind, TRowKind::Farp);
  EXPECT_EQ(blue[5].kind, TRowKind::Tacan);
  EXPECT_EQ(census.units, 7);
}

TEST(MissionCensus, AGroupTableWithoutEntriesMakesNoBlock) {
  const TMissionCensus census = TakeCensus(TLuaReader(R"(mission = { ["coalition"] = { ["blue"] = { ["country"] = {
      [1] = { ["plane"] = { ["group"] = {}, }, }, }, }, }, })")
                                               .ReadAssignment());
  EXPECT_TRUE(census.blocks.empty());
}

TEST(MissionCensus, MalformedTextRaises) {
  EXPECT_THROW(TLuaReader("mission = { [\"a\"] = \"open").ReadAssignment(), std::runtime_error);
  EXPECT_THROW(TLuaReader("mission = { [\"a\"] = { ").ReadAssignment(), std::runtime_error);
}

// Guards against the checker being too strict: without this, every fault case below could pass by
// flagging everything.
TEST(SavedCsv, TheProgramsShapeOfTheMissionPasses) { EXPECT_EQ(CsvProblems(GoodCsv()), std::vector<std::string>{}); }

// Each case changes one line of GoodCsv and expects at least one problem. For the airdrome case,
// cell 8 holds "22", which is in the group's route set, so cell 9 showing "--" is reported.
TEST(SavedCsv, EachFaultIsFlagged) {
  struct TCase {
    const char* what;
    size_t line;
    // An empty replacement means the line is removed rather than replaced.
    std::string replacement;  // "" removes the line
  };
  const TCase cases[] = {
      {"missing header line", 2, ""},
      {"missing modules line", 4, ""},
      {"missing title", 5, ""},
      {"wrong header row", 6, "Count;Country;"},
      {"missing unit row", 10, ""},
      {"helicopter row with airplane cells", 15,
       "1;Russia;helicopter;g1/1;Hip;;;..;-;--;..;-;--;u1/1;41;Mi-8MT;;-;Hip-1;;;Good;127.50 MHz;;;;"},
      {"unnamed airdrome", 7,
       "1;USA;airplane;g1/1;Hawk;;;Runway;22;--;..;-;--;u1/4;11;F-16C_50;;-;Hawk-1;;Enfield11;High;305.00 MHz;;;;"},
      {"wrong unit ID", 8, "2;;;;;;;;;;;;;u2/4;99;;;-;Hawk-2;;Enfield12;High;305.00 MHz;;;;"},
      {"wrong category", 12, "6;;farp;g1/1;Beacon;;;;;;;;;u2/2;32;TACAN_beacon;;;TCN;;;;;;;;"},
  };
  for (const TCase& c : cases) {
    std::vector<std::string> csv = GoodCsv();
    // Erasing shifts every later line up one. A removed title, for example, makes the header row
    // appear where "Coalition:; blue" is expected, and CheckSavedCsv returns early.
    if (c.replacement.empty()) csv.erase(csv.begin() + static_cast<long>(c.line));
    else csv[c.line] = c.replacement;
    EXPECT_FALSE(CsvProblems(csv).empty()) << c.what;
  }
  std::vector<std::string> extra = GoodCsv();
  // An extra row after the last block is consumed by the red block's loop, so it is flagged as two
  // unit rows against the census's one, not as an unexpected line.
  extra.push_back("2;Russia;helicopter;g1/1;Hip;;;..;-;--;..;-;--;u1/1;42;Mi-8MT;;-;Hip-2;;;Good;127.50 MHz;");
  EXPECT_FALSE(CsvProblems(extra).empty()) << "a row more than the mission holds";
}

TEST(SavedLog, TheRunMustEndWithDoneOnceBeforeSavesLines) {
  const std::string rule = "//" + std::string(36, '-');
  const std::vector<std::string> save{"Saving Overview to     'm.csv'.", "Saving Log to          'm.log'.",
                                      "Saving Descriptions to 'm.txt'.", ""};
  // Appends Save's lines after the run's part so CheckSavedLog can find where the run ends, at
  // "Saving Overview to     '".
  auto log = [&](std::vector<std::string> run) {
    run.insert(run.end(), save.begin(), save.end());
    return run;
  };
  // The two empty lines before Save's lines are skipped backwards, so "Done!", "" and the rule are
  // the last three lines counted.
  EXPECT_TRUE(CheckSavedLog(log({"header", "", "Done!", "", rule, "", ""})).empty());
  EXPECT_FALSE(CheckSavedLog(log({"header", "Ooops :( empty mission?!", ""})).empty());
  // Ends correctly, but "Done!" appears twice before the cut.
  EXPECT_FALSE(CheckSavedLog(log({"Done!", "", "Done!", "", rule})).empty());
  // Without Save's lines the end is the log's size; the tail still matches and "Done!" appears
  // once, so the missing lines are the only problem.
  EXPECT_FALSE(CheckSavedLog({"", "Done!", "", rule}).empty()) << "Save's lines are missing";
}

}  // namespace
