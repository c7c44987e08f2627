#include "model/start_types.h"

#include <gtest/gtest.h>

#include "model/records.h"

namespace {

TEST(StartTypeTest, ActionTextsMapToCodesByExactComparison) {
  const std::pair<const char*, int> cases[] = {
      {"Runway", stRunway},
      {"Parking Area", stParking},
      {"Parking Area Hot", stParkingHot},
      {"Ground Area", stGround},
      {"Ground Area Hot", stGroundHot},
      {"Landing", stLanding},
      {"Airborne", stAirborne},
      {"runway", stNone},
      {"Runway ", stNone},
      {" Runway", stNone},
      {"Parking area", stNone},
      {"From Runway", stNone},
      {"Turning Point", stNone},
      {"", stNone},
  };
  for (const auto& [action, code] : cases) {
    EXPECT_EQ(StartTypeFromAction(action), code) << "'" << action << "'";
  }
}

TEST(StartTypeTest, CodesHaveDisplayNames) {
  const std::pair<int, const char*> cases[] = {
      {1, "Airborne"}, {2, "Runway"},      {3, "Parking"}, {4, "Parking, Hot"},
      {5, "Ground"},   {6, "Ground, Hot"}, {7, "Landing"}, {0, " - "},
      {8, " - "},      {-1, " - "},
  };
  for (const auto& [code, name] : cases) EXPECT_EQ(StartTypeName(code), name) << code;
}

TEST(StartTypeTest, EveryActionNameRoundTripsThroughItsCode) {
  // The names of departures differ from their action texts; landing and airborne agree.
  EXPECT_EQ(StartTypeName(StartTypeFromAction("Parking Area Hot")), "Parking, Hot");
  EXPECT_EQ(StartTypeName(StartTypeFromAction("Landing")), "Landing");
  EXPECT_EQ(StartTypeName(StartTypeFromAction("Unknown Action")), " - ");
}

}  // namespace
