#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "tests/airbase/temp_files.h"

namespace {

class AirbaseCatalogue : public AirbaseFixture {};

TEST_F(AirbaseCatalogue, ClearForgetsNamesCoordinatesAndCustomLocationsButNotTheDebugTable) {
  const std::string names = folder.Write("T.csv", "h\nh\n1;1;Alpha\n");
  cat.ReadAirbaseNamesFile(st, names);
  cat.ReadAirbaseCoordsFile(st, folder.Write("T-Coords.csv", "h\nh\n1;1;Alpha;0;0\n"));
  cat.AddCustomLocation("FARP", {1, 1});
  cat.LoadAirbaseTable(st, "T", names);

  cat.Clear();
  EXPECT_EQ(cat.GetAirbaseName(1), "--");
  EXPECT_EQ(cat.NearestAirbase({0, 0}), "**");
  EXPECT_TRUE(cat.AirbaseNames.empty());
  EXPECT_TRUE(cat.AirbaseCoords.empty());
  EXPECT_EQ(cat.AirbaseNameLines.Count(), 0);
  EXPECT_EQ(cat.AirbaseCoordLines.Count(), 0);
  EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), "T");
  EXPECT_EQ(cat.GetAirbaseTable().Count(), 1);
}

// The data lines of a shipped file, split at ";", read independently of the catalogue.
std::vector<std::vector<std::string>> DataRows(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::vector<std::string>> rows;
  std::string line;
  for (int n = 0; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (n < 2) continue;
    std::vector<std::string> fields;
    std::stringstream cut(line);
    for (std::string field; std::getline(cut, field, ';');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

TEST_F(AirbaseCatalogue, EveryShippedTheatreLoadsWithoutARefusedLine) {
  const std::string folderPath = BRENNICK_SOURCE_DIR "/data/abData/";
  const char* theatres[] = {"Caucasus", "Falklands",   "GermanyCW", "Kola",  "MarianaIslands", "Nevada",
                            "Normandy", "PersianGulf", "SinaiMap",  "Syria", "TheChannel"};
  for (const std::string theatre : theatres) {
    SCOPED_TRACE(theatre);
    const std::string namesPath = folderPath + theatre + ".csv";
    const std::string coordsPath = folderPath + theatre + "-Coords.csv";
    host.log.clear();
    cat.Clear();
    cat.ReadAirbaseNamesFile(st, namesPath);
    cat.ReadAirbaseCoordsFile(st, coordsPath);
    EXPECT_TRUE(host.log.empty()) << host.log.front();

    // The shipped tables repeat no airdrome ID and no airfield name, so every data line
    // makes one entry.
    const auto nameRows = DataRows(namesPath);
    const auto coordRows = DataRows(coordsPath);
    ASSERT_FALSE(nameRows.empty());
    ASSERT_FALSE(coordRows.empty());
    EXPECT_EQ(cat.AirbaseNames.size(), nameRows.size());
    EXPECT_EQ(cat.AirbaseCoords.size(), coordRows.size());
    for (const auto& row : nameRows) {
      ASSERT_GE(row.size(), 3u);
      EXPECT_EQ(cat.GetAirbaseName(std::stoi(row[1])), row[2]);
    }
    // Every airfield is the nearest place to itself.
    for (const auto& row : coordRows) {
      ASSERT_GE(row.size(), 5u);
      const TMapPosition position{std::stod(row[3]), std::stod(row[4])};
      EXPECT_EQ(cat.NearestAirbase(position), row[2] + " (0.000 km)");
    }

    // The debug table reads the same names file without a failure.
    cat.LoadAirbaseTable(st, theatre, namesPath);
    EXPECT_EQ(cat.GetAirbaseTable().GetTheatreName(), theatre);
    EXPECT_EQ(cat.GetAirbaseTable().Count(), static_cast<int>(nameRows.size()));
    EXPECT_EQ(host.log.back(), "");
  }
}

}  // namespace
