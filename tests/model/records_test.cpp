#include "model/records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

TMissionUnit NamedUnit(const std::string& name) {
  TMissionUnit unit;
  unit.SetName(name);
  return unit;
}

TMissionGroup GroupWithUnits(const std::string& name, int units) {
  TMissionGroup group;
  group.SetName(name);
  for (int i = 1; i <= units; ++i) group.AddUnit(NamedUnit(name + "-" + std::to_string(i)));
  return group;
}

// ---------------------------------------------------------------------------
// TMapPosition

TEST(MapPositionTest, DifferenceIsSecondMinusFirstAndLengthIsEuclidean) {
  struct Case {
    TMapPosition a, b;
    double dx, dy, length;
  };
  const Case cases[] = {
      {{0, 0}, {3, 4}, 3, 4, 5},
      {{3, 4}, {0, 0}, -3, -4, 5},
      {{-100.5, 200.25}, {-100.5, 200.25}, 0, 0, 0},
      {{1000, -2000}, {-5000, 6000}, -6000, 8000, 10000},
  };
  for (const Case& c : cases) {
    const TMapPosition d = TMapPosition::Difference(c.a, c.b);
    EXPECT_DOUBLE_EQ(d.x, c.dx);
    EXPECT_DOUBLE_EQ(d.y, c.dy);
    EXPECT_DOUBLE_EQ(TMapPosition::Length(d), c.length);
  }
}

TEST(MapPositionTest, LengthOfNaNDifferenceIsNaN) {
  const TMapPosition d{std::numeric_limits<double>::quiet_NaN(), 1.0};
  EXPECT_TRUE(std::isnan(TMapPosition::Length(d)));
}

// ---------------------------------------------------------------------------
// TRoutePoint and TMissionUnit

TEST(RoutePointTest, KeepsItsThreeValuesAndSettersReplaceThem) {
  TRoutePoint point(0, "AIR", stAirborne);
  EXPECT_EQ(point.GetId(), 0);
  EXPECT_EQ(point.GetName(), "AIR");
  EXPECT_EQ(point.GetStartType(), 1);

  point.SetId(12);
  point.SetName("Batumi");
  point.SetStartType(stParking);
  EXPECT_EQ(point.GetId(), 12);
  EXPECT_EQ(point.GetName(), "Batumi");
  EXPECT_EQ(point.GetStartType(), 3);
}

TEST(MissionUnitTest, NewUnitHoldsEveryDefault) {
  const TMissionUnit unit;
  EXPECT_EQ(unit.Category(), 6);
  EXPECT_EQ(unit.GetSkill(), "unknown");
  EXPECT_EQ(unit.GetType(), "unknown");
  EXPECT_FALSE(unit.GetHasNvg());
  EXPECT_EQ(unit.GetLivery(), "none");
  EXPECT_EQ(unit.Player(), "nobody");
  EXPECT_EQ(unit.Reserved(), 0);
  EXPECT_EQ(unit.GetParkingId(), "");
  EXPECT_EQ(unit.GetPosition().x, 0.0);
  EXPECT_EQ(unit.GetPosition().y, 0.0);
  EXPECT_EQ(unit.GetObjectPosition().x, 0.0);
  EXPECT_EQ(unit.GetObjectPosition().y, 0.0);
  EXPECT_EQ(unit.GetUnitId(), 0);
  EXPECT_EQ(unit.GetName(), "undefined");
  EXPECT_EQ(unit.GetCallsign(), "undefined");
  EXPECT_EQ(unit.Spare1(), "undefined");
  EXPECT_EQ(unit.Spare2(), "undefined");
  EXPECT_EQ(unit.Spare3(), "undefined");
  EXPECT_FALSE(unit.GetIsFarp());
  EXPECT_FALSE(unit.GetIsTacan());
  EXPECT_EQ(unit.GetHeading(), 0.0f);
  EXPECT_EQ(unit.GetFrequency(), 0.0f);
}

TEST(MissionUnitTest, CopyCarriesEveryFieldAndIsIndependent) {
  TMissionUnit source;
  source.SetCategory(catShip);
  source.SetName("CVN-74");
  source.SetPlayer("Client");
  source.SetReserved(7);
  source.SetSpare1("s1");
  source.SetSpare2("s2");
  source.SetSpare3("s3");
  source.SetObjectPosition({-12.5, 34.25});
  source.SetHeading(123.5f);

  TMissionUnit copy = source;
  copy.SetName("renamed");
  copy.SetObjectPosition({1, 2});

  EXPECT_EQ(source.GetName(), "CVN-74");
  EXPECT_EQ(source.GetObjectPosition().x, -12.5);
  EXPECT_EQ(copy.Category(), 2);
  EXPECT_EQ(copy.Player(), "Client");
  EXPECT_EQ(copy.Reserved(), 7);
  EXPECT_EQ(copy.Spare1(), "s1");
  EXPECT_EQ(copy.Spare2(), "s2");
  EXPECT_EQ(copy.Spare3(), "s3");
  EXPECT_EQ(copy.GetHeading(), 123.5f);

  TMissionUnit assigned;
  assigned = source;
  EXPECT_EQ(assigned.GetName(), "CVN-74");
  EXPECT_EQ(assigned.Spare3(), "s3");
}

