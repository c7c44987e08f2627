#pragma once
// Small mission texts for the country, category, group and route reader tests. Fixtures
// are written as raw strings in the mission editor's layout (four blanks per level,
// closing lines "}, -- end of [N]"); the editor ends every table-opening line with "= ",
// so the loader gives a line ending in "=" its trailing blank back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/recording_host.h"

namespace groupfix {

// The lines of text, cut at '\n' (a leading newline is dropped, so a raw string may start
// on its own line); a line ending in "=" gets the editor's trailing blank.
inline std::vector<std::string> EditorLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = text.rfind('\n', 0) == 0 ? 1 : 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '=') line += ' ';
    if (!(end == text.size() && line.empty())) lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The texts joined into one, a line break between each (each text may span several lines).
inline std::string Join(const std::vector<std::string>& texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? "" : "\n") + texts[i];
  return out;
}

// Every line of text indented by `levels` further steps of four blanks; no final break.
inline std::string Indented(const std::string& text, int levels) {
  const std::string pad(static_cast<std::size_t>(levels) * 4, ' ');
  std::vector<std::string> lines;
  for (const std::string& line : EditorLines(text)) lines.push_back(line.empty() ? line : pad + line);
  return Join(lines);
}

// A table's lines between its opening "{" and its closing line, one level in.
inline std::string TableBody(const std::vector<std::string>& lines) {
  const std::string body = Join(lines);
  return body.empty() ? "{\n" : "{\n" + Indented(body, 1) + "\n";
}

// A numbered entry "[n] = " of a table, with its key lines.
inline std::string Entry(int n, const std::vector<std::string>& keys) {
  const std::string number = std::to_string(n);
  return "[" + number + "] =\n" + TableBody(keys) + "}, -- end of [" + number + "]";
}

// A keyed table `["key"] = ` with its lines.
inline std::string Keyed(const std::string& key, const std::vector<std::string>& lines) {
  return "[\"" + key + "\"] =\n" + TableBody(lines) + "}, -- end of [\"" + key + "\"]";
}

// A waypoint entry [n] of a route's points table, with its own key lines in order.
inline std::string Waypoint(int n, const std::vector<std::string>& keys) { return Entry(n, keys); }

// A group's route block, from its key line to its closing line, around the waypoints.
inline std::string Route(const std::vector<std::string>& waypoints) {
  return Keyed("route", {Keyed("points", waypoints)});
}

// A waypoint task table holding one wrapped action with the given parameter lines.
inline std::string ActionTask(const std::string& id, const std::vector<std::string>& params) {
  return R"(["task"] =
{
    ["id"] = "ComboTask",
    ["params"] =
    {
        ["tasks"] =
        {
            [1] =
            {
                ["id"] = "WrappedAction",
                ["params"] =
                {
                    ["action"] =
                    {
                        ["id"] = ")" + id + R"(",
                        ["params"] =
                        {
)" + Indented(Join(params), 7) +
         R"(
                        }, -- end of ["params"]
                    }, -- end of ["action"]
                }, -- end of ["params"]
            }, -- end of [1]
        }, -- end of ["tasks"]
    }, -- end of ["params"]
}, -- end of ["task"])";
}

// An empty task table, as most waypoints carry one.
inline const std::string kNoTask = R"(["task"] =
{
    ["id"] = "ComboTask",
    ["params"] =
    {
        ["tasks"] =
        {
        }, -- end of ["tasks"]
    }, -- end of ["params"]
}, -- end of ["task"])";

