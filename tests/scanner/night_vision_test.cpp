/*
 * Checks UnitHasNvg and FoundInRecentLines. UnitHasNvg answers whether a unit type has its own
 * night-vision payload option set, and both search only the current line and the nineteen lines
 * above it. LoadWindow builds a text of filler lines with at most one key line and sets the
 * cursor. Each case then reads the answer, and the window test also checks that the lookups leave
 * CurrentLineIndex and CurrentLine on the cursor line.
 */
#include "scanner/night_vision.h"

#include <gtest/gtest.h>

#include "scanner/unit_block_fixture.h"

namespace {

class NightVisionTest : public UnitBlockTest {
protected:
  // count filler lines, with text put into the line at keyIndex (none when -1), and the
  // cursor on the line at cursor.
  void LoadWindow(int count, int keyIndex, const std::string& text, int cursor) {
    // Every filler line holds a key that no type looks for, so only the placed line can give a
    // match.
    std::vector<std::string> lines(static_cast<std::size_t>(count), L(10, R"(["alt"] = 0,)"));
    // A keyIndex of -1 keeps the text all filler, which gives the cases where nothing may be
    // found.
    if (keyIndex >= 0) lines[static_cast<std::size_t>(keyIndex)] = text;
    Load(lines, cursor);
  }
};

TEST_F(NightVisionTest, EachTypeHasItsOwnPayloadOption) {
  struct Case {
    std::string type;
    std::string option;
  };
  const Case cases[] = {
      {"FA-18C_hornet", R"(["HelmetMountedDevice"] = 2,)"},
      {"F-16C_50", R"(["HelmetMountedDevice"] = 2,)"},
      {"AV8BNA", R"(["MountNVG"] = true,)"},
      {"F-15ESE", R"(["MountNVG"] = true,)"},
      {"M-2000C", R"(["LoadNVGCase"] = true,)"},
      {"Mi-24P", R"(["PilotNVG"] = true,)"},
      {"AH-64D_BLK_II", R"(["PltNVG"] = true,)"},
      {"A-4E-C", R"(["Night_Vision"] = true,)"},
      {"F-4E-45MC", R"(["IsNvgAllowed"] = true,)"},
  };
  for (const Case& c : cases) {
    // The key line is at 25 and the cursor at 30, so the key is five lines above the cursor and
    // well inside the window.
    LoadWindow(40, 25, L(11, c.option), 30);
    EXPECT_TRUE(UnitHasNvg(st, c.type)) << c.type;
    for (const Case& other : cases) {
      // Types that share the same option line are skipped, since that line fits them too; two of
      // the types above both use the device value 2.
      if (other.option != c.option) {
        EXPECT_FALSE(UnitHasNvg(st, other.type)) << other.type;
      }
    }
  }
}

TEST_F(NightVisionTest, TheOptionMustHoldItsFittedValueAndTheTypeMustMatchWhole) {
  struct Case {
    std::string type;
    std::string line;
    bool nvg;
  };
  // The option line counts only with its fitted value, and the type is matched by its exact
  // string, so case and a trailing space matter. An unknown or empty type finds nothing.
  const Case cases[] = {
      {"FA-18C_hornet", L(11, R"(["HelmetMountedDevice"] = 1,)"), false},
      {"AV8BNA", L(11, R"(["MountNVG"] = false,)"), false},
      {"AV8BNA", R"(x = { ["MountNVG"] = true, })", true},  // anywhere in the line
      {"F-16C_50", L(11, R"(["MountNVG"] = true,)"), false},
      {"fa-18c_hornet", L(11, R"(["HelmetMountedDevice"] = 2,)"), false},
      {"FA-18C_hornet ", L(11, R"(["HelmetMountedDevice"] = 2,)"), false},
      {"Su-27", L(11, R"(["HelmetMountedDevice"] = 2,)"), false},
      {"", L(11, R"(["HelmetMountedDevice"] = 2,)"), false},
  };
  for (const Case& c : cases) {
    LoadWindow(30, 20, c.line, 25);
    EXPECT_EQ(UnitHasNvg(st, c.type), c.nvg) << c.type << " / " << c.line;
  }
}

TEST_F(NightVisionTest, WindowIsTheCurrentLineAndTheNineteenAboveIt) {
  const std::string key = R"(["HelmetMountedDevice"] = 2,)";
  struct Case {
    int keyIndex;
    int cursor;
    bool found;
  };
  const Case cases[] = {
      {40, 40, true},   // the current line
      {21, 40, true},   // 19 lines above
      {20, 40, false},  // 20 lines above
      {41, 40, false},  // the line after
      {-1, 40, false},
      {2, 5, true},     // near the top of the text
      {-1, 5, false},   // the window stops at the first line
      {0, 0, true},
      {-1, 0, false},
  };
  for (const Case& c : cases) {
    LoadWindow(50, c.keyIndex, key, c.cursor);
    EXPECT_EQ(FoundInRecentLines(st, key), c.found) << c.keyIndex << " / " << c.cursor;
    EXPECT_EQ(UnitHasNvg(st, "FA-18C_hornet"), c.found) << c.keyIndex << " / " << c.cursor;
    // Neither lookup may move the cursor, so both index and line must still be the cursor's.
    EXPECT_EQ(st.CurrentLineIndex, c.cursor);
    EXPECT_EQ(st.CurrentLine, st.MissionLines.Get(c.cursor));
  }
  // Searching, found or not, writes nothing to the log.
  EXPECT_TRUE(host.log.empty());
}

}  // namespace
