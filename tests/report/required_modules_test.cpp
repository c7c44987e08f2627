/*
 * Checks WriteRequiredModules. For a non-empty list it writes the title and one CSV line "i;name;"
 * per module, numbered from 1. An empty list writes nothing, not even the title.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/overview_report.h"
#include "report_fixtures.h"

using namespace report_test;

namespace {

TEST(RequiredModulesTest, TitleAndOneNumberedLinePerModule) {
  struct Case {
    std::string what;
    std::vector<std::string> modules;
    std::vector<std::string> csv;
  };
  std::vector<std::string> ten;
  std::vector<std::string> tenLines = {"Required Modules:"};
  for (int i = 1; i <= 10; ++i) {
    ten.push_back("M" + std::to_string(i));
    tenLines.push_back(std::to_string(i) + ";M" + std::to_string(i) + ";");
  }
  const std::vector<Case> cases = {
      {"no module", {}, {}},
      {"two modules", {"A", "B"}, {"Required Modules:", "1;A;", "2;B;"}},
      {"ten modules", ten, tenLines},
      {"texts unquoted, duplicates kept",
       {"F-14 \"Tomcat\"", "a;b", "F-14 \"Tomcat\""},
       {"Required Modules:", "1;F-14 \"Tomcat\";", "2;a;b;", "3;F-14 \"Tomcat\";"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    ctx.st.LogEnabled = false;  // the CSV overview is never gated
    // Texts go in unquoted, so "a;b" adds a cell, and duplicates keep their own number.
    TStringList modules;
    for (const std::string& m : c.modules) modules.Add(m);
    WriteRequiredModules(ctx.st, modules);
    EXPECT_EQ(CsvOf(ctx.st), c.csv);
    EXPECT_TRUE(ctx.host.log.empty());
  }
}

}  // namespace
