/*
 * Checks LogLinkUnitTable, which logs a header between 37-dash rules, then one row per LinkUnits
 * entry in ascending ID. Each row has the ID right-aligned in five columns, then " | " and the
 * name. A closing rule and an empty line end the table. An empty map still gets the frame, and
 * nothing is logged with LogEnabled false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report/overview_report.h"
#include "report_fixtures.h"

using namespace report_test;

namespace {

const std::string kRule(37, '-');

TEST(LinkUnitTableTest, RowsInAscendingIdBetweenTheRules) {
  struct Case {
    std::string what;
    std::vector<TLinkUnit> units;  // in insertion order
    std::vector<std::string> rows;
  };
  const std::vector<Case> cases = {
      {"empty map", {}, {}},
      {"ascending order, five columns",
       {{12, "Carrier", {}}, {3, "FARP North", {}}, {7, "Cruiser", {}}},
       {"    3 | FARP North", "    7 | Cruiser", "   12 | Carrier"}},
      {"wide and negative IDs, empty name",
       {{1234567, "Far", {}}, {-42, "Neg", {}}, {5, "", {}}},
       {"  -42 | Neg", "    5 | ", "1234567 | Far"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReportContext ctx;
    // Units are inserted out of order, and the rows come out sorted by the unitId key; an ID wider
    // than five digits pushes the bar right.
    for (const TLinkUnit& unit : c.units) ctx.st.LinkUnits.emplace(unit.unitId, unit);
    LogLinkUnitTable(ctx.st);

    std::vector<std::string> expected = {kRule, " ID   | Link Unit", kRule};
    expected.insert(expected.end(), c.rows.begin(), c.rows.end());
    expected.push_back(kRule);
    expected.push_back("");
    EXPECT_EQ(ctx.host.log, expected);
  }
}

TEST(LinkUnitTableTest, NothingWhileTheLogIsOff) {
  ReportContext ctx;
  ctx.st.LinkUnits.emplace(3, TLinkUnit{3, "Carrier", {}});
  ctx.st.LogEnabled = false;
  LogLinkUnitTable(ctx.st);
  EXPECT_TRUE(ctx.host.log.empty());
}

}  // namespace
