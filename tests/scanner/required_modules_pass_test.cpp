/*
 * Checks ReadRequiredModules, which scans from the first line for the requiredModules block and
 * logs each line inside it with its line number. It collects the quoted values in text order and
 * leaves the cursor on the block's end line. An empty one-line block reports no mods and steps to
 * the next line. A missing or unclosed block logs a not-found message and puts the index back to
 * 0. Each run's log shown here ends with an empty line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

class RequiredModulesPassTest : public DriverTest {
protected:
  // Runs the pass from the first line, as the driver does.
  void Run(const Lines& lines) {
    LoadAt(lines, 0);
    ReadRequiredModules(st, modules);
  }
  TStringList modules;
};

TEST_F(RequiredModulesPassTest, ModuleLinesAreLoggedWithTheirLineNumbersAndCollectedInOrder) {
  const Lines text = Mission(Join({RequiredModules({"A-4E-C", "F-4E-45MC"}),
                                   {In(1, "[\"theatre\"] = \"Caucasus\",")}}));
  Run(text);

  // The module lines are lines 5 and 6 of the text; the key, brace and end lines add nothing.
  EXPECT_EQ(host.log, (Strings{"Required Mod: 'A-4E-C' on line 5",
                               "Required Mod: 'F-4E-45MC' on line 6", ""}));
  EXPECT_EQ(modules.Lines(), (Strings{"A-4E-C", "F-4E-45MC"}));
  // The log counts from one: the module lines at indexes 4 and 5 are logged as 5 and 6. The end
  // line after them, index 6, is where the cursor stops.
  EXPECT_EQ(st.CurrentLineIndex, 6);
  EXPECT_EQ(st.CurrentLine, In(1, "}, -- end of [\"requiredModules\"]"));
}

TEST_F(RequiredModulesPassTest, ModuleNameIsTheQuotedValueWhateverTheKey) {
  const Lines text = Mission(Join({{In(1, "[\"requiredModules\"] = "), In(1, "{"),
                                    In(2, "[\"WWII Armour\"] = \"WWII Armour and Technics\","),
                                    In(2, "not a module line = \"x\","),
                                    In(2, "[\"no-quote\"] = 1,"),
                                    In(1, "}, -- end of [\"requiredModules\"]")}}));
  Run(text);
  // Lines without a bracketed key, or without a quoted value, add nothing. The key need not match
  // the value that is taken.
  EXPECT_EQ(modules.Lines(), (Strings{"WWII Armour and Technics"}));
}

TEST_F(RequiredModulesPassTest, EmptyBlockReportsNoModsAndStepsPastItsLine) {
  // The two opening lines put the one-line block at index 2, so stepping past it lands on index 3.
  const Lines text = Mission({In(1, "[\"requiredModules\"] = {},"), In(1, "[\"theatre\"] = \"X\",")});
  Run(text);

  EXPECT_EQ(host.log, (Strings{"No 'Mods' found!", ""}));
  EXPECT_EQ(modules.Count(), 0);
  EXPECT_EQ(st.CurrentLineIndex, 3);
  EXPECT_EQ(st.CurrentLine, In(1, "[\"theatre\"] = \"X\","));
}

TEST_F(RequiredModulesPassTest, MissingOrUnfinishedBlockRestartsTheScanAtTheTop) {
  struct Case {
    const char* name;
    Lines text;
    Strings log;
    Strings modules;
  };
  // Without its end line the block takes in every later quoted value, the theatre's "X" too,
  // before the not-found message is logged.
  const Case cases[] = {
      {"no block at all", Mission({In(1, "[\"theatre\"] = \"X\",")}),
       {"'requiredModules' not found! Too old mission file?!", ""},
       {}},
      {"a text of one line", {"mission = "},
       {"'requiredModules' not found! Too old mission file?!", ""},
       {}},
      {"block without its end line",
       {"mission = ", "{", In(1, "[\"requiredModules\"] = "), In(1, "{"),
        In(2, "[\"A-4E-C\"] = \"A-4E-C\","), In(1, "[\"theatre\"] = \"X\",")},
       {"Required Mod: 'A-4E-C' on line 5", "Required Mod: 'X' on line 6",
        "'requiredModules' not found! Too old mission file?!", ""},
       {"A-4E-C", "X"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's log and module list outlive each iteration, so both are cleared before every
    // case.
    host.log.clear();
    modules.Clear();
    Run(c.text);
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(modules.Lines(), c.modules);  // names taken before the failure stay
    // The index restarts at 0 while the current line stays the last line read.
    EXPECT_EQ(st.CurrentLineIndex, 0);
    EXPECT_EQ(st.CurrentLine, c.text.back());
  }
}

}  // namespace
