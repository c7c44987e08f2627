#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"
#include "support/program_copy.h"
#include "support/temp_folder.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

class MissionSettingsPassTest : public DriverTest {
protected:
  // Runs the pass from the line at index start.
  void Run(const Lines& lines, int start = 0) {
    LoadAt(lines, start);
    ReadMissionSettings(st, ab, texts);
  }
  TMissionTexts texts;
};

TEST_F(MissionSettingsPassTest, KeyChainReadsEachSettingUpToTheCoalitionLine) {
  LoadDictionary({"    [\"DictKey_descriptionText_1\"] = \"Mission text\",",
                  "    [\"DictKey_sortie_5\"] = \"Morning Patrol\",",
                  "    [\"DictKey_descriptionBlueTask_2\"] = \"Blue text\",",
                  "    [\"DictKey_descriptionRedTask_3\"] = \"Red text\",",
                  "    [\"DictKey_descriptionNeutralsTask_4\"] = \"Neutral text\","});
  host.memos[TDescrMemo::Mission] = {"left over from the run before"};
  const Lines text = Mission(Join({
      {In(1, "[\"sortie\"] = \"DictKey_sortie_5\","), In(1, "[\"start_time\"] = 28800,")},
      DateBlock(5, 6, 2016),
      {In(1, "[\"descriptionNeutralsTask\"] = \"DictKey_descriptionNeutralsTask_4\","),
       In(1, "[\"descriptionRedTask\"] = \"DictKey_descriptionRedTask_3\","),
       In(1, "[\"descriptionBlueTask\"] = \"DictKey_descriptionBlueTask_2\","),
       In(1, "[\"descriptionText\"] = \"DictKey_descriptionText_1\","),
       In(1, "[\"coalition\"] = "),
       In(1, "[\"theatre\"] = \"Caucasus\",")},  // after the stop: never read
  }));
  Run(text);

  EXPECT_EQ(host.log, (Strings{"The mission sortie is 'Morning Patrol'"}));
  EXPECT_EQ(texts.sortie, "Morning Patrol");
  EXPECT_EQ(texts.startTime, "08:00:00");
  EXPECT_EQ(texts.missionDate, "05-Jun-2016");
  EXPECT_EQ(texts.theatre, "--");
  EXPECT_EQ(host.memos[TDescrMemo::Mission], (Strings{"Mission text"}));
  EXPECT_EQ(host.memos[TDescrMemo::Blues], (Strings{"Blue text"}));
  EXPECT_EQ(host.memos[TDescrMemo::Reds], (Strings{"Red text"}));
  EXPECT_EQ(host.memos[TDescrMemo::Neutrals], (Strings{"Neutral text"}));
  EXPECT_EQ(st.CurrentLine, In(1, "[\"coalition\"] = "));
  EXPECT_EQ(st.CurrentLineIndex, IndexOf("[\"coalition\"] = "));
}

