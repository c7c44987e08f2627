#pragma once
// Small complete mission texts for the driver's tests, in the mission editor's layout:
// four blanks per level, entry lines "[N] = " with the trailing blank, closing lines
// "}, -- end of [N]". Pieces are built as line vectors and joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "platform/numbers.h"
#include "platform/paths.h"
#include "scanner/mission_passes.h"
#include "support/recording_host.h"

namespace mission_text {

using Lines = std::vector<std::string>;

// One line indented by `level` steps of four blanks.
inline std::string In(int level, const std::string& text) {
  return std::string(static_cast<std::size_t>(level) * 4, ' ') + text;
}

inline Lines Join(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// `["key"] = ` at level, its opening brace, the body, and its closing line.
inline Lines Table(int level, const std::string& key, const Lines& body) {
  Lines out{In(level, "[\"" + key + "\"] = "), In(level, "{")};
  out.insert(out.end(), body.begin(), body.end());
  out.push_back(In(level, "}, -- end of [\"" + key + "\"]"));
  return out;
}

// Entry [n] at level with its body.
inline Lines Entry(int level, int n, const Lines& body) {
  const std::string number = std::to_string(n);
  Lines out{In(level, "[" + number + "] = "), In(level, "{")};
  out.insert(out.end(), body.begin(), body.end());
  out.push_back(In(level, "}, -- end of [" + number + "]"));
  return out;
}

inline Lines RequiredModules(const std::vector<std::string>& names) {
  Lines body;
  for (const std::string& name : names) body.push_back(In(2, "[\"" + name + "\"] = \"" + name + "\","));
  return Table(1, "requiredModules", body);
}

inline Lines DateBlock(int day, int month, int year) {
  return Table(1, "date", {In(2, "[\"Day\"] = " + std::to_string(day) + ","),
                           In(2, "[\"Year\"] = " + std::to_string(year) + ","),
                           In(2, "[\"Month\"] = " + std::to_string(month) + ",")});
}

// A country entry without groups.
inline Lines Country(int n, const std::string& name, int id = 2) {
  return Entry(4, n, {In(5, "[\"id\"] = " + std::to_string(id) + ","),
                      In(5, "[\"name\"] = \"" + name + "\",")});
}

// A country entry holding one vehicle group of one unit.
inline Lines CountryWithVehicle(int n, const std::string& name, int unitId) {
  const Lines unit = Entry(9, 1, {In(10, "[\"type\"] = \"AAV7\","),
                                  In(10, "[\"unitId\"] = " + std::to_string(unitId) + ","),
                                  In(10, "[\"skill\"] = \"Average\","),
                                  In(10, "[\"y\"] = -18166.5,"),
                                  In(10, "[\"x\"] = -398056.5,"),
                                  In(10, "[\"name\"] = \"Tracks-" + std::to_string(unitId) + "\","),
                                  In(10, "[\"heading\"] = 0,")});
  const Lines group = Entry(7, 1, Join({{In(8, "[\"visible\"] = false,")},
                                        Table(8, "route", Table(9, "points", {})),
                                        {In(8, "[\"groupId\"] = " + std::to_string(unitId) + ","),
                                         In(8, "[\"hidden\"] = false,")},
                                        Table(8, "units", unit),
                                        {In(8, "[\"y\"] = -18166.5,"), In(8, "[\"x\"] = -398056.5,"),
                                         In(8, "[\"name\"] = \"Armour-" + std::to_string(unitId) + "\","),
                                         In(8, "[\"start_time\"] = 0,")}}));
  return Entry(4, n, Join({{In(5, "[\"id\"] = 2,")},
                           Table(5, "vehicle", Table(6, "group", group)),
                           {In(5, "[\"name\"] = \"" + name + "\",")}}));
}

// A country entry holding one static group of one FARP, as the mission editor writes it;
// frequencyLine is the heliport frequency's key line (or any other key line in its place).
inline Lines CountryWithFarp(int n, const std::string& name, int unitId, const std::string& frequencyLine) {
  const Lines unit = Entry(9, 1, {In(10, "[\"category\"] = \"Heliports\","),
                                  In(10, "[\"shape_name\"] = \"invisiblefarp\","),
                                  In(10, "[\"type\"] = \"Invisible FARP\","),
                                  In(10, "[\"unitId\"] = " + std::to_string(unitId) + ","),
                                  In(10, frequencyLine),
                                  In(10, "[\"y\"] = 619773.41101449,"),
                                  In(10, "[\"x\"] = -284746.04084585,"),
                                  In(10, "[\"name\"] = \"Pad-" + std::to_string(unitId) + "\","),
                                  In(10, "[\"heliport_modulation\"] = 0,"),
                                  In(10, "[\"heading\"] = 0,")});
  const Lines group = Entry(7, 1, Join({{In(8, "[\"heading\"] = 0,")},
                                        Table(8, "route", Table(9, "points", {})),
                                        {In(8, "[\"groupId\"] = " + std::to_string(unitId) + ",")},
                                        Table(8, "units", unit),
                                        {In(8, "[\"y\"] = 619773.41101449,"), In(8, "[\"x\"] = -284746.04084585,"),
                                         In(8, "[\"name\"] = \"Pad-" + std::to_string(unitId) + "\","),
                                         In(8, "[\"dead\"] = false,")}}));
  return Entry(4, n, Join({{In(5, "[\"id\"] = 2,")},
                           Table(5, "static", Table(6, "group", group)),
                           {In(5, "[\"name\"] = \"" + name + "\",")}}));
}

// A side table with its bullseye and its country table (entries already built).
inline Lines Side(const std::string& side, const Lines& countries) {
  return Table(2, side, Join({Table(3, "bullseye", {In(4, "[\"y\"] = 0,"), In(4, "[\"x\"] = 0,")}),
                              {In(3, "[\"name\"] = \"" + side + "\",")},
                              Table(3, "country", countries)}));
}

inline Lines Coalition(const Lines& sides) { return Table(1, "coalition", sides); }

// "mission = ", "{", the body, and the closing line.
inline Lines Mission(const Lines& body) {
  return Join({{"mission = ", "{"}, body, {"} -- end of mission"}});
}

// A complete mission: two modules, date, theatre, sortie key, one description, three
// sides with one country each, then the sortie key and start time after the coalitions.
inline Lines SmallMission(const std::string& theatre) {
  return Mission(Join({RequiredModules({"A-4E-C", "F-4E-45MC"}), DateBlock(5, 6, 2016),
                       {In(1, "[\"theatre\"] = \"" + theatre + "\","),
                        In(1, "[\"descriptionText\"] = \"DictKey_descriptionText_1\",")},
                       Coalition(Join({Side("blue", Country(1, "USA")), Side("red", Country(1, "Russia", 0)),
                                       Side("neutrals", Country(1, "Switzerland", 7))})),
                       {In(1, "[\"sortie\"] = \"DictKey_sortie_5\","),
                        In(1, "[\"start_time\"] = 28800,")}}));
}

inline Lines SmallDictionary() {
  return {"dictionary = ", "{", "    [\"DictKey_descriptionText_1\"] = \"Fly well\",",
          "    [\"DictKey_sortie_5\"] = \"Morning Patrol\",", "} -- end of dictionary"};
}

}  // namespace mission_text

// A fresh state, host and catalogue per test; "." as the user's separator unless a test
// sets another.
class DriverTest : public ::testing::Test {
protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }

