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

// The index's answers for every pattern against the scan's, with the index's own hash and
// with poor ones under which keys of one length collide: base 0 hashes a key by its first
// chunk alone (keys under seven bytes whole, the bytes before the last full chunk of
// longer ones), base 1 by the sum of its chunks.
void ExpectSameAnswers(const TStringList& lines) {
  TDictionaryIndex indexes[] = {TDictionaryIndex(), TDictionaryIndex(0), TDictionaryIndex(1)};
  for (const std::string& pattern : PatternsOf(lines)) {
    const TDictEntryPlace scanned = TDictionaryIndex::Scan(lines, pattern);
    for (int base = 0; base < 3; ++base) {
      const TDictEntryPlace found = indexes[base].Find(lines, pattern);
      if (found.line == scanned.line && found.position == scanned.position) continue;
      ADD_FAILURE() << "pattern " << (pattern.size() > 80 ? pattern.substr(0, 80) + "..." : pattern)
                    << " (" << pattern.size() << " bytes), hash " << base << ": index " << found.line
                    << "/" << found.position << ", scan " << scanned.line << "/" << scanned.position;
    }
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

// Malformed lines whose candidate keys add up to far more than their bytes: many `["`
// before one `"]` (each opener's key runs to it), many `"]` after one `["`, long keys,
// and such lines repeated, so that keys of many bytes occur again.
TEST(DictionaryIndex, AnswersWhatTheScanAnswersOnMalformedLines) {
  const auto times = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  const std::string openers = times("[\"", 64);
  const std::string longKey = std::string(3000, 'k');
  struct Case {
    const char* what;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"openers closed once by an entry tail", {openers + "\"] = \"x\","}},
      {"the same line again, and its keys on lines of their own",
       {"x", openers + "\"] = \"x\",", openers + "\"] = \"y\",", "[\"[\"[\"\"] = \"z\",", "[\"\"] = \"e\","}},
      {"openers closed without the tail, an entry after them",
       {openers + "\"] x [\"k\"] = \"v\",", openers + "\"]", "[\"k\"] = \"w\","}},
      {"openers that are never closed", {openers, openers + "\"", "[\"k\"] = \"v\", " + openers}},
      {"openers with text between them",
       {times("[\"a", 40) + "\"] = \"x\",", times("a[\"", 40) + "\"] = \"x\",", times("[\"a", 40) + "\"] = \"y\","}},
      {"openers on the quote of a closer", {times("[\"]", 51) + " = \"x\",", times("[\"]", 50) + " = \"y\","}},
      {"closers after one opener", {"[\"k" + times("\"]", 50) + " = \"x\",", "[\"k\"]" + times(" = \"x\"]", 30)}},
      {"closers and openers in turn", {times("[\"k\"]", 50) + " = \"x\",", times("\"][\"", 50) + "\"] = \"x\","}},
      {"several groups of openers on one line",
       {times(openers.substr(0, 20) + "\"] = \"x\", ", 6), times(openers.substr(0, 20) + "\"] = \"y\", ", 6)}},
      {"long keys, again and a byte shorter",
       {"[\"" + longKey + "\"] = \"1\",", "[\"" + longKey + "\"] = \"2\",",
        "[\"" + longKey.substr(1) + "\"] = \"3\",", "[\"[\"" + longKey + "\"] = \"4\",",
        "[\"" + std::string(2999, 'k') + "j\"] = \"5\","}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TStringList lines;
    for (const std::string& line : c.lines) lines.Add(line);
    ExpectSameAnswers(lines);
  }
  // The keys of the first shape: each opener's run of openers up to the one `"]`.
  const TStringList lines = MakeLines({"x", openers + "\"] = \"x\",", openers + "\"] = \"y\","});
  TDictionaryIndex index;
  EXPECT_EQ(index.Find(lines, openers + "\"] = \"").position, 1);
  EXPECT_EQ(index.Find(lines, openers + "\"] = \"").line, 1);
  EXPECT_EQ(index.Find(lines, "[\"\"] = \"").position, 127);
  EXPECT_EQ(index.Find(lines, openers.substr(0, 20) + "\"] = \"").position, 109);
  EXPECT_EQ(index.Find(lines, openers + "[\"\"] = \"").line, -1);
}

TEST(DictionaryIndex, KeysOfOneHashAreToldApartByTheirText) {
  // Under base 0 the keys of eight bytes that begin alike share a hash.
  const TStringList lines = MakeLines({"[\"Axxxxxxx\"] = \"1\",", "[\"Byyyyyyy\"] = \"2\", [\"Ayyyyyyy\"] = \"3\",",
                                       "[\"Axxxxxxx\"] = \"4\",", "[\"Ayyyyyyy\"] = \"5\","});
  TDictionaryIndex index(0);
  EXPECT_EQ(index.Find(lines, "[\"Ayyyyyyy\"] = \"").line, 1);
  EXPECT_EQ(index.Find(lines, "[\"Ayyyyyyy\"] = \"").position, 21);
  EXPECT_EQ(index.Find(lines, "[\"Axxxxxxx\"] = \"").line, 0);
  EXPECT_EQ(index.Find(lines, "[\"Byyyyyyy\"] = \"").line, 1);
  EXPECT_EQ(index.Find(lines, "[\"Azzzzzzz\"] = \"").line, -1);
  EXPECT_EQ(index.Find(lines, "[\"Ay\"] = \"").line, -1);
  ExpectSameAnswers(lines);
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
