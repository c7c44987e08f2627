/*
 * Tests ReadMissionDate, which walks a date block from its key line to its end line collecting
 * Day, Month and Year, and MissionDateText, which formats them as two-digit day, month name and
 * year. It also tests ReadDescription, which looks a description key up in the dictionary and
 * appends that text to a host memo. The cases cover rounding, missing and out-of-range values,
 * repeated keys, the decimal separator and failing input.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/mission_passes.h"
#include "scanner/mission_text_fixture.h"

namespace {

using namespace mission_text;
using Strings = std::vector<std::string>;

class DateAndDescriptionsTest : public DriverTest {
protected:
  // A date block with the given value lines, the cursor on its key line.
  std::string ReadDate(const Strings& valueLines) {
    Lines body;
    for (const std::string& line : valueLines) body.push_back(In(2, line));
    // The cursor is placed on index 2, the date key line, and a theatre line follows the block.
    LoadAt(Mission(Join({Table(1, "date", body), {In(1, "[\"theatre\"] = \"X\",")}})), 2);
    return ReadMissionDate(st);
  }
};

TEST_F(DateAndDescriptionsTest, DateText) {
  struct Case {
    Strings lines;
    std::string date;
  };
  const Case cases[] = {
      {{"[\"Day\"] = 5,", "[\"Year\"] = 2016,", "[\"Month\"] = 6,"}, "05-Jun-2016"},
      {{"[\"Month\"] = 6,", "[\"Day\"] = 12,", "[\"Year\"] = 2016,"}, "12-Jun-2016"},
      {{"[\"Year\"] = 1999,", "[\"Month\"] = 12,", "[\"Day\"] = 12,"}, "12-Dec-1999"},
      {{"[\"Year\"] = 2016,", "[\"Month\"] = 1,"}, "00-Jan-2016"},  // no day
      {{"[\"Day\"] = 9.9,", "[\"Month\"] = 6,", "[\"Year\"] = 2016,"}, "09-Jun-2016"},
      {{"[\"Day\"] = -0.5,", "[\"Month\"] = 6,", "[\"Year\"] = 2016,"}, "00-Jun-2016"},
      {{"[\"Day\"] = -1.5,", "[\"Month\"] = 6,", "[\"Year\"] = 2016,"}, "-1-Jun-2016"},
      {{"[\"Day\"] = 123,", "[\"Month\"] = 6,", "[\"Year\"] = 950,"}, "123-Jun-950"},
      {{"[\"Day\"] = -5,", "[\"Month\"] = 6,", "[\"Year\"] = -44,"}, "-5-Jun--44"},
      {{"[\"Day\"] = 1,", "[\"Month\"] = 2,", "[\"Month\"] = 3,", "[\"Year\"] = 2000,"},
       "01-Mar-2000"},  // a key met twice keeps its later value
      // A month the table does not hold, or no month or year at all.
      {{"[\"Day\"] = 5,", "[\"Month\"] = 13,", "[\"Year\"] = 2016,"}, "05-\?\?\?-2016"},
      {{"[\"Day\"] = 5,", "[\"Month\"] = 0,", "[\"Year\"] = 2016,"}, "05-\?\?\?-2016"},
      {{"[\"Day\"] = 5,", "[\"Month\"] = -3,", "[\"Year\"] = 2016,"}, "05-\?\?\?-2016"},
      {{"[\"Day\"] = 5,", "[\"Year\"] = 2016,"}, "05-\?\?\?-2016"},
      {{"[\"Day\"] = 5,", "[\"Month\"] = 6,"}, "05-Jun-0"},
      {{}, "00-\?\?\?-0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(ReadDate(c.lines), c.date);
    // The walk stops on the date block's end line.
    EXPECT_EQ(st.CurrentLine, In(1, "}, -- end of [\"date\"]"));
  }
}

TEST_F(DateAndDescriptionsTest, NumbersAreReadWithAPointWhateverTheUsersSeparator) {
  // Even with a comma as the decimal separator, values written with a point still convert.
  SetDecimalSeparator(',');
  EXPECT_EQ(ReadDate({"[\"Day\"] = 9.9,", "[\"Month\"] = 6.0,", "[\"Year\"] = 2016,"}),
            "09-Jun-2016");
}

TEST_F(DateAndDescriptionsTest, KeyLineIsNeverReadForValuesTheEndLineIs) {
  // Keys on the block's key line are not taken; the end marker there ends the walk at once.
  LoadAt(Mission({In(1, "[\"date\"] = { [\"Day\"] = 5, }, -- end of [\"date\"]"), In(1, "x")}), 2);
  EXPECT_EQ(ReadMissionDate(st), "00-\?\?\?-0");
  // Index 2 is the key line itself, so the cursor stays where it started.
  EXPECT_EQ(st.CurrentLineIndex, 2);

  // The end line itself is tested for the keys before the walk stops on it.
  LoadAt(Mission({In(1, "[\"date\"] = "), In(1, "{"), In(2, "[\"Month\"] = 6,"),
                  In(2, "[\"Year\"] = 2016,"), In(1, "}, -- end of [\"date\"] [\"Day\"] = 7,")}),
         2);
  EXPECT_EQ(ReadMissionDate(st), "07-Jun-2016");
  // Index 6 is the end line, which also supplied the day.
  EXPECT_EQ(st.CurrentLineIndex, 6);
}

TEST_F(DateAndDescriptionsTest, FailuresLeaveTheBranch) {
  LoadAt(Mission({In(1, "[\"date\"] = "), In(1, "{"), In(2, "[\"Day\"] = 5,")}), 2);
  EXPECT_THROW(ReadMissionDate(st), EStringListError);  // no end line

  // A value that is not a number throws, and so does "5,5".
  EXPECT_THROW(ReadDate({"[\"Day\"] = five,"}), EConvertError);
  EXPECT_THROW(ReadDate({"[\"Day\"] = 5,5,"}), EConvertError);
}

TEST_F(DateAndDescriptionsTest, MissionDateTextDirectly) {
  EXPECT_EQ(MissionDateText(st, 5, 6, 2016), "05-Jun-2016");
  EXPECT_EQ(MissionDateText(st, 31, 12, 1999), "31-Dec-1999");
  EXPECT_EQ(MissionDateText(st, 1, 1, 0), "01-Jan-0");
  EXPECT_EQ(MissionDateText(st, 1, std::nullopt, std::nullopt), "01-\?\?\?-0");
  // A month of INT_MAX is not in the table, and INT_MIN keeps its minus sign after the separator.
  EXPECT_EQ(MissionDateText(st, 1, 2147483647, -2147483647 - 1), "01-\?\?\?--2147483648");
}

TEST_F(DateAndDescriptionsTest, DescriptionGoesToItsMemoLineByLine) {
  // The dictionary text runs on over lines that end in a backslash; the line holding only a
  // backslash becomes an empty memo line.
  LoadDictionary({"dictionary = ", "{", "    [\"DictKey_descriptionText_1\"] = \"First line\\",
                  "second line\\", "\\", "last line\",", "    [\"DictKey_other\"] = \"x\",",
                  "} -- end of dictionary"});
  // The memo starts with a line, which shows that the description is appended after it.
  host.memos[TDescrMemo::Mission] = {"kept"};
  LoadAt(Mission({In(1, "[\"descriptionText\"] = \"DictKey_descriptionText_1\",")}), 2);

  ReadDescription(st, "[\"descriptionText\"] = ", TDescrMemo::Mission);
  EXPECT_EQ(host.memos[TDescrMemo::Mission],
            (Strings{"kept", "First line", "second line", "", "last line"}));
  EXPECT_EQ(st.CurrentLineIndex, 2);  // the cursor does not move

  // A key the dictionary lacks adds nothing.
  LoadAt(Mission({In(1, "[\"descriptionRedTask\"] = \"DictKey_missing_9\",")}), 2);
  ReadDescription(st, "[\"descriptionRedTask\"] = ", TDescrMemo::Reds);
  EXPECT_TRUE(host.memos[TDescrMemo::Reds].empty());
}

}  // namespace
