/*
 * Checks TNearestLocationIndex against a plain walk over the same map in key order, which serves
 * as the reference answer. Follow hands the index the map together with a stamp, and the index
 * rebuilds only when the stamp differs from the last one. Each query must match the walk's key and
 * distance exactly, across ties, NaN, infinity and tiny values.
 */
#include "airbase/nearest_location_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>
#include <string>

namespace {

using Coords = std::map<std::string, TMapPosition>;

// The walk through the table in key order that the index must answer like.
TNearestLocationIndex::TAnswer Walk(const Coords& coords, const TMapPosition& position) {
  // The walk starts from a default TAnswer, so an empty map returns it unchanged.
  TNearestLocationIndex::TAnswer answer;
  for (const auto& [key, location] : coords) {
    const double distance = TMapPosition::Length(TMapPosition::Difference(location, position));
    // Using <= lets a later key win a tie, and a NaN distance never replaces the best so far.
    if (distance <= answer.distance) {
      answer.distance = distance;
      answer.key = key;
    }
  }
  return answer;
}

void ExpectSameAnswer(const Coords& coords, const TMapPosition& position) {
  TNearestLocationIndex index;
  index.Follow(coords, {1, 1, coords.size()});
  const auto walked = Walk(coords, position);
  const auto found = index.Nearest(position);
  EXPECT_EQ(found.key, walked.key) << position.x << ", " << position.y;
  // Distances must be exactly equal, so the index has to compute the same double the walk
  // computes.
  EXPECT_EQ(found.distance, walked.distance) << position.x << ", " << position.y;
}

TEST(NearestLocationIndex, AnswersWhatTheWalkAnswersOnOddTables) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // From (1, 0) all five points are 1 away, and B and E share a position.
  const Coords ties{{"A", {0, 0}}, {"B", {2, 0}}, {"C", {1, 1}}, {"D", {1, -1}}, {"E", {2, 0}}};
  const Coords odd{{"Far", {1000000, 0}}, {"Lost", {nan, 0}}, {"Out", {inf, 5}}, {"Tiny", {1e-200, 0}},
                   {"Zero", {0, 0}}, {"Beyond", {0, 1000000.5}}};
  for (const Coords* coords : {&ties, &odd}) {
    for (const TMapPosition position : {TMapPosition{1, 0}, TMapPosition{0, 0}, TMapPosition{2, 0},
                                        TMapPosition{-1000000, 0}, TMapPosition{0, 2000000},
                                        TMapPosition{nan, 0}, TMapPosition{inf, 0}, TMapPosition{1e-200, 0}}) {
      ExpectSameAnswer(*coords, position);
    }
  }
  // An empty map must give the walk's default answer.
  ExpectSameAnswer({}, {0, 0});
}

TEST(NearestLocationIndex, AnswersWhatTheWalkAnswersOnRandomTables) {
  // Whole kilometres on a small grid, so that equal distances are common.
  std::mt19937 random(16);
  for (int round = 0; round < 40; ++round) {
    Coords coords;
    const int count = 1 + static_cast<int>(random() % 300);
    for (int i = 0; i < count; ++i) {
      // Names can repeat, so a later draw overwrites an earlier one and count is only an upper
      // bound on the entries.
      coords["* FARP " + std::to_string(random() % 1000)] =
          TMapPosition{1000.0 * static_cast<int>(random() % 21) - 10000, 1000.0 * static_cast<int>(random() % 21)};
    }
    for (int q = 0; q < 50; ++q) {
      // Queries on a 500 m grid fall midway between 1000 m points, which produces many ties.
      ExpectSameAnswer(coords, {500.0 * static_cast<int>(random() % 61) - 15000, 500.0 * static_cast<int>(random() % 61)});
    }
  }
}

TEST(NearestLocationIndex, FollowsTheTableWhenTheStampChanges) {
  Coords coords{{"A", {0, 0}}};
  TNearestLocationIndex index;
  index.Follow(coords, {1, 1, 1});
  coords["B"] = {1, 0};
  index.Follow(coords, {1, 1, 1});
  // The stamp is unchanged, so the index has not rebuilt and still answers A, even though B is
  // closer.
  EXPECT_EQ(index.Nearest({1, 0}).key, "A");  // the same stamp: the table as it was
  index.Follow(coords, {1, 2, 2});
  EXPECT_EQ(index.Nearest({1, 0}).key, "B");
}

}  // namespace
