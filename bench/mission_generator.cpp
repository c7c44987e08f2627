#include "bench/mission_generator.h"

#include <string>

namespace {

// Writes the editor's layout: every table opens with `["key"] = ` and `{` on the next
// line and closes with `}, -- end of ["key"]` at the same indent.
class TLuaWriter {
public:
  explicit TLuaWriter(std::string& out) : out(out) {}

  void Line(const std::string& text) {
    out.append(static_cast<size_t>(depth) * 4, ' ');
    out += text;
    out += '\n';
  }
  void Open(const std::string& key) {
    Line("[\"" + key + "\"] = ");
    Line("{");
    ++depth;
  }
  void Close(const std::string& key) {
    --depth;
    Line("}, -- end of [\"" + key + "\"]");
  }
  void OpenEntry(int n) {
    Line("[" + std::to_string(n) + "] = ");
    Line("{");
    ++depth;
  }
  void CloseEntry(int n) {
    --depth;
    Line("}, -- end of [" + std::to_string(n) + "]");
  }
  void Text(const std::string& key, const std::string& value) {
    Line("[\"" + key + "\"] = \"" + value + "\",");
  }
  void Bare(const std::string& key, const std::string& value) { Line("[\"" + key + "\"] = " + value + ","); }
  void Number(const std::string& key, double value) {
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    Bare(key, text);
  }

  int depth = 0;

private:
  std::string& out;
};

class TMissionBuilder {
public:
  TMissionBuilder(bool dictionaryNames) : dictionaryNames(dictionaryNames), w(result.mission) {}

  // A name as the mission holds it: a dictionary key with its text in the dictionary, or
  // the text itself.
  std::string Name(const std::string& kind, const std::string& text) {
    if (!dictionaryNames) return text;
    const std::string key = "DictKey_" + kind + "_" + std::to_string(++dictId);
    dictionaryEntries += "    [\"" + key + "\"] = \"" + text + "\",\n";
    return key;
  }

  void Header() {
    result.mission += "mission = \n{\n";
    w.depth = 1;
    w.Open("requiredModules");
    w.Close("requiredModules");
    w.Open("date");
    w.Bare("Day", "25");
    w.Bare("Year", "2018");
    w.Bare("Month", "9");
    w.Close("date");
    w.Text("theatre", "Caucasus");
    w.Text("descriptionText", "DictKey_descriptionText_1");
    w.Text("descriptionNeutralsTask", "DictKey_descriptionNeutralsTask_4");
    w.Text("descriptionBlueTask", "DictKey_descriptionBlueTask_3");
    w.Text("descriptionRedTask", "DictKey_descriptionRedTask_2");
    w.Open("coalition");
  }

  void OpenSide(const std::string& side) {
    w.Open(side);
    w.Open("bullseye");
    w.Bare("y", "617414");
    w.Bare("x", "-291014");
    w.Close("bullseye");
    w.Open("nav_points");
    w.Close("nav_points");
    w.Text("name", side);
    w.Open("country");
  }
  void CloseSide(const std::string& side) {
    w.Close("country");
    w.Close(side);
  }
  void EmptySide(const std::string& side) {
    w.Open(side);
    w.Text("name", side);
    w.Line("[\"country\"] = {},");
    w.Close(side);
  }

  void Footer() {
    w.Close("coalition");
    w.Text("sortie", "DictKey_sortie_5");
    w.Bare("version", "14");
    w.Bare("currentKey", "10576");
    w.Bare("start_time", "10800");
    w.Open("failures");
    w.Close("failures");
    result.mission += "} -- end of mission\n";
    result.dictionary = "dictionary = \n{\n"
                        "    [\"DictKey_descriptionText_1\"] = \"A generated mission\\\n"
                        "of many units\",\n"
                        "    [\"DictKey_descriptionRedTask_2\"] = \"\",\n"
                        "    [\"DictKey_descriptionBlueTask_3\"] = \"Fly\",\n"
                        "    [\"DictKey_descriptionNeutralsTask_4\"] = \"\",\n"
                        "    [\"DictKey_sortie_5\"] = \"Generated\",\n" +
                        dictionaryEntries + oddDictionaryLines + "} -- end of dictionary\n";
  }