TEST(MissionUnitTest, FrequencyAndHeadingAreSinglePrecision) {
  TMissionUnit unit;
  unit.SetFrequency(251.225f);
  unit.SetHeading(359.9f);
  EXPECT_EQ(unit.GetFrequency(), 251.225f);
  EXPECT_EQ(static_cast<double>(unit.GetFrequency()), 251.225006103515625);
  EXPECT_NE(static_cast<double>(unit.GetFrequency()), 251.225);
  EXPECT_EQ(static_cast<double>(unit.GetHeading()), static_cast<double>(359.9f));
}

// ---------------------------------------------------------------------------
// TMissionGroup

TEST(MissionGroupTest, NewGroupHoldsEveryDefault) {
  const TMissionGroup group;
  EXPECT_EQ(group.UnitCount(), 0);
  EXPECT_EQ(group.RoutePointCount(), 0);
  EXPECT_EQ(group.GetIndex(), 0);
  EXPECT_EQ(group.GetName(), "--");
  EXPECT_FALSE(group.GetHidden());
  EXPECT_FALSE(group.GetLateActivation());
  EXPECT_EQ(group.GetBeaconName(), "");
  EXPECT_EQ(group.GetBeaconCallsign(), "");
  EXPECT_EQ(group.GetBeaconChannel(), 0);
  EXPECT_EQ(group.GetBeaconMode(), "");
  EXPECT_EQ(group.GetIclsName(), "");
  EXPECT_EQ(group.GetIclsChannel(), 0);
  EXPECT_EQ(group.GetFrequency(), 0.0f);
  EXPECT_EQ(group.GetLinkUnit(), 0);
  EXPECT_EQ(group.GetLandingLinkUnit(), 0);
}

TEST(MissionGroupTest, HoldsAtMostFourUnitsInTheOrderAdded) {
  TMissionGroup group;
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(group.AddUnit(NamedUnit("u" + std::to_string(i)))) << "unit " << i;
  }
  EXPECT_FALSE(group.AddUnit(NamedUnit("u5")));
  EXPECT_FALSE(group.AddUnit(NamedUnit("u6")));
  ASSERT_EQ(group.UnitCount(), 4);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(group.GetUnit(i).GetName(), "u" + std::to_string(i));
}

TEST(MissionGroupTest, UnitOutOfRangeIsTheInvalidPlaceholder) {
  const TMissionGroup full = GroupWithUnits("g", 4);
  const TMissionGroup empty;
  struct Case {
    const TMissionGroup* group;
    int n;
  };
  const Case cases[] = {{&full, 0}, {&full, 5}, {&full, -1}, {&empty, 1}};
  for (const Case& c : cases) {
    const TMissionUnit unit = c.group->GetUnit(c.n);
    SCOPED_TRACE(c.n);
    EXPECT_EQ(unit.GetName(), "invalid");
    EXPECT_EQ(unit.Category(), 6);
    EXPECT_EQ(unit.GetSkill(), "4");
    EXPECT_EQ(unit.GetLivery(), "none");
    EXPECT_EQ(unit.Player(), "nobody");
    EXPECT_EQ(unit.GetType(), "unknown");
    EXPECT_EQ(unit.GetCallsign(), "undefined");
    EXPECT_EQ(unit.GetUnitId(), 0);
  }
}

TEST(MissionGroupTest, RoutePointsAreKeptInOrderAndClearedOnRequest) {
  TMissionGroup group;
  group.AddRoutePoint(TRoutePoint(0, "AIR", stAirborne));
  group.AddRoutePoint(TRoutePoint(12, "Batumi", stLanding));
  ASSERT_EQ(group.RoutePointCount(), 2);
  EXPECT_EQ(group.GetRoutePoint(1).GetName(), "AIR");
  EXPECT_EQ(group.GetRoutePoint(2).GetId(), 12);

  for (int n : {0, 3, -1}) {
    const TRoutePoint point = group.GetRoutePoint(n);
    EXPECT_EQ(point.GetId(), 0) << n;
    EXPECT_EQ(point.GetName(), "unknown") << n;
    EXPECT_EQ(point.GetStartType(), stNone) << n;
  }

  group.ClearRoutePoints();
  EXPECT_EQ(group.RoutePointCount(), 0);
  EXPECT_EQ(group.GetRoutePoint(1).GetName(), "unknown");
}

