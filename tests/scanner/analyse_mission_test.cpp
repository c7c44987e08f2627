/*
 * Tests AnalyseMission end to end through the DriverTest fixture. Each test loads mission and
 * dictionary text into the shared state st and calls AnalyseMission with the airbase catalogue ab.
 * It then compares what the recording host collected (log, status, memos, labels, messages, beeps)
 * and the CSV lines the run wrote. st and ab persist across the cases of a looping test, so such
 * tests reset host and, where it matters, the CSV list and other accumulated fields before each
 * run. The last test analyses every corpus archive and checks the output against an overview read
 * from the mission text without the scanner.
 */
#include "scanner/analyse_mission.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/date_time.h"
#include "platform/errors.h"
#include "scanner/mission_text_fixture.h"
#include "support/corpus.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

// The four lines a completed analysis ends its log with; failing runs are checked for never
// reaching "Done!".
const Strings kClosing{"", "Done!", "", "//------------------------------------"};

// Flattens the parts in order, e.g. Concat({{"a"}, {}, {"b", "c"}}) gives {"a", "b", "c"}; an
// empty part adds nothing.
Strings Concat(std::initializer_list<Strings> parts) {
  Strings out;
  for (const Strings& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class AnalyseMissionTest : public DriverTest {
protected:
  // Loads the mission before the dictionary and analyses under the member name "mission"; passing
  // {} as dictionary gives an empty one instead of SmallDictionary.
  void Analyse(const Lines& mission, const Lines& dictionary = SmallDictionary()) {
    LoadMission(mission);
    LoadDictionary(dictionary);
    AnalyseMission(st, ab, "mission");
  }
  // Whole-line equality only: a log line that merely contains the text does not count.
  static bool Has(const Strings& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
};

// An empty mission is reported once in log and status and stops there: earlier memos and labels
// stay, no CSV is written, and a log switched off beforehand is switched on again.
TEST_F(AnalyseMissionTest, EmptyMissionIsReportedWithoutClosingLines) {
  host.memos[TDescrMemo::Mission] = {"kept"};
  host.labels[TDescrLabel::MizName] = "run before";
  // Switched off so the last check proves the analysis restores logging even on this early exit.
  st.LogEnabled = false;
  Analyse({}, {});

  EXPECT_EQ(host.log, (Strings{"Ooops :( empty mission?!"}));
  EXPECT_EQ(host.status, "Ooops :( empty mission?!");
  EXPECT_EQ(host.memos[TDescrMemo::Mission], (Strings{"kept"}));
  EXPECT_EQ(host.labels[TDescrLabel::MizName], "run before");
  EXPECT_TRUE(CsvLines().empty());
  EXPECT_TRUE(st.LogEnabled);
}

TEST_F(AnalyseMissionTest, WrongFirstLineGoesStraightToTheClosingLines) {
  const std::string ruler(60, '=');
  // Each first line differs from "mission = " only by a missing trailing space, a brace, leading
  // indentation, case, emptiness or a trailing carriage return, and every one must be rejected.
  const char* firstLines[] = {"mission =", "mission = {", "  mission = ", "Mission = ", "",
                              "mission = \r"};
  for (const char* first : firstLines) {
    SCOPED_TRACE(first);
    // Recreated per case so log, beeps and messages hold this run alone.
    host = TRecordingHost{};
    host.memos[TDescrMemo::Mission] = {"kept"};
    host.labels[TDescrLabel::MizName] = "run before";
    LoadMission(SmallMission("Caucasus"));
    st.MissionLines.Put(0, first);
    AnalyseMission(st, ab, "mission");

    // The error sits between two 60-character rulers and is followed directly by the closing
    // lines, with one beep and one message.
    EXPECT_EQ(host.log, Concat({{"", ruler, "Autschn :( ... wrong mission file ?!", ruler}, kClosing}));
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.messages, (Strings{"Autschn :( ... wrong mission file ?!"}));
    EXPECT_EQ(host.memos[TDescrMemo::Mission], (Strings{"kept"}));
    EXPECT_EQ(host.labels[TDescrLabel::MizName], "run before");
    EXPECT_TRUE(st.LogEnabled);
    EXPECT_TRUE(CsvLines().empty());
    EXPECT_TRUE(ab.AirbaseNames.empty());
  }
}

// A mission holding only the header line: the requiredModules search logs its warning, then
// reading past the end throws EStringListError, yet logging is on again and no CSV exists.
TEST_F(AnalyseMissionTest, OnlyTheFirstLineRunsPastTheEndAndLeavesWithTheLogOn) {
  LoadMission({"mission = "});
  EXPECT_THROW(AnalyseMission(st, ab, "mission"), EStringListError);
  EXPECT_EQ(host.log, (Strings{"", "'requiredModules' not found! Too old mission file?!", ""}));
  EXPECT_TRUE(st.LogEnabled);
  EXPECT_TRUE(CsvLines().empty());
}

// The whole log of a small mission under each combination of the three switches.
TEST_F(AnalyseMissionTest, OptionsAndTraceMatrix) {
  // A theatre without airbase files, so the front holds the missing-file lines and the tables
  // below have no rows.
  const std::string theatre = "NoSuchTheatre";
  const Lines mission = SmallMission(theatre);
  const int lineCount = static_cast<int>(mission.size());
  const Strings front = Concat({{"", "Required Mod: 'A-4E-C' on line 5",
                                 "Required Mod: 'F-4E-45MC' on line 6", ""},
                                AirbaseFileLines(theatre), MissingPairs(theatre)});
  const Strings header{"",
                       "The mission theatre is    'NoSuchTheatre'",
                       "The mission sortie is     'Morning Patrol'",
                       "The mission date is       '05-Jun-2016'",
                       "The mission start time is '08:00:00'",
                       ""};
  // Printed only with airbaseInfo on and reduceSpam off; only headers and rulers, as the theatre
  // loads no airfields and the mission has no link units.
  const Strings tables{"Theatre Airfields Table:",
                       "Airbase Coordinates Table:",
                       std::string(61, '-'),
                       "Airfield Name (* custom location)   | Coordinates (x, y) [km]",
                       std::string(61, '-'),
                       std::string(61, '-'),
                       "",
                       "Link Units Table:",
                       std::string(37, '-'),
                       " ID   | Link Unit",
                       std::string(37, '-'),
                       std::string(37, '-'),
                       ""};
  // Printed whenever reduceSpam is off; the mission holds no units, so the total is 0.
  const Strings rest{"reached line " + std::to_string(lineCount) + ": } -- end of mission",
                     "",
                     "=== Game Over! ===",
                     "",
                     "Summary:",
                     std::string(65, '-'),
                     "Total number of units = 0",
                     std::string(65, '-'),
                     "",
                     "Group Details:"};

  // Bit 0 is reduceSpam, bit 1 airbaseInfo, bit 2 trace; e.g. bits 5 runs with reduceSpam and
  // trace on and airbaseInfo off.
  for (int bits = 0; bits < 8; ++bits) {
    const bool reduceSpam = bits & 1, airbaseInfo = bits & 2, trace = bits & 4;
    SCOPED_TRACE(::testing::Message() << "reduceSpam " << reduceSpam << " airbaseInfo "
                                      << airbaseInfo << " trace " << trace);
    host = TRecordingHost{};
    host.reduceSpam = reduceSpam;
    host.airbaseInfo = airbaseInfo;
    st.TraceEnabled = trace;
    // The CSV list lives in st and would otherwise grow across iterations.
    st.CsvLines.Clear();
    st.MissionPath = "/home/pilot/Missions/Alpha.miz";
    Analyse(mission);

    // reduceSpam drops both tables and rest, airbaseInfo adds tables only when rest is printed,
    // and header and kClosing appear in every combination.
    Strings tail = header;
    if (!reduceSpam) {
      if (airbaseInfo) tail = Concat({tail, tables});
      tail = Concat({tail, rest});
    }
    tail = Concat({tail, kClosing});
    // Without trace the log is exactly front plus tail; trace interleaves extra lines, so only the
    // tail is compared exactly and the rest must appear in order.
    if (!trace) {
      EXPECT_EQ(host.log, Concat({front, tail}));
    } else {
      EXPECT_EQ(LogTail(tail.size()), tail);
      // Turns the 0-based index of the text in the mission into the 1-based number the trace
      // prints, e.g. index 11 prints as 12.
      const auto line = [&](const std::string& text) { return std::to_string(IndexOf(text) + 1); };
      EXPECT_TRUE(ContainsInOrder(
          host.log, Concat({front,
                            {">>>> Current coalition is 'blue' (line " + line("[\"blue\"] = ") + ")",
                             ">>>> Name of the country: USA",
                             ">>>> Current coalition is 'red' (line " + line("[\"red\"] = ") + ")",
                             ">>>> Name of the country: Russia",
                             ">>>> Current coalition is 'neutrals' (line " + line("[\"neutrals\"] = ") + ")",
                             ">>>> Name of the country: Switzerland",
                             "'end-of-coalition' detected at line " + line("}, -- end of [\"coalition\"]"),
                             "descr = 'Morning Patrol'"},
                            tail})))
          << ::testing::PrintToString(host.log);
    }
    EXPECT_TRUE(st.LogEnabled);
    // The CSV is the same under every switch: file name without folder, theatre and sortie, date
    // and time, then numbered modules.
    EXPECT_EQ(CsvLines(), (Strings{"File:; Alpha.miz;", "Mission:; NoSuchTheatre -> Morning Patrol",
                                   "Start:; 05-Jun-2016; 08:00:00", "Required Modules:",
                                   "1;A-4E-C;", "2;F-4E-45MC;"}))
        << "MissionPath " << st.MissionPath;
  }
}

// The mission memo and labels are rewritten from the mission, and a memo left by a previous run is
// emptied.
TEST_F(AnalyseMissionTest, MemosLabelsAndRecordsOfASmallMission) {
  st.MissionPath = "/home/pilot/Missions/Alpha.miz";
  // The label shows this time to the minute, so the 58 seconds do not appear.
  st.ArchiveDateTime = EncodeDateTime(2016, 6, 5, 14, 3, 58);
  host.memos[TDescrMemo::Blues] = {"from the run before"};
  Analyse(SmallMission("NoSuchTheatre"));

  EXPECT_EQ(host.memos[TDescrMemo::Mission], (Strings{"Fly well"}));
  EXPECT_TRUE(host.memos[TDescrMemo::Blues].empty());
  EXPECT_EQ(host.labels[TDescrLabel::MizName], "DCS mission file (.miz)    = '/home/pilot/Missions/Alpha.miz'");
  EXPECT_EQ(host.labels[TDescrLabel::FileDateTime], "DCS mission file date/time = '05-Jun-2016 14:03'");
  EXPECT_EQ(host.labels[TDescrLabel::MizTheatre],
            "Mission theatre/sortie     = 'NoSuchTheatre' / 'Morning Patrol'");
  EXPECT_EQ(host.labels[TDescrLabel::MizDateTime], "Mission date/start         = '05-Jun-2016' / '08:00:00'");
  EXPECT_EQ(st.CoalitionMask, 7);
}

// Blue's country holds no group, so only red and neutrals get a CSV block, in mission order; with
// no sortie or date the CSV shows "--", and start_time 43200 seconds shows as 12:00:00.
TEST_F(AnalyseMissionTest, EachCoalitionWithGroupsGetsItsCsvBlock) {
  host.reduceSpam = false;
  st.MissionPath = "/m/Alpha.miz";
  const Lines mission = Mission(Join({RequiredModules({}), {In(1, "[\"theatre\"] = \"Caucasus\",")},
                                      Coalition(Join({Side("red", CountryWithVehicle(1, "Russia", 11)),
                                                      Side("blue", Country(1, "USA")),
                                                      Side("neutrals", CountryWithVehicle(1, "Swiss", 12))})),
                                      {In(1, "[\"start_time\"] = 43200,")}}));
  Analyse(mission);

  Strings titles;
  for (const std::string& line : CsvLines()) {
    if (line.rfind("Coalition:; ", 0) == 0) titles.push_back(line);
  }
  EXPECT_EQ(titles, (Strings{"Coalition:; red", "Coalition:; neutrals"}));
  const Strings csv = CsvLines();
  ASSERT_GE(csv.size(), 3u);
  EXPECT_EQ(Strings(csv.begin(), csv.begin() + 3),
            (Strings{"File:; Alpha.miz;", "Mission:; Caucasus -> --", "Start:; --; 12:00:00"}));
  EXPECT_EQ(csv[3], "Coalition:; red");  // an empty module block writes no module lines
  EXPECT_EQ(st.TotalUnits, 2);
  EXPECT_TRUE(Has(host.log, "Total number of units = 2"));
  EXPECT_FALSE(ab.AirbaseNames.empty());  // the real Caucasus tables
  // The Caucasus airbase files exist, so no missing-file line starting "Uhm :(" may appear.
  for (const std::string& line : host.log) EXPECT_EQ(line.rfind("Uhm :(", 0), std::string::npos) << line;
}

// Sortie and start time are found above or below the coalition table; when both places hold them
// the later values win, e.g. 43200 s over 28800 s gives 12:00:00.
TEST_F(AnalyseMissionTest, SortieAndStartTimeAreTakenAboveOrBelowTheCoalitionTable) {
  const Lines settings{In(1, "[\"sortie\"] = \"DictKey_sortie_5\","), In(1, "[\"start_time\"] = 28800,")};
  const Lines later{In(1, "[\"sortie\"] = \"DictKey_sortie_6\","), In(1, "[\"start_time\"] = 43200,")};
  const Lines coalition = Coalition(Side("blue", Country(1, "USA")));
  const Lines theatre{In(1, "[\"theatre\"] = \"NoSuchTheatre\",")};
  struct Case {
    const char* what;
    Lines mission;
    std::string sortie, startTime;
  };
  const Case cases[] = {
      {"below", Mission(Join({RequiredModules({}), theatre, coalition, settings})), "Morning Patrol", "08:00:00"},
      {"above", Mission(Join({RequiredModules({}), settings, theatre, coalition})), "Morning Patrol", "08:00:00"},
      {"above and below: the lower ones win",
       Mission(Join({RequiredModules({}), settings, theatre, coalition, later})), "Evening Patrol", "12:00:00"},
  };
  Lines dictionary = SmallDictionary();
  // Inserted before the small dictionary's last line so DictKey_sortie_6 resolves to Evening
  // Patrol in the third case.
  dictionary.insert(dictionary.end() - 1, "    [\"DictKey_sortie_6\"] = \"Evening Patrol\",");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host = TRecordingHost{};
    st.CsvLines.Clear();
    st.MissionPath = "/m/Alpha.miz";
    Analyse(c.mission, dictionary);

    const Strings csv = CsvLines();
    ASSERT_GE(csv.size(), 3u);
    EXPECT_EQ(csv[1], "Mission:; NoSuchTheatre -> " + c.sortie);
    EXPECT_EQ(csv[2], "Start:; --; " + c.startTime);
    EXPECT_EQ(host.labels[TDescrLabel::MizTheatre],
              "Mission theatre/sortie     = 'NoSuchTheatre' / '" + c.sortie + "'");
    EXPECT_TRUE(Has(host.log, "The mission start time is '" + c.startTime + "'"));
  }
}

// The catalogue is emptied at the start of each analysis, dropping the old field with key 99; only
// a theatre whose files exist loads data, while names with path parts such as "../x" load nothing
// and log both missing-file lines.
TEST_F(AnalyseMissionTest, AirbaseTablesStartEmptyAndATraversalTheatreLoadsNothing) {
  struct Case {
    const char* theatre;
    bool loaded;
  };
  const Case cases[] = {{"Caucasus", true}, {"NoSuchTheatre", false}, {"../x", false},
                        {"../abData/Caucasus", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theatre);
    host = TRecordingHost{};
    // What an earlier mission left: its airfields and a FARP.
    ab.AirbaseNames[99] = "Old Field";
    ab.AddCustomLocation("Old FARP", TMapPosition{1.0, 2.0});
    Analyse(SmallMission(c.theatre));

    EXPECT_EQ(ab.AirbaseNames.empty(), !c.loaded);
    EXPECT_EQ(ab.AirbaseNames.count(99), 0u);
    EXPECT_EQ(ab.AirbaseCoords.empty(), !c.loaded);
    EXPECT_EQ(Has(host.log, "Uhm :( Missing airbase data file :("), !c.loaded);
    EXPECT_EQ(Has(host.log, "Uhm :( Missing airbase coodinates file"), !c.loaded);
    EXPECT_TRUE(Has(host.log, "The mission theatre is    '" + std::string(c.theatre) + "'"));
  }
}

TEST_F(AnalyseMissionTest, FarpWithAnEmptyFrequencyIsAnalysedAsOneWithoutTheKey) {
  // The editor writes `""` for a heliport whose frequency was left empty: the mission is
  // analysed as if the key were missing (another key line stands in its place there).
  const auto farpMission = [](const std::string& frequencyLine) {
    return Mission(Join({RequiredModules({}), {In(1, "[\"theatre\"] = \"Caucasus\",")},
                         Coalition(Join({Side("blue", CountryWithFarp(1, "USA", 31, frequencyLine)),
                                         Side("red", CountryWithVehicle(1, "Russia", 11))})),
                         {In(1, "[\"start_time\"] = 43200,")}}));
  };
  // The two missions differ only in this one key line of the FARP.
  const Lines empty = farpMission("[\"heliport_frequency\"] = \"\",");
  const Lines missing = farpMission("[\"heliport_callsign_id\"] = 2,");
  // The line the FARP reader writes for the empty frequency, expected only in a trace.
  const std::string zeroLine = "the farp's frequency is    = '0.00'";
  for (const bool trace : {false, true}) {
    SCOPED_TRACE(trace ? "trace" : "no trace");
    struct Outcome {
      Strings log, csv;
    };
    // Resets host and the fields a run accumulates into (CSV, link units, unit total) so the two
    // runs can be compared whole.
    const auto analyse = [&](const Lines& mission) {
      host = TRecordingHost{};
      host.reduceSpam = false;
      st.TraceEnabled = trace;
      // What a run starts from.
      st.CsvLines.Clear();
      st.LinkUnits.clear();
      st.TotalUnits = 0;
      st.MissionPath = "/m/Pads.miz";
      Analyse(mission);
      return Outcome{host.log, CsvLines()};
    };
    const Outcome withoutKey = analyse(missing);
    // Runs last, so host afterwards holds the empty-frequency run that the message check reads.
    const Outcome withEmpty = analyse(empty);

    EXPECT_EQ(withEmpty.log.back(), kClosing.back());
    EXPECT_TRUE(Has(withEmpty.log, "Total number of units = 2"));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(withEmpty.csv, withoutKey.csv);
    const auto farpRow = std::find_if(withEmpty.csv.begin(), withEmpty.csv.end(), [](const std::string& row) {
      return row.find(";farp;") != std::string::npos;
    });
    ASSERT_NE(farpRow, withEmpty.csv.end()) << ::testing::PrintToString(withEmpty.csv);
    EXPECT_NE(farpRow->find(";31;Invisible FARP;"), std::string::npos) << *farpRow;
    EXPECT_NE(farpRow->find(";0.00 MHz;"), std::string::npos) << *farpRow;  // as for no frequency
    // The log only adds the reader's 0 line, written with the reader's other lines in a trace.
    Strings expectedLog = withoutKey.log;
    if (trace) {
      // The zero line is expected directly after the FARP's ID line in the trace.
      const auto id = std::find(expectedLog.begin(), expectedLog.end(), "the farp's ID              = '31' (31)");
      ASSERT_NE(id, expectedLog.end());
      expectedLog.insert(id + 1, zeroLine);
    }
    EXPECT_EQ(withEmpty.log, expectedLog);
    EXPECT_EQ(Has(withEmpty.log, zeroLine), trace);
  }
}

// Each failure throws before "Done!", leaves logging on, writes no CSV and keeps the previous
// label; the three cases cover a non-numeric country entry, a start time of "8h" and a coalition
// table that never closes.
TEST_F(AnalyseMissionTest, FailuresLeaveWithTheLogSwitchedOnAgain) {
  struct Case {
    const char* name;
    Lines mission;
    bool reduceSpam;
  };
  // "[x]" stands where a numbered country entry is expected.
  const Lines badEntry = Mission(Join({RequiredModules({}),
                                       Coalition(Side("blue", {In(4, "[x] = "), In(4, "{"),
                                                               In(4, "}, -- end of [x]")}))}));
  const Lines badStart = Mission(Join({RequiredModules({}), Coalition(Side("blue", Country(1, "USA"))),
                                       {In(1, "[\"start_time\"] = 8h,")}}));
  // The blue table is opened and the text ends before any closing line.
  const Lines noCoalitionEnd = {"mission = ", In(1, "[\"requiredModules\"] = {},"),
                                In(1, "[\"coalition\"] = "), In(1, "{"), In(2, "[\"blue\"] = ")};
  const Case cases[] = {
      {"bad country entry number during the quiet walk", badEntry, true},
      {"bad start time", badStart, false},
      {"coalition table without its end", noCoalitionEnd, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host = TRecordingHost{};
    host.labels[TDescrLabel::MizName] = "run before";
    host.reduceSpam = c.reduceSpam;
    st.CsvLines.Clear();
    LoadMission(c.mission);
    EXPECT_ANY_THROW(AnalyseMission(st, ab, "mission"));
    EXPECT_TRUE(st.LogEnabled);
    EXPECT_TRUE(CsvLines().empty());
    EXPECT_EQ(host.labels[TDescrLabel::MizName], "run before");
    EXPECT_FALSE(Has(host.log, "Done!"));
  }
}

TEST_F(AnalyseMissionTest, MissionWithoutModulesBlockIsScannedFromTheTop) {
  // The settings before the coalition are still found after the handler's restart.
  const Lines mission = Mission(Join({DateBlock(1, 2, 2003), {In(1, "[\"theatre\"] = \"NoSuchTheatre\",")},
                                      Coalition(Side("blue", Country(1, "USA")))}));
  // The warning is logged, yet date and theatre placed above the coalition are still reported and
  // the run completes.
  Analyse(mission);
  EXPECT_TRUE(Has(host.log, "'requiredModules' not found! Too old mission file?!"));
  EXPECT_TRUE(Has(host.log, "The mission date is       '01-Feb-2003'"));
  EXPECT_TRUE(Has(host.log, "The mission theatre is    'NoSuchTheatre'"));
  EXPECT_EQ(host.log.back(), kClosing.back());
}

// What a plausible overview of a real mission holds, read from the mission text without
// the scanner: the module names of the required-modules block, and the sides (in
// blue, red, neutrals order) whose tables hold a group.
struct TExpectedOverview {
  Strings modules;
  Strings sidesWithGroups;
};

// Matches lines by exact indentation; a module name is the text between ` = "` and the line's last
// two characters, so `["1"] = "A-4E-C",` at depth 2 yields A-4E-C.
TExpectedOverview ExpectedOverview(const TStringList& lines) {
  TExpectedOverview expected;
  bool inModules = false, inCoalition = false;
  std::string side;
  bool hasGroups[3] = {false, false, false};
  const std::string sides[3] = {"blue", "red", "neutrals"};
  for (const std::string& line : lines.Lines()) {
    if (line == In(1, "[\"requiredModules\"] = ")) inModules = true;
    else if (line == In(1, "}, -- end of [\"requiredModules\"]")) inModules = false;
    else if (inModules && line.rfind(In(2, "[\""), 0) == 0) {
      const std::size_t open = line.find(" = \"");
      expected.modules.push_back(line.substr(open + 4, line.size() - open - 6));
    }
    if (line == In(1, "[\"coalition\"] = ")) inCoalition = true;
    else if (line == In(1, "}, -- end of [\"coalition\"]")) inCoalition = false;
    if (!inCoalition) continue;
    // side keeps the last side header seen inside the coalition, so every groupId below counts for
    // it until the next header.
    for (const std::string& s : sides) {
      if (line == In(2, "[\"" + s + "\"] = ")) side = s;
    }
    if (line.find("[\"groupId\"] = ") != std::string::npos) {
      for (int i = 0; i < 3; ++i) hasGroups[i] = hasGroups[i] || side == sides[i];
    }
  }
  for (int i = 0; i < 3; ++i) {
    if (hasGroups[i]) expected.sidesWithGroups.push_back("Coalition:; " + sides[i]);
  }
  return expected;
}

// Every test mission analyses without a failure into a plausible overview.
TEST_F(AnalyseMissionTest, EveryCorpusArchive) {
  const std::vector<std::string> archives = corpus::ArchiveNames();
  ASSERT_FALSE(archives.empty());

  bool sawModules = false;
  for (const std::string& name : archives) {
    SCOPED_TRACE(name);
    // A fresh host, state and catalogue per archive, so nothing one archive leaves behind affects
    // the next.
    TRecordingHost runHost;
    runHost.reduceSpam = false;  // the whole log, tables included
    runHost.airbaseInfo = true;
    TAnalysisState run(runHost);
    TAirbaseCatalogue catalogue;
    {
      corpus::TTempDir folder;
      ASSERT_FALSE(folder.Path().empty());
      // Newer archives keep the dictionary under l10n/DEFAULT/, older ones at the top.
      corpus::ExtractMembers(corpus::ArchivePath(name), folder.Path(),
                             {"mission", "dictionary", "l10n/DEFAULT/dictionary"});
      run.MissionLines.LoadFromFile(folder.Path() + "/mission");
      if (FileExists(folder.Path() + "/dictionary")) {
        run.DictionaryLines.LoadFromFile(folder.Path() + "/dictionary");
      }
    }
    ASSERT_GT(run.MissionLines.Count(), 0);
    EXPECT_GT(run.DictionaryLines.Count(), 0);
    run.MissionPath = corpus::ArchivePath(name);

    ASSERT_NO_THROW(AnalyseMission(run, catalogue, "mission"));

    const Strings csv = run.CsvLines.Lines();
    ASSERT_GE(csv.size(), 3u);
    EXPECT_EQ(csv[0], "File:; " + name + ";");
    EXPECT_EQ(csv[1].rfind("Mission:; ", 0), 0u) << csv[1];
    EXPECT_EQ(csv[2].rfind("Start:; ", 0), 0u) << csv[2];
    // At least one of date and start time must be found in every archive.
    EXPECT_NE(csv[2], "Start:; --; --");

    const TExpectedOverview expected = ExpectedOverview(run.MissionLines);
    Strings modules;
    std::size_t next = 3;
    if (!expected.modules.empty()) {
      sawModules = true;
      // Strictly greater: the CSV must hold the three header lines, the "Required Modules:" line
      // and one numbered line per module, plus at least one line more.
      ASSERT_GT(csv.size(), 3 + expected.modules.size());
      EXPECT_EQ(csv[3], "Required Modules:");
      for (std::size_t i = 0; i < expected.modules.size(); ++i) {
        EXPECT_EQ(csv[4 + i], std::to_string(i + 1) + ";" + expected.modules[i] + ";");
      }
      next = 4 + expected.modules.size();
    }
    Strings titles;
    for (std::size_t i = next; i < csv.size(); ++i) {
      if (csv[i].rfind("Coalition:; ", 0) == 0) titles.push_back(csv[i]);
    }
    EXPECT_EQ(titles, expected.sidesWithGroups);
    if (!titles.empty()) {
      EXPECT_EQ(csv[next], titles.front());  // the first block follows the header at once
      EXPECT_GT(run.TotalUnits, 0);
    }

    EXPECT_TRUE(run.LogEnabled);
    ASSERT_GE(runHost.log.size(), kClosing.size());
    // The log must end with exactly the four closing lines.
    EXPECT_EQ(Strings(runHost.log.end() - 4, runHost.log.end()), kClosing);
    EXPECT_TRUE(Has(runHost.log, "Group Details:"));
    EXPECT_TRUE(Has(runHost.log, "Total number of units = " + std::to_string(run.TotalUnits)));
  }
  EXPECT_TRUE(sawModules);  // Mission_with_required_modules.miz
}

}  // namespace