  // One route point; action "" for a plain turning point.
  void RoutePoint(int n, const std::string& action, const std::string& type, double x, double y,
                  int airdromeId, int linkUnit) {
    w.OpenEntry(n);
    w.Bare("alt", "2000");
    w.Text("action", action);
    w.Text("alt_type", "BARO");
    w.Number("speed", 138.88888888889);
    w.Open("task");
    w.Text("id", "ComboTask");
    w.Open("params");
    w.Open("tasks");
    w.Close("tasks");
    w.Close("params");
    w.Close("task");
    w.Text("type", type);
    w.Bare("ETA", n == 1 ? "0" : "600");
    w.Bare("ETA_locked", "true");
    w.Number("y", y);
    w.Number("x", x);
    w.Text("name", Name("WptName", "Waypoint " + std::to_string(n)));
    w.Text("formation_template", "");
    if (airdromeId > 0) w.Bare("airdromeId", std::to_string(airdromeId));
    if (linkUnit > 0) w.Bare("linkUnit", std::to_string(linkUnit));
    w.Bare("speed_locked", "true");
    w.CloseEntry(n);
  }

  // A plane or helicopter group of `units` units.
  void AircraftGroup(int n, int units, bool helicopter, double x, double y, bool groundStart) {
    const int group = ++groupId;
    w.OpenEntry(n);
    w.Bare("modulation", "0");
    w.Open("tasks");
    w.Close("tasks");
    w.Text("task", helicopter ? "Transport" : "CAP");
    w.Bare("uncontrolled", "false");
    w.Open("route");
    w.Open("points");
    if (groundStart) {
      RoutePoint(1, "From Ground Area", "TakeOffGround", x, y, 0, 0);
    } else {
      RoutePoint(1, "From Parking Area", "TakeOffParking", x, y, 22, 0);
    }
    RoutePoint(2, "Turning Point", "Turning Point", x + 20000, y + 20000, 0, 0);
    RoutePoint(3, "Landing", "Land", x, y, 22, 0);
    w.Close("points");
    w.Close("route");
    w.Bare("groupId", std::to_string(group));
    w.Bare("hidden", "false");
    w.Open("units");
    for (int u = 1; u <= units; ++u) {
      w.OpenEntry(u);
      w.Bare("alt", "10");
      w.Bare("hardpoint_racks", "true");
      w.Text("alt_type", "BARO");
      w.Text("skill", "High");
      w.Text("parking", std::to_string(u));
      w.Number("speed", 138.88888888889);
      w.Text("type", helicopter ? "UH-1H" : "FA-18C_hornet");
      w.Bare("unitId", std::to_string(++unitId));
      w.Bare("psi", "0");
      w.Text("parking_id", "0" + std::to_string(u));
      w.Number("x", x + 10 * u);
      w.Text("name", Name("UnitName", "Unit " + std::to_string(group) + "-" + std::to_string(u)));
      w.Open("payload");
      w.Open("pylons");
      for (int p = 1; p <= 4; ++p) {
        w.OpenEntry(p);
        w.Text("CLSID", "{FBC29BFE-3D24-4C64-B81D-941239D12249}");
        w.CloseEntry(p);
      }
      w.Close("pylons");
      w.Text("fuel", "3500");
      w.Bare("flare", "30");
      w.Bare("chaff", "30");
      w.Bare("gun", "100");
      w.Close("payload");
      w.Number("y", y + 10 * u);
      w.Bare("heading", "0");
      w.Open("callsign");
      w.Line("[1] = 2,");
      w.Line("[2] = 1,");
      w.Line("[3] = " + std::to_string(u) + ",");
      w.Text("name", "Enfield1" + std::to_string(u));
      w.Close("callsign");
      w.Text("onboard_num", "01" + std::to_string(u));
      w.CloseEntry(u);
    }
    w.Close("units");
    w.Number("y", y);
    w.Number("x", x);
    w.Text("name", Name("GroupName", "Group " + std::to_string(group)));
    w.Bare("communication", "true");
    w.Bare("start_time", "0");
    w.Bare("frequency", "124");
    w.CloseEntry(n);
  }