TEST(MissionGroupTest, GettersHandOutCopies) {
  TMissionGroup group = GroupWithUnits("g", 1);
  group.AddRoutePoint(TRoutePoint(1, "A", stRunway));

  TMissionUnit unit = group.GetUnit(1);
  unit.SetName("changed");
  TRoutePoint point = group.GetRoutePoint(1);
  point.SetName("changed");
  TMissionGroup copy = group;
  copy.AddUnit(NamedUnit("extra"));
  copy.ClearRoutePoints();

  EXPECT_EQ(group.GetUnit(1).GetName(), "g-1");
  EXPECT_EQ(group.GetRoutePoint(1).GetName(), "A");
  EXPECT_EQ(group.UnitCount(), 1);
  EXPECT_EQ(group.RoutePointCount(), 1);
}

TEST(MissionGroupTest, FrequencyIsSinglePrecision) {
  TMissionGroup group;
  group.SetFrequency(251.225f);
  EXPECT_EQ(group.GetFrequency(), 251.225f);
  EXPECT_EQ(static_cast<double>(group.GetFrequency()), 251.225006103515625);
}

// ---------------------------------------------------------------------------
// TMissionCountry

TEST(MissionCountryTest, EachCategoryCodeFillsItsOwnList) {
  // Code 3 is the vehicle list and code 4 the static list, though they are stored the
  // other way round.
  struct Case {
    int category;
    int plane, helicopter, ship, statics, vehicle;
  };
  const Case cases[] = {
      {catPlane, 2, 0, 0, 0, 0},   {catHelicopter, 0, 2, 0, 0, 0}, {catShip, 0, 0, 2, 0, 0},
      {catVehicle, 0, 0, 0, 0, 2}, {catStatic, 0, 0, 0, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.category);
    TMissionCountry country("USA");
    EXPECT_TRUE(country.AddGroup(GroupWithUnits("g", 2), c.category));
    EXPECT_EQ(country.GroupCount(), 1);
    EXPECT_EQ(country.GroupCountOf(c.category), 1);
    EXPECT_EQ(country.UnitCountOf(c.category), 2);
    EXPECT_EQ(country.PlaneUnitCount(), c.plane);
    EXPECT_EQ(country.HelicopterUnitCount(), c.helicopter);
    EXPECT_EQ(country.ShipUnitCount(), c.ship);
    EXPECT_EQ(country.StaticUnitCount(), c.statics);
    EXPECT_EQ(country.VehicleUnitCount(), c.vehicle);
    EXPECT_EQ(country.UnitCount(), 2);
    EXPECT_EQ(country.GetGroup(1, c.category).GetName(), "g");
  }
}

TEST(MissionCountryTest, UnknownCategoryCodesStoreNothingAndCountZero) {
  TMissionCountry country("Russia");
  country.AddGroup(GroupWithUnits("p", 1), catPlane);
  for (int code : {-1, 5, 6}) {
    SCOPED_TRACE(code);
    EXPECT_FALSE(country.AddGroup(GroupWithUnits("x", 3), code));
    EXPECT_EQ(country.GroupCount(), 1);
    EXPECT_EQ(country.UnitCount(), 1);
    EXPECT_EQ(country.GroupCountOf(code), 0);
    EXPECT_EQ(country.UnitCountOf(code), 0);
    EXPECT_EQ(country.GetGroup(1, code).GetName(), "invalid");
  }
}

TEST(MissionCountryTest, CountsSumOverGroupsAndLists) {
  TMissionCountry country("Georgia");
  country.AddGroup(GroupWithUnits("planes", 2), catPlane);
  country.AddGroup(GroupWithUnits("farp", 1), catStatic);
  country.AddGroup(GroupWithUnits("tent", 1), catStatic);
  EXPECT_EQ(country.GroupCount(), 3);
  EXPECT_EQ(country.GroupCountOf(catStatic), 2);
  EXPECT_EQ(country.StaticUnitCount(), 2);
  EXPECT_EQ(country.UnitCount(), 4);
  EXPECT_EQ(country.GetGroup(2, catStatic).GetName(), "tent");
  // The counts follow each group added, whatever the category.
  country.AddGroup(GroupWithUnits("tents", 3), catStatic);
  country.AddGroup(GroupWithUnits("lost", 2), 5);
  EXPECT_EQ(country.StaticUnitCount(), 5);
  EXPECT_EQ(country.UnitCount(), 7);
}