TEST_F(MissionSettingsPassTest, FirstKeyOfTheChainDecidesALine) {
  struct Case {
    const char* name;
    std::string line;
    std::string theatre, sortie, startTime;
    Strings mission, blues;
  };
  LoadDictionary({"    [\"A\"] = \"text A\",", "    [\"B\"] = \"text B\","});
  const Case cases[] = {
      {"theatre before sortie", "[\"theatre\"] = \"T\", [\"sortie\"] = \"S\",",
       "T\", [\"sortie\"] = \"S", "--", "--", {}, {}},
      {"sortie before a description", "[\"descriptionText\"] = \"A\", [\"sortie\"] = \"B\",",
       "--", "text B", "--", {}, {}},
      {"sortie before start time", "[\"start_time\"] = 60, [\"sortie\"] = \"B\",",
       "--", "text B", "--", {}, {}},
      {"start time before a description", "[\"descriptionText\"] = \"A\", [\"start_time\"] = 60,",
       "--", "--", "00:01:00", {}, {}},
      {"mission text before blue task",
       "[\"descriptionBlueTask\"] = \"B\", [\"descriptionText\"] = \"A\",", "--", "--", "--",
       {"text A"}, {}},
      {"blue task alone", "[\"descriptionBlueTask\"] = \"B\",", "--", "--", "--", {}, {"text B"}},
      {"coalition ends the pass before any key", "[\"coalition\"] = [\"sortie\"] = \"S\",",
       "--", "--", "--", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    texts = TMissionTexts{};
    Run(Mission({In(1, c.line), In(1, "[\"coalition\"] = ")}), 2);
    EXPECT_EQ(texts.theatre, c.theatre);
    EXPECT_EQ(texts.sortie, c.sortie);
    EXPECT_EQ(texts.startTime, c.startTime);
    EXPECT_EQ(host.memos[TDescrMemo::Mission], c.mission);
    EXPECT_EQ(host.memos[TDescrMemo::Blues], c.blues);
  }
}

TEST_F(MissionSettingsPassTest, PresentAirbaseFilesAreLoadedMissingOnesReported) {
  struct Case {
    const char* theatre;
    bool loaded;
  };
  const Case cases[] = {{"Caucasus", true}, {"Nevada", true}, {"NoSuchTheatre", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.theatre);
    host.log.clear();
    ab.Clear();
    texts = TMissionTexts{};
    Run(Mission({In(1, std::string("[\"theatre\"] = \"") + c.theatre + "\","), In(1, "[\"coalition\"] = ")}), 2);

    EXPECT_EQ(texts.theatre, c.theatre);
    const Strings head(host.log.begin(), host.log.begin() + std::min<std::size_t>(4, host.log.size()));
    EXPECT_EQ(head, AirbaseFileLines(c.theatre));
    EXPECT_EQ(!ab.AirbaseNames.empty(), c.loaded);
    EXPECT_EQ(!ab.AirbaseCoords.empty(), c.loaded);
    if (c.loaded) {
      EXPECT_EQ(ab.AirbaseNameLines.Count() > 2, true);
    } else {
      const Strings tail(host.log.begin() + 4, host.log.end());
      EXPECT_EQ(tail, MissingPairs(c.theatre));
    }
  }
}

TEST_F(MissionSettingsPassTest, EachAirbaseFileIsLookedForOnItsOwn) {
  // A theatre with only one of its two files: the missing one is reported, the other is
  // still read. The lone file is a copy of a shipped one beside the program: a copy of
  // the test program in a scratch folder, with the Caucasus tables in its abData/.
  if (!InProgramCopy()) {
    TScratchFolder program("program");
    std::filesystem::create_directories(program.PathOf("abData"));
    for (const char* table : {"Caucasus.csv", "Caucasus-Coords.csv"})
      std::filesystem::copy_file(AbData() + table, program.PathOf(std::string("abData/") + table));
    RunCurrentTestInProgramCopy(program.Path());
    return;
  }
  struct Case {
    const char* name;
    bool namesPresent;
  };
  const Case cases[] = {{"only the names file", true}, {"only the coordinates file", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string theatre = "LoneFile";
    const std::string source = AbData() + (c.namesPresent ? "Caucasus.csv" : "Caucasus-Coords.csv");
    const std::string lone = AbData() + theatre + (c.namesPresent ? ".csv" : "-Coords.csv");
    std::filesystem::copy_file(source, lone, std::filesystem::copy_options::overwrite_existing);
    struct TRemove {
      std::string path;
      ~TRemove() { std::filesystem::remove(path); }
    } remove{lone};

    host.log.clear();
    ab.Clear();
    Run(Mission({In(1, "[\"theatre\"] = \"" + theatre + "\","), In(1, "[\"coalition\"] = ")}), 2);

    EXPECT_EQ(!ab.AirbaseNames.empty(), c.namesPresent);
    EXPECT_EQ(!ab.AirbaseCoords.empty(), !c.namesPresent);
    const Strings pairs = MissingPairs(theatre);
    const Strings missing = c.namesPresent ? Strings(pairs.begin() + 2, pairs.end())
                                           : Strings(pairs.begin(), pairs.begin() + 2);
    const Strings other = c.namesPresent ? Strings(pairs.begin(), pairs.begin() + 2)
                                         : Strings(pairs.begin() + 2, pairs.end());
    EXPECT_TRUE(ContainsInOrder(host.log, missing)) << ::testing::PrintToString(host.log);
    EXPECT_FALSE(ContainsInOrder(host.log, {other.front()}));
    if (!c.namesPresent) {
      // The names pair comes right after the four file lines, before the coordinates reader.
      EXPECT_EQ(Strings(host.log.begin() + 4, host.log.begin() + 6), missing);
    } else {
      EXPECT_EQ(Strings(host.log.end() - 2, host.log.end()), missing);
    }
  }
}

TEST_F(MissionSettingsPassTest, ATheatreThatIsNoPlainFileNameLoadsNothing) {
  // "../abData/Caucasus" would reach the real Caucasus files through the parent folder.
  const char* theatres[] = {"../abData/Caucasus", "../x", "..", ".", "", "sub/Caucasus",
                            "..\\Caucasus", "Cau\tcasus"};
  for (const char* theatre : theatres) {
    SCOPED_TRACE(theatre);
    host.log.clear();
    Run(Mission({In(1, std::string("[\"theatre\"] = \"") + theatre + "\","), In(1, "[\"coalition\"] = ")}), 2);

    Strings expected = AirbaseFileLines(theatre);
    const Strings pairs = MissingPairs(theatre);
    expected.insert(expected.end(), pairs.begin(), pairs.end());
    EXPECT_EQ(host.log, expected);
    EXPECT_TRUE(ab.AirbaseNames.empty());
    EXPECT_TRUE(ab.AirbaseCoords.empty());
  }
}

TEST_F(MissionSettingsPassTest, PlainFileNames) {
  struct Case {
    std::string text;
    bool plain;
  };
  const Case cases[] = {
      {"Caucasus", true},     {"Persian Gulf", true}, {"..x", true},   {"x..", true},
      {"Caucasus.old", true}, {"", false},            {".", false},    {"..", false},
      {"a/b", false},         {"a\\b", false},        {"/etc", false}, {"a\tb", false},
      {"a\x7f", false},       {std::string("a\0b", 3), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsPlainFileName(c.text), c.plain) << c.text;
}

TEST_F(MissionSettingsPassTest, SecondTheatreLineReplacesTheFirst) {
  Run(Mission({In(1, "[\"theatre\"] = \"NoSuchTheatre\","), In(1, "[\"theatre\"] = \"Caucasus\","),
               In(1, "[\"coalition\"] = ")}),
      2);
  EXPECT_EQ(texts.theatre, "Caucasus");
  EXPECT_EQ(host.log.size(), 4u + 4u + 4u);  // missing pairs for the first, none for the second
  EXPECT_FALSE(ab.AirbaseNames.empty());
}

TEST_F(MissionSettingsPassTest, AfterTheModulesHandlerTheLastLineIsExaminedFirstThenFromIndexOne) {
  // What the required-modules handler leaves: index 0, CurrentLine the last line.
  const Lines text = {"mission = ", In(1, "[\"sortie\"] = \"first\","), In(1, "[\"coalition\"] = "),
                      In(1, "[\"sortie\"] = \"last\",")};
  LoadDictionary({"    [\"first\"] = \"First sortie\",", "    [\"last\"] = \"Last sortie\","});
  LoadMission(text);
  st.CurrentLineIndex = 0;
  st.CurrentLine = text.back();
  ReadMissionSettings(st, ab, texts);
  EXPECT_EQ(host.log, (Strings{"The mission sortie is 'Last sortie'", "The mission sortie is 'First sortie'"}));
}

TEST_F(MissionSettingsPassTest, NoCoalitionLineStepsPastTheEnd) {
  const Lines text = Mission({In(1, "[\"sortie\"] = \"S\",")});
  LoadDictionary({"    [\"S\"] = \"Strike\","});
  LoadAt(text, 2);
  EXPECT_THROW(ReadMissionSettings(st, ab, texts), EStringListError);
  EXPECT_EQ(st.CurrentLineIndex, static_cast<int>(text.size()));
  EXPECT_EQ(texts.sortie, "Strike");
}

}  // namespace
