#include "scanner/link_unit_collector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/link_units.h"
#include "support/recording_host.h"

namespace {

TMissionUnit Unit(int id, const std::string& name, bool farp = false, TMapPosition at = {}) {
  TMissionUnit unit;
  unit.SetUnitId(id);
  unit.SetName(name);
  unit.SetIsFarp(farp);
  unit.SetObjectPosition(at);
  return unit;
}

TMissionGroup Group(const std::vector<TMissionUnit>& units) {
  TMissionGroup group;
  for (const TMissionUnit& unit : units) group.AddUnit(unit);
  return group;
}

struct TEntryView {
  int key;
  int unitId;
  std::string name;
  double x;
  double y;
  bool operator==(const TEntryView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TEntryView& e) {
  return os << "{" << e.key << ", " << e.unitId << ", " << e.name << ", " << e.x << ", " << e.y << "}";
}

class LinkUnitCollectorTest : public ::testing::Test {
protected:
  std::vector<TEntryView> Entries() const {
    std::vector<TEntryView> out;
    for (const auto& [key, unit] : st.LinkUnits) {
      out.push_back({key, unit.unitId, unit.name, unit.position.x, unit.position.y});
    }
    return out;
  }

  TRecordingHost host;
  TAnalysisState st{host};
};

TEST_F(LinkUnitCollectorTest, TakesEveryShipAndTheFarpsAmongTheStatics) {
  TMissionCountry usa("USA");
  usa.AddGroup(Group({Unit(30, "Stennis"), Unit(31, "Escort")}), catShip);
  usa.AddGroup(Group({Unit(40, "FARP London", true, {700, 800}), Unit(41, "Hangar")}), catStatic);
  // Neither aircraft nor vehicles are link units, whatever their flags.
  usa.AddGroup(Group({Unit(50, "Viper", true)}), catPlane);
  usa.AddGroup(Group({Unit(60, "TACAN", true)}), catVehicle);
  TMissionCountry uk("UK");
  uk.AddGroup(Group({Unit(20, "Invincible")}), catShip);
  TCoalition blue("Blue");
  blue.AddCountry(usa);
  blue.AddCountry(uk);

  CollectLinkUnits(st, blue);

  // A ship keeps the default object position: its reader sets none.
  EXPECT_EQ(Entries(), (std::vector<TEntryView>{{20, 20, "Invincible", 0, 0},
                                                {30, 30, "Stennis", 0, 0},
                                                {31, 31, "Escort", 0, 0},
                                                {40, 40, "FARP London", 700, 800}}));
  EXPECT_TRUE(host.log.empty());
}

TEST_F(LinkUnitCollectorTest, FirstUnitWithAnIdWinsAcrossCoalitionsCountriesAndCategories) {
  TMissionCountry usa("USA");
  // Statics are taken after ships, so the FARP loses to the ship of the same ID.
  usa.AddGroup(Group({Unit(7, "FARP Seven", true, {1, 2})}), catStatic);
  usa.AddGroup(Group({Unit(7, "Stennis")}), catShip);
  TMissionCountry uk("UK");
  uk.AddGroup(Group({Unit(7, "Invincible"), Unit(8, "Ark Royal")}), catShip);
  TCoalition blue("Blue");
  blue.AddCountry(usa);
  blue.AddCountry(uk);

  TMissionCountry russia("Russia");
  russia.AddGroup(Group({Unit(8, "Kuznetsov"), Unit(9, "Moskva")}), catShip);
  TCoalition red("Red");
  red.AddCountry(russia);

  CollectLinkUnits(st, blue);
  CollectLinkUnits(st, red);

  EXPECT_EQ(Entries(), (std::vector<TEntryView>{{7, 7, "Stennis", 0, 0},
                                                {8, 8, "Ark Royal", 0, 0},
                                                {9, 9, "Moskva", 0, 0}}));
  EXPECT_EQ(LinkUnitName(st, 8), "Ark Royal");
}

TEST_F(LinkUnitCollectorTest, OnlyTheFourStoredShipsOfAGroupAreLinkUnits) {
  TMissionCountry usa("USA");
  usa.AddGroup(Group({Unit(1, "S1"), Unit(2, "S2"), Unit(3, "S3"), Unit(4, "S4"), Unit(5, "S5"),
                      Unit(6, "S6")}),
               catShip);
  TCoalition blue("Blue");
  blue.AddCountry(usa);

  CollectLinkUnits(st, blue);

  EXPECT_EQ(st.LinkUnits.size(), 4u);
  EXPECT_EQ(LinkUnitName(st, 4), "S4");
  EXPECT_EQ(LinkUnitName(st, 5), "--");
}

TEST_F(LinkUnitCollectorTest, CoalitionsWithoutShipsOrFarpsAddNothing) {
  st.LinkUnits.emplace(3, TLinkUnit{3, "earlier", {}});
  TCoalition none("Neutrals");
  TMissionCountry swiss("Switzerland");
  swiss.AddGroup(Group({Unit(3, "Hangar")}), catStatic);
  swiss.AddGroup(Group({Unit(4, "Tank")}), catVehicle);
  TCoalition neutrals("Neutrals");
  neutrals.AddCountry(swiss);

  CollectLinkUnits(st, none);
  CollectLinkUnits(st, neutrals);

  EXPECT_EQ(Entries(), (std::vector<TEntryView>{{3, 3, "earlier", 0, 0}}));
}

}  // namespace
