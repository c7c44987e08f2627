#include "model/dictionary_index.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/corpus.h"
#include "support/string_lists.h"

namespace {

// Every pattern a lookup could be asked for in these lines: for each `["` and each later
// `"]` of a line, the entry pattern of the text between them (so keys holding `"]` too),
// plus keys no line holds and patterns of other shapes.
std::set<std::string> PatternsOf(const TStringList& lines) {
  std::set<std::string> patterns{"[\"\"] = \"", "[\"absent\"] = \"", "[\"DictKey_none\"] = \"",
                                 "\"] = \"", "[\"", "] = \"", "[\"a\"] =", "= \"", "a"};
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string line = std::string(lines.Get(i));
    for (size_t open = line.find("[\""); open != std::string::npos; open = line.find("[\"", open + 1)) {
      for (size_t close = line.find("\"]", open + 2); close != std::string::npos;
           close = line.find("\"]", close + 1)) {
        const std::string key = line.substr(open + 2, close - open - 2);
        patterns.insert("[\"" + key + "\"] = \"");
        patterns.insert("[\"" + key + "\"] = ");  // not the entry shape: scanned
      }
    }
  }
  return patterns;
}

void ExpectSameAnswers(const TStringList& lines) {
  TDictionaryIndex index;
  for (const std::string& pattern : PatternsOf(lines)) {
    SCOPED_TRACE(pattern);
    const TDictEntryPlace scanned = TDictionaryIndex::Scan(lines, pattern);
    const TDictEntryPlace found = index.Find(lines, pattern);
    EXPECT_EQ(found.line, scanned.line);
    EXPECT_EQ(found.position, scanned.position);
  }
}

TEST(DictionaryIndex, AnswersWhatTheScanAnswersOnEveryCorpusDictionary) {
  const std::filesystem::path folder = corpus::ArchivePath("");
  int dictionaries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".miz") continue;
    SCOPED_TRACE(entry.path().filename().string());
    TStringList mission, dictionary;
    ASSERT_TRUE(corpus::LoadMission(entry.path().filename().string(), mission, dictionary));
    if (dictionary.Count() == 0) continue;
    ++dictionaries;
    ExpectSameAnswers(dictionary);
  }
  EXPECT_GT(dictionaries, 0);
}

TEST(DictionaryIndex, AnswersWhatTheScanAnswersOnOddEntries) {
  const TStringList lines = MakeLines({
      "dictionary = ",
      "{",
      "    [\"DictKey_A\"] = \"first\",",
      "    [\"DictKey_A\"] = \"second\",",                                // the earlier line wins
      "x [\"DictKey_B\"] = \"not at the start\",",
      "    [\"DictKey_C\"] = \"[\\\"DictKey_D\\\"] = \\\"\",",            // escaped quotes in a text
      "    [\"DictKey_E\"] = \"holds [\"DictKey_F\"] = \"inside\",",     // a second key in the text
      "    [\"DictKey_F\"] = \"own line, later\",",
      "[\"G\"] = \"g\", [\"H\"] = \"h\", [\"G\"] = \"again\",",          // several keys, a repeat
      "    [\"odd\"]key\"] = \"a key holding a bracket\",",
      "    [\"[\"nested\"] = \"overlapping openings\",",
      "    [\"\"] = \"empty key\",",
      "    [\"no tail\"] = 5,",
      "    [\"unclosed",
      "    [\"DictKey_A\"] = \"third\",",
      "\"] = \"",
      "",
      "} -- end of dictionary",
  });
  ExpectSameAnswers(lines);
  TDictionaryIndex index;
  EXPECT_EQ(index.Find(lines, "[\"DictKey_F\"] = \"").line, 6);
  EXPECT_EQ(index.Find(lines, "[\"G\"] = \"").position, 1);
  EXPECT_EQ(index.Find(lines, "[\"H\"] = \"").position, 14);
}

TEST(DictionaryIndex, AnswersWhatTheScanAnswersOnRandomLines) {
  // Short lines over the characters that make up entries, so that openings, closings and
  // tails meet in every arrangement.
  const std::string alphabet = "[\"] =\\a";
  std::mt19937 random(16);
  for (int round = 0; round < 200; ++round) {
    TStringList lines;
    const int count = 1 + static_cast<int>(random() % 8);
    for (int i = 0; i < count; ++i) {
      std::string line;
      const int length = static_cast<int>(random() % 24);
      for (int k = 0; k < length; ++k) line += alphabet[random() % alphabet.size()];
      if (random() % 3 == 0) line += "[\"k\"] = \"v\",";
      lines.Add(line);
    }
    ExpectSameAnswers(lines);
  }
}

TEST(DictionaryIndex, AnswersForManyKeysOnFewLines) {
  // Far more keys than lines: the table grows while it is built.
  std::string crowded;
  for (int k = 0; k < 60; ++k) crowded += "[\"K" + std::to_string(k % 50) + "\"] = \"" + std::to_string(k) + "\", ";
  const TStringList lines = MakeLines({crowded, "[\"K7\"] = \"later\","});
  ExpectSameAnswers(lines);
  EXPECT_EQ(TDictionaryIndex().Find(lines, "[\"K49\"] = \"").line, 0);
}

TEST(DictionaryIndex, FollowsTheLinesWhenTheyChange) {
  TStringList lines = MakeLines({"[\"A\"] = \"one\","});
  TDictionaryIndex index;
  const std::string a = "[\"A\"] = \"";
  const std::string b = "[\"B\"] = \"";
  EXPECT_EQ(index.Find(lines, b).line, -1);
  lines.Add("[\"B\"] = \"two\",");
  EXPECT_EQ(index.Find(lines, b).line, 1);
  lines.Put(0, "[\"C\"] = \"three\",");
  EXPECT_EQ(index.Find(lines, a).line, -1);
  TStringList copy = lines;
  copy.Put(1, "none");
  EXPECT_EQ(index.Find(copy, b).line, -1);
  EXPECT_EQ(index.Find(lines, b).line, 1);
  lines.SetText("x\n[\"A\"] = \"again\",\n");
  EXPECT_EQ(index.Find(lines, a).line, 1);
  lines.Clear();
  EXPECT_EQ(index.Find(lines, a).line, -1);
}

}  // namespace