// Unit entries of a units table, with the keys the unit readers take.
inline std::string AircraftUnit(int n, int unitId, const std::string& name) {
  return Entry(n, {R"(["alt"] = 2000,)", R"(["type"] = "F-16C_50",)",
                   R"(["unitId"] = )" + std::to_string(unitId) + ",", R"(["skill"] = "High",)",
                   R"(["y"] = 100,)", R"(["x"] = 200,)", R"(["name"] = ")" + name + R"(",)",
                   R"(["payload"] =)", "{", R"(    ["fuel"] = 3249,)", R"(}, -- end of ["payload"])"});
}
inline std::string ShipUnit(int n, int unitId, const std::string& name) {
  return Entry(n, {R"(["type"] = "Stennis",)", R"(["unitId"] = )" + std::to_string(unitId) + ",",
                   R"(["skill"] = "Excellent",)", R"(["y"] = 100,)", R"(["x"] = 200,)",
                   R"(["name"] = ")" + name + R"(",)", R"(["heading"] = 0,)"});
}
inline std::string FarpUnit(int n, int unitId, const std::string& name, const std::string& frequency) {
  return Entry(n, {R"(["type"] = "FARP",)", R"(["unitId"] = )" + std::to_string(unitId) + ",",
                   R"(["heliport_frequency"] = ")" + frequency + R"(",)", R"(["y"] = 700,)",
                   R"(["x"] = 800,)", R"(["name"] = ")" + name + R"(",)", R"(["heading"] = 0,)"});
}
inline std::string StaticObject(int n, int unitId) {
  return Entry(n, {R"(["type"] = "Hangar A",)", R"(["unitId"] = )" + std::to_string(unitId) + ",",
                   R"(["name"] = "Hangar",)", R"(["y"] = 100,)", R"(["x"] = 200,)"});
}
inline std::string TacanUnit(int n, int unitId, const std::string& name) {
  return Entry(n, {R"(["type"] = "TACAN_beacon",)", R"(["unitId"] = )" + std::to_string(unitId) + ",",
                   R"(["skill"] = "Average",)", R"(["y"] = 300,)", R"(["x"] = 400,)",
                   R"(["name"] = ")" + name + R"(",)"});
}
inline std::string VehicleUnit(int n, int unitId) {
  return Entry(n, {R"(["type"] = "M-1 Abrams",)", R"(["unitId"] = )" + std::to_string(unitId) + ",",
                   R"(["name"] = "Tank",)", R"(["y"] = 300,)", R"(["x"] = 400,)"});
}

// A group's units table around its unit entries.
inline std::string Units(const std::vector<std::string>& entries) { return Keyed("units", entries); }

}  // namespace groupfix

class GroupReaderTest : public ::testing::Test {
protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }

  // Loads the fixture and puts the cursor on the first line that holds `at` (the first
  // line when `at` is empty).
  void Load(const std::string& text, const std::string& at = "") {
    LoadLines(groupfix::EditorLines(text), at);
  }
  void LoadLines(const std::vector<std::string>& lines, const std::string& at = "") {
    st.MissionLines.Clear();
    for (const std::string& line : lines) st.MissionLines.Add(line);
    const int index = at.empty() ? 0 : IndexOf(at);
    ASSERT_GE(index, 0) << "no fixture line holds " << at;
    st.CurrentLineIndex = index;
    st.CurrentLine = st.MissionLines.Get(index);
  }

  // 0-based index of the nth line (from 1) that holds text; -1 when there is none.
  int IndexOf(const std::string& text, int nth = 1) const {
    for (int i = 0; i < st.MissionLines.Count(); ++i) {
      if (Pos(text, st.MissionLines.Get(i)) > 0 && --nth == 0) return i;
    }
    return -1;
  }
  // The 1-based number of that line, as the log lines print it.
  std::string NumberOf(const std::string& text, int nth = 1) const {
    return IntToStr(IndexOf(text, nth) + 1);
  }

  // Airfield names as a loaded names file gives them.
  void UseAirbaseNames(const std::map<int, std::string>& names) {
    ab.AirbaseNameLines.Clear();
    ab.AirbaseNameLines.Add("header");
    ab.AirbaseNameLines.Add("header");
    for (const auto& [id, name] : names) {
      ab.AirbaseNameLines.Add(IntToStr(id) + ";" + name);
      ab.AirbaseNames[id] = name;
    }
  }

  void AddDictionaryEntry(const std::string& key, const std::string& text) {
    st.DictionaryLines.Add("    [\"" + key + "\"] = \"" + text + "\",");
  }

  // The log lines that begin with prefix, in order.
  std::vector<std::string> LogLinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& line : host.log) {
      if (line.rfind(prefix, 0) == 0) out.push_back(line);
    }
    return out;
  }
  bool Logged(const std::string& line) const {
    return std::find(host.log.begin(), host.log.end(), line) != host.log.end();
  }

  TRecordingHost host;
  TAnalysisState st{host};
  TAirbaseCatalogue ab;
};

// A route point as {id, name, start type}, for comparing whole route lists.
struct TPointView {
  int id;
  std::string name;
  int startType;
  bool operator==(const TPointView&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const TPointView& p) {
  return os << "{" << p.id << ", \"" << p.name << "\", " << p.startType << "}";
}
inline std::vector<TPointView> RoutePoints(const TMissionGroup& group) {
  std::vector<TPointView> points;
  for (int i = 1; i <= group.RoutePointCount(); ++i) {
    const TRoutePoint p = group.GetRoutePoint(i);
    points.push_back({p.GetId(), p.GetName(), p.GetStartType()});
  }
  return points;
}