  void LoadMission(const mission_text::Lines& lines) {
    st.MissionLines.Clear();
    for (const std::string& line : lines) st.MissionLines.Add(line);
  }
  void LoadDictionary(const mission_text::Lines& lines) {
    st.DictionaryLines.Clear();
    for (const std::string& line : lines) st.DictionaryLines.Add(line);
  }
  // Loads the mission and puts the cursor on the line at index.
  void LoadAt(const mission_text::Lines& lines, int index) {
    LoadMission(lines);
    st.CurrentLineIndex = index;
    st.CurrentLine = st.MissionLines[index];
  }
  // Loads the mission and puts the cursor on the first line that contains text.
  void LoadAtLineWith(const mission_text::Lines& lines, const std::string& text) {
    LoadMission(lines);
    for (int i = 0; i < st.MissionLines.Count(); ++i) {
      if (st.MissionLines[i].find(text) != std::string::npos) {
        st.CurrentLineIndex = i;
        st.CurrentLine = st.MissionLines[i];
        return;
      }
    }
    FAIL() << "no line with " << text;
  }
  // The 0-based index of the first line that contains text, -1 when none does.
  int IndexOf(const std::string& text) const {
    for (int i = 0; i < st.MissionLines.Count(); ++i) {
      if (st.MissionLines[i].find(text) != std::string::npos) return i;
    }
    return -1;
  }

  // The 0-based index of the first line equal to line, -1 when none is.
  int IndexOfLine(const std::string& line) const {
    for (int i = 0; i < st.MissionLines.Count(); ++i) {
      if (st.MissionLines[i] == line) return i;
    }
    return -1;
  }

  std::vector<std::string> CsvLines() const { return st.CsvLines.Lines(); }
  // The last n log lines (all of them when there are fewer).
  std::vector<std::string> LogTail(std::size_t n) const {
    const std::vector<std::string>& log = host.log;
    return {log.end() - static_cast<std::ptrdiff_t>(std::min(n, log.size())), log.end()};
  }

  static std::string AbData() { return ExeFolder() + "abData/"; }
  // The log lines that name a theatre's two airbase files, and the pairs that report them missing.
  static std::vector<std::string> AirbaseFileLines(const std::string& theatre) {
    return {"The airbase files:", "'" + AbData() + theatre + ".csv'",
            "'" + AbData() + theatre + "-Coords.csv'", ""};
  }
  static std::vector<std::string> MissingPairs(const std::string& theatre) {
    return {"Uhm :( Missing airbase data file :(", "       '" + AbData() + theatre + ".csv'",
            "Uhm :( Missing airbase coodinates file",
            "       '" + AbData() + theatre + "-Coords.csv'"};
  }

  TRecordingHost host;
  TAnalysisState st{host};
  TAirbaseCatalogue ab;
};

// True when `wanted` occurs in `lines` in this order (other lines may come between).
inline bool ContainsInOrder(const std::vector<std::string>& lines,
                            const std::vector<std::string>& wanted) {
  std::size_t w = 0;
  for (const std::string& line : lines) {
    if (w < wanted.size() && line == wanted[w]) ++w;
  }
  return w == wanted.size();
}
