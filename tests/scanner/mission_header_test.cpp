#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/date_time.h"
#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

class MissionHeaderTest : public DriverTest {
protected:
  void SetUp() override {
    DriverTest::SetUp();
    texts.theatre = "Caucasus";
    texts.sortie = "Morning Patrol";
    texts.missionDate = "05-Jun-2016";
    texts.startTime = "08:00:00";
    st.MissionPath = "/home/pilot/Missions/Alpha.miz";
    st.ArchiveDateTime = EncodeDateTime(2025, 7, 7, 14, 5, 59);
  }

  // A country with one ship group whose single unit has the given ID and name.
  static TMissionCountry ShipCountry(int unitId, const std::string& name) {
    TMissionUnit unit;
    unit.SetUnitId(unitId);
    unit.SetName(name);
    TMissionGroup group;
    group.AddUnit(unit);
    TMissionCountry country("Navy of " + name);
    country.AddGroup(group, catShip);
    return country;
  }

  TMissionTexts texts;
  TMissionRecords records;
};

TEST_F(MissionHeaderTest, MissionLinesAndLabels) {
  st.LogEnabled = true;
  host.reduceSpam = true;
  ShowMissionHeader(st, ab, texts, records);

  EXPECT_EQ(host.log, (Strings{"", "The mission theatre is    'Caucasus'",
                               "The mission sortie is     'Morning Patrol'",
                               "The mission date is       '05-Jun-2016'",
                               "The mission start time is '08:00:00'", ""}));
  EXPECT_EQ(host.labels[TDescrLabel::MizName],
            "DCS mission file (.miz)    = '/home/pilot/Missions/Alpha.miz'");
  // Minutes are cut, not rounded.
  EXPECT_EQ(host.labels[TDescrLabel::FileDateTime], "DCS mission file date/time = '07-Jul-2025 14:05'");
  EXPECT_EQ(host.labels[TDescrLabel::MizTheatre],
            "Mission theatre/sortie     = 'Caucasus' / 'Morning Patrol'");
  EXPECT_EQ(host.labels[TDescrLabel::MizDateTime], "Mission date/start         = '05-Jun-2016' / '08:00:00'");
}

TEST_F(MissionHeaderTest, DefaultTextsShowAsDashes) {
  texts = TMissionTexts{};
  ShowMissionHeader(st, ab, texts, records);
  EXPECT_EQ(host.log[1], "The mission theatre is    '--'");
  EXPECT_EQ(host.labels[TDescrLabel::MizTheatre], "Mission theatre/sortie     = '--' / '--'");
  EXPECT_EQ(host.labels[TDescrLabel::MizDateTime], "Mission date/start         = '--' / '--'");
}

TEST_F(MissionHeaderTest, LinkUnitsOfAllSidesWithBlueFirst) {
  records.blueCoalition.AddCountry(ShipCountry(7, "Blue ship"));
  records.redCoalition.AddCountry(ShipCountry(7, "Red ship"));
  records.redCoalition.AddCountry(ShipCountry(8, "Red carrier"));
  records.neutralCoalition.AddCountry(ShipCountry(9, "Neutral ferry"));
  ShowMissionHeader(st, ab, texts, records);

  ASSERT_EQ(st.LinkUnits.size(), 3u);
  EXPECT_EQ(st.LinkUnits.at(7).name, "Blue ship");
  EXPECT_EQ(st.LinkUnits.at(8).name, "Red carrier");
  EXPECT_EQ(st.LinkUnits.at(9).name, "Neutral ferry");
}

TEST_F(MissionHeaderTest, OptionsDecideTheTablesAndTheLogSwitch) {
  struct Case {
    bool reduceSpam, airbaseInfo;
    bool tables, logEnabled;
  };
  const Case cases[] = {
      {true, false, false, false},
      {true, true, false, false},
      {false, false, false, true},
      {false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "reduceSpam " << c.reduceSpam << " airbaseInfo " << c.airbaseInfo);
    host.log.clear();
    host.reduceSpam = c.reduceSpam;
    host.airbaseInfo = c.airbaseInfo;
    st.LogEnabled = true;
    ShowMissionHeader(st, ab, texts, records);

    EXPECT_EQ(st.LogEnabled, c.logEnabled);
    const Strings after(host.log.begin() + 6, host.log.end());
    if (!c.tables) {
      EXPECT_TRUE(after.empty()) << ::testing::PrintToString(after);
      continue;
    }
    // Headings in order, each followed by its table; empty tables still print headings.
    EXPECT_TRUE(ContainsInOrder(after, {"Theatre Airfields Table:", "Airbase Coordinates Table:",
                                        "Link Units Table:", " ID   | Link Unit"}))
        << ::testing::PrintToString(after);
    EXPECT_EQ(after.front(), "Theatre Airfields Table:");
  }
}

}  // namespace