  // A vehicle or ship group of `units` units.
  void SurfaceGroup(int n, int units, bool ship, double x, double y) {
    const int group = ++groupId;
    w.OpenEntry(n);
    w.Bare("visible", "false");
    w.Open("tasks");
    w.Close("tasks");
    w.Bare("uncontrolled", "false");
    w.Open("route");
    w.Open("points");
    RoutePoint(1, "Off Road", "Turning Point", x, y, 0, 0);
    w.Close("points");
    w.Close("route");
    w.Bare("groupId", std::to_string(group));
    w.Bare("hidden", "false");
    w.Open("units");
    for (int u = 1; u <= units; ++u) {
      w.OpenEntry(u);
      w.Text("type", ship ? "CVN_71" : "M-1 Abrams");
      w.Bare("transportable", "false");
      w.Bare("unitId", std::to_string(++unitId));
      w.Text("skill", "Average");
      w.Number("y", y + 10 * u);
      w.Number("x", x + 10 * u);
      w.Text("name", Name("UnitName", "Unit " + std::to_string(group) + "-" + std::to_string(u)));
      w.Bare("heading", "0");
      w.Bare("playerCanDrive", "true");
      w.CloseEntry(u);
    }
    w.Close("units");
    w.Number("y", y);
    w.Number("x", x);
    w.Text("name", Name("GroupName", "Group " + std::to_string(group)));
    w.Bare("start_time", "0");
    w.CloseEntry(n);
  }

  void FarpGroup(int n, double x, double y) {
    const int group = ++groupId;
    w.OpenEntry(n);
    w.Bare("heading", "0");
    w.Open("route");
    w.Open("points");
    RoutePoint(1, "", "", x, y, 0, 0);
    w.Close("points");
    w.Close("route");
    w.Bare("groupId", std::to_string(group));
    w.Bare("hidden", "false");
    w.Open("units");
    w.OpenEntry(1);
    w.Text("category", "Heliports");
    w.Text("shape_name", "FARPS");
    w.Text("type", "FARP");
    w.Bare("unitId", std::to_string(++unitId));
    w.Number("y", y);
    w.Number("x", x);
    w.Text("name", Name("UnitName", "FARP " + std::to_string(group)));
    w.Text("heliport_frequency", "127.5");
    w.Bare("heading", "0");
    w.CloseEntry(1);
    w.Close("units");
    w.Number("y", y);
    w.Number("x", x);
    w.Text("name", Name("GroupName", "FARP group " + std::to_string(group)));
    w.Bare("dead", "false");
    w.CloseEntry(n);
  }

  // Positions spread over the theatre, so that nearest-airfield questions differ.
  static double X(int i) { return -300000.0 + (i % 300) * 1000.0; }
  static double Y(int i) { return 600000.0 + (i / 300 % 300) * 1000.0; }

  bool dictionaryNames;
  TGeneratedMission result;
  TLuaWriter w;
  std::string dictionaryEntries;
  std::string oddDictionaryLines;
  int dictId = 100;
  int groupId = 0;
  int unitId = 0;
};

void UnitsMission(TMissionBuilder& b, int units) {
  TLuaWriter& w = b.w;
  // Two sides of three countries each; each country holds four categories of groups of four.
  const int groups = (units + 3) / 4;
  const int countries = 6;
  int placed = 0;
  int remaining = units;
  for (int side = 0; side < 2; ++side) {
    const std::string sideName = side == 0 ? "blue" : "red";
    b.OpenSide(sideName);
    for (int c = 1; c <= 3; ++c) {
      w.OpenEntry(c);
      w.Text("name", side == 0 ? "USA" : "Russia");
      const int countryGroups = groups / countries + (side * 3 + c <= groups % countries ? 1 : 0);
      const char* categories[] = {"plane", "helicopter", "vehicle", "ship"};
      for (int k = 0; k < 4; ++k) {
        const int categoryGroups = countryGroups / 4 + (k < countryGroups % 4 ? 1 : 0);
        if (categoryGroups == 0) continue;
        w.Open(categories[k]);
        w.Open("group");
        for (int g = 1; g <= categoryGroups; ++g) {
          const int n = remaining < 4 ? remaining : 4;
          if (n <= 0) break;
          remaining -= n;
          ++placed;
          if (k < 2) {
            b.AircraftGroup(g, n, k == 1, TMissionBuilder::X(placed), TMissionBuilder::Y(placed), g % 3 == 0);
          } else {
            b.SurfaceGroup(g, n, k == 3, TMissionBuilder::X(placed), TMissionBuilder::Y(placed));
          }
        }
        w.Close("group");
        w.Close(categories[k]);
      }
      w.CloseEntry(c);
    }
    b.CloseSide(sideName);
  }
  b.EmptySide("neutrals");
}

// One blue country; body writes its categories.
template <typename Body>
void OneCountryMission(TMissionBuilder& b, Body body) {
  TLuaWriter& w = b.w;
  b.OpenSide("blue");
  w.OpenEntry(1);
  w.Text("name", "USA");
  body(w);
  w.CloseEntry(1);
  b.CloseSide("blue");
  b.EmptySide("red");
  b.EmptySide("neutrals");
}

}  // namespace

