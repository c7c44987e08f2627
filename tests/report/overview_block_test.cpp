/*
 * Tests TOverviewBlock's shared row machinery. MhzText formats frequencies. RowStep writes one CSV
 * row from the counter, the country and group cells set by StartCountry and StartGroup, and the
 * StartEndCells, UnitCells and DetailCells strings, then advances the counter. Whether the country
 * and group cells repeat depends on the show-all check box, read through the host.
 */
#include "report/overview_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_fixtures.h"

using namespace report_test;

namespace {

TEST(OverviewBlockTest, FrequenciesHaveTwoDecimalsAndTheUsersSeparator) {
  struct Case {
    float mhz;
    char separator;
    std::string text;
  };
  // Two decimals, rounded: 0.1234 gives 0.12 and 30.125 gives 30.13.
  const std::vector<Case> cases = {
      {127.5f, '.', "127.50 MHz"}, {127.5f, ',', "127,50 MHz"}, {0.0f, '.', "0.00 MHz"},
      {0.0f, ',', "0,00 MHz"},     {251.0f, '.', "251.00 MHz"}, {251.0f, ',', "251,00 MHz"},
      {0.1234f, '.', "0.12 MHz"},  {124.05f, '.', "124.05 MHz"}, {30.125f, '.', "30.13 MHz"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    DecimalSeparatorScope scope(c.separator);
    EXPECT_EQ(MhzText(c.mhz), c.text);
  }
}

TEST(OverviewBlockTest, RowStepCarriesOrEmptiesTheCountryAndGroupCells) {
  for (const bool showAll : {false, true}) {
    SCOPED_TRACE(showAll ? "show all" : "reduced");
    ReportContext ctx;
    ctx.host.showAll = showAll;
    TOverviewBlock block(ctx.st);
    TMissionGroup group = Group("Cobra", {});
    group.SetLateActivation(true);

    block.RowCounter = 17;
    block.StartCountry("Georgia");
    block.StartGroup("airplane", 2, 3, group);
    block.StartEndCells = "<se>";
    block.UnitCells = "<unit>";
    block.DetailCells = "<detail>";
    block.RowStep();
    block.RowStep();

    // The group cells are category, g k/n, name, an empty hidden cell and Late; in reduced mode
    // the second row leaves all seven cells after the counter empty.
    const std::string second = showAll ? "18;Georgia;airplane;g2/3;Cobra;;Late;" : "18;;;;;;;";
    EXPECT_EQ(CsvOf(ctx.st), (std::vector<std::string>{
                                 "17;Georgia;airplane;g2/3;Cobra;;Late;<se><unit><detail>",
                                 second + "<se><unit><detail>"}));
    // Two rows from 17 leave the counter at 19.
    EXPECT_EQ(block.RowCounter, 19);
  }
}

TEST(OverviewBlockTest, FullRowForTheFirstUnitOrWhenShowAllIsChecked) {
  ReportContext ctx;
  TOverviewBlock block(ctx.st);
  ctx.host.showAll = false;
  EXPECT_TRUE(block.IsFullRow(1));
  EXPECT_FALSE(block.IsFullRow(2));
  // The check box is read anew every time.
  ctx.host.showAll = true;
  EXPECT_TRUE(block.IsFullRow(2));
  EXPECT_TRUE(block.IsFullRow(4));
}

TEST(OverviewBlockTest, RowStepAsksTheCheckBoxAfterEveryRow) {
  ReportContext ctx;
  TOverviewBlock block(ctx.st);
  block.StartCountry("Georgia");
  block.StartGroup("ship", 1, 1, Group("Fleet", {}));
  ctx.host.showAll = false;
  // The check box read after a row decides the next row. Here false after row 1 empties row 2, and
  // true after row 2 brings back the full cells for row 3.
  block.RowStep();
  ctx.host.showAll = true;
  block.RowStep();
  ctx.host.showAll = false;
  block.RowStep();

  EXPECT_EQ(CsvOf(ctx.st), (std::vector<std::string>{"1;Georgia;ship;g1/1;Fleet;;;",
                                                     "2;;;;;;;",
                                                     "3;Georgia;ship;g1/1;Fleet;;;"}));
}

}  // namespace
