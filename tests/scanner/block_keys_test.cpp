/*
 * Checks KeyAtColumn, which holds only when the key's first occurrence in the line begins at the
 * given 1-based column, against fixed cases and against Pos on random lines.
 */
#include "scanner/block_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/text.h"

namespace {

TEST(BlockKeys, KeyAtColumnIsTheFirstOccurrenceBeginningThere) {
  struct Case {
    std::string line;
    std::string key;
    int column;
    bool expected;
  };
  const Case cases[] = {
      {"    [\"name\"] = \"A\",", "[\"name\"] = \"", 5, true},
      {"    [\"name\"] = \"A\",", "[\"name\"] = \"", 4, false},
      {"    [\"name\"] = \"A\",", "[\"name\"] = \"", 6, false},
      {"[\"x\"] = [\"x\"] = 1,", "[\"x\"] = ", 9, false},  // a later occurrence is not the first
      {"[\"x\"] = [\"x\"] = 1,", "[\"x\"] = ", 1, true},
      {"aaa", "aa", 2, false},                           // overlapping: the first begins at 1
      {"aaa", "aa", 1, true},
      {"ab", "abc", 1, false},                           // the key runs past the line's end
      {"", "a", 1, false},
      {"abc", "", 1, false},                             // an empty key is never found
      {"abc", "a", 0, false},
      {"abc", "c", 3, true},
      {"abc", "c", 4, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KeyAtColumn(c.line, c.key, c.column), c.expected) << c.line << " / " << c.key << " / " << c.column;
  }
}

TEST(BlockKeys, KeyAtColumnAgreesWithPosOnRandomLines) {
  // A fixed seed makes any failing random case repeat on every run.
  std::mt19937 random(11);
  const std::string alphabet = "ab[]";
  // Lines of up to 9 and keys of up to 3 characters, possibly empty, from four characters, with
  // columns from -1 to 10; Pos gives 0 when the key is absent, hence the p > 0 condition.
  for (int round = 0; round < 3000; ++round) {
    std::string line, key;
    for (int i = static_cast<int>(random() % 10); i > 0; --i) line += alphabet[random() % alphabet.size()];
    for (int i = static_cast<int>(random() % 4); i > 0; --i) key += alphabet[random() % alphabet.size()];
    const int column = static_cast<int>(random() % 12) - 1;
    const int p = Pos(key, line);
    EXPECT_EQ(KeyAtColumn(line, key, column), p > 0 && p == column) << line << " / " << key << " / " << column;
  }
}

}  // namespace
