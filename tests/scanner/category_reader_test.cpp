#include "scanner/category_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/errors.h"
#include "scanner/group_fixture.h"

namespace {

using namespace groupfix;

std::string NamedGroup(int n, const std::string& name) {
  return Entry(n, {R"(["name"] = ")" + name + R"(",)", R"(["groupId"] = )" + std::to_string(n) + ","});
}

class CategoryReaderTest : public GroupReaderTest {
protected:
  // Reads the category block that starts on the first line holding key, in a country body
  // indented as in a mission.
  TMissionCountry ReadBlock(const std::vector<std::string>& countryKeys, const std::string& key,
                            int category, TMissionCountry country = TMissionCountry("USA")) {
    Load(Indented(Join(countryKeys), 5) + "\n" + Indented("}, -- end of [2]", 4), key);
    return ReadCategoryBlock(st, ab, category, country);
  }
};

TEST_F(CategoryReaderTest, EndsOnItsOwnClosingLineNamedAfterTheCategory) {
  struct Case {
    int category;
    std::string name;
  };
  const std::vector<Case> cases{{catPlane, "plane"}, {catHelicopter, "helicopter"}, {catShip, "ship"},
                                {catVehicle, "vehicle"}, {catStatic, "static"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    host.log.clear();
    TMissionCountry given("USA");
    given.AddGroup(TMissionGroup(), c.category);  // groups of an earlier block stay in front
    const TMissionCountry country = ReadBlock(
        {Keyed(c.name, {Keyed("group", {NamedGroup(1, "A"), NamedGroup(2, "B")})}), R"(["name"] = "USA",)"},
        "[\"" + c.name + "\"] = ", c.category, given);

    ASSERT_EQ(country.GroupCountOf(c.category), 3);
    EXPECT_EQ(country.GetGroup(2, c.category).GetName(), "A");
    EXPECT_EQ(country.GetGroup(3, c.category).GetName(), "B");
    EXPECT_EQ(country.GroupCount(), 3);
    const std::string closing = "}, -- end of [\"" + c.name + "\"]";
    EXPECT_EQ(st.CurrentLineIndex, IndexOf(closing));
    EXPECT_EQ(host.log.back(), "Found 'end-of-" + c.name + "' at line " + NumberOf(closing));
  }
}

TEST_F(CategoryReaderTest, BlockWithoutGroupTableReadsTheNextTableUnderItsOwnCategory) {
  // The plane block holds no group table: the search runs on into the ship block, whose
  // groups are read as planes, and on until the next plane block's closing line.
  const TMissionCountry country = ReadBlock(
      {Keyed("plane", {R"(["note"] = 1,)"}), Keyed("ship", {Keyed("group", {NamedGroup(1, "Fleet")})}),
       Keyed("plane", {Keyed("group", {NamedGroup(1, "Enfield")})}), R"(["name"] = "USA",)"},
      "[\"plane\"] = ", catPlane);

  ASSERT_EQ(country.GroupCountOf(catPlane), 2);
  EXPECT_EQ(country.GetGroup(1, catPlane).GetName(), "Fleet");
  EXPECT_EQ(country.GetGroup(2, catPlane).GetName(), "Enfield");
  EXPECT_EQ(country.GroupCountOf(catShip), 0);
  EXPECT_EQ(st.CurrentLineIndex, IndexOf("}, -- end of [\"plane\"]", 2));

  // Without a later block of its own the reader runs off the end of the text.
  EXPECT_THROW(ReadBlock({Keyed("plane", {}), Keyed("ship", {Keyed("group", {NamedGroup(1, "Fleet")})})},
                         "[\"plane\"] = ", catPlane),
               EStringListError);
}

}  // namespace