const char* ShapeName(TMissionShape shape) {
  switch (shape) {
    case TMissionShape::Units: return "units";
    case TMissionShape::GroupTables: return "group-tables";
    case TMissionShape::CategoryBlocks: return "category-blocks";
    case TMissionShape::OneUnitGroups: return "one-unit-groups";
    case TMissionShape::Farps: return "farps";
    case TMissionShape::DictOpeners: return "dict-openers";
  }
  return "";
}

TGeneratedMission GenerateMission(TMissionShape shape, int size, bool dictionaryNames) {
  TMissionBuilder b(dictionaryNames);
  b.Header();
  switch (shape) {
    case TMissionShape::Units: UnitsMission(b, size); break;
    case TMissionShape::GroupTables:
      OneCountryMission(b, [&](TLuaWriter& w) {
        w.Open("plane");
        for (int i = 1; i <= size; ++i) {
          w.Open("group");
          b.AircraftGroup(1, 1, false, TMissionBuilder::X(i), TMissionBuilder::Y(i), false);
          w.Close("group");
        }
        w.Close("plane");
      });
      break;
    case TMissionShape::CategoryBlocks:
      OneCountryMission(b, [&](TLuaWriter& w) {
        for (int i = 1; i <= size; ++i) {
          w.Open("vehicle");
          w.Open("group");
          b.SurfaceGroup(1, 1, false, TMissionBuilder::X(i), TMissionBuilder::Y(i));
          w.Close("group");
          w.Close("vehicle");
        }
      });
      break;
    case TMissionShape::OneUnitGroups:
      OneCountryMission(b, [&](TLuaWriter& w) {
        w.Open("vehicle");
        w.Open("group");
        for (int i = 1; i <= size; ++i) b.SurfaceGroup(i, 1, false, TMissionBuilder::X(i), TMissionBuilder::Y(i));
        w.Close("group");
        w.Close("vehicle");
      });
      break;
    case TMissionShape::Farps:
      OneCountryMission(b, [&](TLuaWriter& w) {
        w.Open("helicopter");
        w.Open("group");
        for (int i = 1; i <= size; ++i) {
          b.AircraftGroup(i, 1, true, TMissionBuilder::X(i) + 500, TMissionBuilder::Y(i) + 500, true);
        }
        w.Close("group");
        w.Close("helicopter");
        w.Open("static");
        w.Open("group");
        for (int i = 1; i <= size; ++i) b.FarpGroup(i, TMissionBuilder::X(i), TMissionBuilder::Y(i));
        w.Close("group");
        w.Close("static");
      });
      break;
    case TMissionShape::DictOpeners: {
      UnitsMission(b, 100);
      // Every `["` of a line opens a key up to the next `"]`: here all of them share one.
      std::string openers;
      for (int i = 0; i < size; ++i) openers += "[\"";
      b.oddDictionaryLines = openers + "\"] = \"x\",\n" + openers + "\"] = \"x\",\n" + openers + "\"]\n";
      break;
    }
  }
  b.Footer();
  return b.result;
}
