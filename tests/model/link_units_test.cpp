#include "model/link_units.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace {

class LinkUnitsTest : public ::testing::Test {
protected:
  TRecordingHost host;
  TAnalysisState st{host};
};

TEST_F(LinkUnitsTest, NamesKnownUnitsAndDashesOthersWithoutAddingEntries) {
  st.LinkUnits.emplace(5, TLinkUnit{5, "CVN-74 Stennis", {-1000.5, 2000.25}});
  st.LinkUnits.emplace(-3, TLinkUnit{-3, "FARP London", {}});

  const std::pair<int, const char*> cases[] = {
      {5, "CVN-74 Stennis"}, {-3, "FARP London"}, {0, "--"}, {6, "--"},
  };
  for (const auto& [id, name] : cases) EXPECT_EQ(LinkUnitName(st, id), name) << id;
  EXPECT_EQ(st.LinkUnits.size(), 2u);
  EXPECT_EQ(st.LinkUnits.count(0), 0u);
}

TEST_F(LinkUnitsTest, TheFirstEntryOfAnIdStays) {
  // Inserting never overwrites: a later unit with the same ID is not stored.
  st.LinkUnits.insert(LinkUnitEntry(7, TLinkUnit{7, "blue ship", {1, 2}}));
  st.LinkUnits.insert(LinkUnitEntry(7, TLinkUnit{7, "red ship", {3, 4}}));
  EXPECT_EQ(LinkUnitName(st, 7), "blue ship");
  EXPECT_EQ(st.LinkUnits.at(7).position.x, 1.0);
  EXPECT_EQ(st.LinkUnits.at(7).position.y, 2.0);
}

TEST(LinkUnitTest, ValueInitialisedLinkUnitIsEmpty) {
  const TLinkUnit unit{};
  EXPECT_EQ(unit.unitId, 0);
  EXPECT_EQ(unit.name, "");
  EXPECT_EQ(unit.position.x, 0.0);
  EXPECT_EQ(unit.position.y, 0.0);
}

}  // namespace