TEST(MissionCountryTest, GroupOutOfRangeIsAnInvalidDefaultGroup) {
  TMissionCountry country("USA");
  country.AddGroup(GroupWithUnits("g", 1), catShip);
  for (int n : {0, 2, -3}) {
    const TMissionGroup group = country.GetGroup(n, catShip);
    EXPECT_EQ(group.GetName(), "invalid") << n;
    EXPECT_EQ(group.UnitCount(), 0) << n;
    EXPECT_EQ(group.RoutePointCount(), 0) << n;
    EXPECT_EQ(group.GetIndex(), 0) << n;
  }
}

TEST(MissionCountryTest, CopyIsDeep) {
  TMissionCountry country("USA");
  country.AddGroup(GroupWithUnits("g", 1), catPlane);
  TMissionCountry copy = country;
  copy.SetName("Other");
  copy.AddGroup(GroupWithUnits("h", 1), catPlane);
  EXPECT_EQ(country.GetName(), "USA");
  EXPECT_EQ(country.GroupCount(), 1);
  EXPECT_EQ(copy.GroupCount(), 2);
}

// ---------------------------------------------------------------------------
// TCoalition

TEST(CoalitionTest, NewCoalitionHasTitleNoSideAndNoCountries) {
  TCoalition coalition("The Good Fellas");
  EXPECT_EQ(coalition.GetTitle(), "The Good Fellas");
  EXPECT_EQ(coalition.GetSide(), "");
  EXPECT_EQ(coalition.CountryCount(), 0);
  const TMissionCountry placeholder = coalition.GetCountry(1);
  EXPECT_EQ(placeholder.GetName(), "invalid");
  EXPECT_EQ(placeholder.GroupCount(), 0);

  coalition.SetSide("blue");
  EXPECT_EQ(coalition.GetSide(), "blue");
}

TEST(CoalitionTest, CountriesAreKeptInOrderAsCopies) {
  TCoalition coalition("The Bad Boys");
  TMissionCountry russia("Russia");
  russia.AddGroup(GroupWithUnits("g", 1), catPlane);
  coalition.AddCountry(russia);
  coalition.AddCountry(TMissionCountry("Russia"));  // no check for a second of the same name
  russia.SetName("changed after adding");

  ASSERT_EQ(coalition.CountryCount(), 2);
  EXPECT_EQ(coalition.GetCountry(1).GetName(), "Russia");
  EXPECT_EQ(coalition.GetCountry(2).GetName(), "Russia");
  EXPECT_EQ(coalition.GetCountry(0).GetName(), "invalid");
  EXPECT_EQ(coalition.GetCountry(3).GetName(), "invalid");
  // The views show the same records, and the same placeholders out of range.
  EXPECT_EQ(&coalition.CountryAt(1), &coalition.CountryAt(1));
  EXPECT_EQ(coalition.CountryAt(0).GetName(), "invalid");
  EXPECT_EQ(coalition.CountryAt(3).GetName(), "invalid");
  EXPECT_EQ(coalition.CountryAt(1).GroupAt(1, catPlane).GetName(), "g");
  EXPECT_EQ(coalition.CountryAt(1).GroupAt(2, catPlane).GetName(), "invalid");
  EXPECT_EQ(coalition.CountryAt(1).GroupAt(1, 5).GetName(), "invalid");

  TMissionCountry copy = coalition.GetCountry(1);
  copy.AddGroup(GroupWithUnits("h", 1), catPlane);
  EXPECT_EQ(coalition.GetCountry(1).GroupCount(), 1);
}

TEST(CoalitionTest, GetGroupGuardsGroupAndCategoryButNotTheCountry) {
  TCoalition coalition("The Uncommitted");
  TMissionCountry country("Switzerland");
  country.AddGroup(GroupWithUnits("heli", 2), catHelicopter);
  coalition.AddCountry(country);

  EXPECT_EQ(coalition.GetGroup(1, 1, catHelicopter).GetName(), "heli");
  EXPECT_EQ(coalition.GetGroup(1, 1, catHelicopter).UnitCount(), 2);
  EXPECT_EQ(coalition.GetGroup(1, 0, catHelicopter).GetName(), "invalid");
  EXPECT_EQ(coalition.GetGroup(1, 2, catHelicopter).GetName(), "invalid");
  EXPECT_EQ(coalition.GetGroup(1, 1, 5).GetName(), "invalid");

  for (int countryIndex : {0, 2, -1, std::numeric_limits<int>::min()}) {
    EXPECT_THROW(coalition.GetGroup(countryIndex, 1, catHelicopter), std::out_of_range)
        << countryIndex;
  }
  EXPECT_THROW(TCoalition("empty").GetGroup(1, 1, catPlane), std::out_of_range);
}

}  // namespace
