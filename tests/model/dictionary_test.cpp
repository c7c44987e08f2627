#include "model/dictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/recording_host.h"
#include "support/string_lists.h"

namespace {

using Lines = std::vector<std::string>;

class DictionaryTest : public ::testing::Test {
protected:
  TRecordingHost host;
  TAnalysisState st{host};

  void SetDictionary(std::initializer_list<std::string> lines) {
    SetLines(st.DictionaryLines, lines);
  }
  Lines Memo(TDescrMemo memo) { return host.memos[memo]; }
};

const std::string kDescrPattern = "[\"DictKey_descriptionText_1\"] = \"";

// ---------------------------------------------------------------------------
// LookupDictKey and LookupDictText

TEST_F(DictionaryTest, LookupDictKeyGivesTheEntryTextAndLogsBoth) {
  SetDictionary({
      "dictionary = ",
      "{",
      "    [\"DictKey_GroupName_7\"] = \"Enfield \\\"11\\\"\",",
      "    [\"DictKey_UnitName_8\"] = \"Uzi 1-1\",",
      "    [\"DictKey_UnitName_8\"] = \"second entry\",",
      "    [\"DictKey_UnitName_9\"] = \"\",",
      "} -- end of dictionary",
  });
  struct Case {
    const char* key;
    const char* result;
  };
  const Case cases[] = {
      {"DictKey_UnitName_8", "~ Uzi 1-1"},  // the earlier of two entry lines wins
      {"DictKey_GroupName_7", "~ Enfield \\\"11\\\""},  // escaped quotes pass as written
      {"DictKey_UnitName_9", "~ "},
  };
  for (const Case& c : cases) {
    host.log.clear();
    EXPECT_EQ(LookupDictKey(st, c.key), c.result);
    EXPECT_EQ(host.log, (Lines{std::string("strDictKey = '") + c.key + "'",
                               std::string("strReturn = '") + c.result + "'"}));
  }
}

TEST_F(DictionaryTest, LookupDictKeyWithoutEntryIsDunnowAndLogsTheKeyOnly) {
  for (bool withDictionary : {true, false}) {
    host.log.clear();
    if (withDictionary) {
      SetDictionary({"    [\"DictKey_UnitName_1\"] = \"A\","});
    } else {
      st.DictionaryLines.Clear();
    }
    // A key is matched whole: "DictKey_UnitName_" alone is no entry of "..._1".
    EXPECT_EQ(LookupDictKey(st, "DictKey_UnitName_"), "dunnow");
    EXPECT_EQ(host.log, (Lines{"strDictKey = 'DictKey_UnitName_'"}));
  }
}

TEST_F(DictionaryTest, LookupDictKeyLogsNothingWhileLoggingIsOff) {
  SetDictionary({"    [\"DictKey_UnitName_1\"] = \"A\","});
  st.LogEnabled = false;
  EXPECT_EQ(LookupDictKey(st, "DictKey_UnitName_1"), "~ A");
  EXPECT_TRUE(host.log.empty());
}

TEST_F(DictionaryTest, OneLineLookupsOfAMultiLineTextGiveTheFirstLineLessTwo) {
  SetDictionary({
      "    [\"DictKey_sortie_5\"] = \"Line one\\",
      "line two\",",
  });
  EXPECT_EQ(LookupDictKey(st, "DictKey_sortie_5"), "~ Line on");
  EXPECT_EQ(LookupDictText(st, "[\"DictKey_sortie_5\"] = \""), "Line on");
}

TEST_F(DictionaryTest, LookupDictTextTracesOnlyInTraceMode) {
  SetDictionary({"    [\"DictKey_sortie_5\"] = \"Operation Sea Breeze\","});
  const std::string pattern = "[\"DictKey_sortie_5\"] = \"";

  EXPECT_EQ(LookupDictText(st, pattern), "Operation Sea Breeze");
  EXPECT_EQ(LookupDictText(st, "[\"DictKey_sortie_6\"] = \""), "--");
  EXPECT_TRUE(host.log.empty());

  st.TraceEnabled = true;
  EXPECT_EQ(LookupDictText(st, pattern), "Operation Sea Breeze");
  EXPECT_EQ(host.log, (Lines{"strDescr = '" + pattern + "'", "",
                             "descr = 'Operation Sea Breeze'"}));

  host.log.clear();
  EXPECT_EQ(LookupDictText(st, "[\"DictKey_sortie_6\"] = \""), "--");
  EXPECT_EQ(host.log, (Lines{"strDescr = '[\"DictKey_sortie_6\"] = \"'", ""}));
}

// ---------------------------------------------------------------------------
// LookupDictDescription

TEST_F(DictionaryTest, LookupDictDescriptionAddsOneMemoLinePerTextLine) {
  struct Case {
    const char* name;
    std::vector<std::string> dictionary;
    Lines memo;
  };
  const std::string P = kDescrPattern;
  const std::string other = "    [\"DictKey_descriptionBlueTask_2\"] = \"Foreign text\",";
  const std::vector<Case> cases = {
      {"closes on the entry line", {"    " + P + "Fly north.\",", other}, {"Fly north."}},
      {"three lines",
       {"    " + P + "First\\", "Second\\", "Third\",", other},
       {"First", "Second", "Third"}},
      {"ends with a line break", {"    " + P + "First\\", "Second\\", "\",", other},
       {"First", "Second"}},
      {"an empty line inside", {"    " + P + "First\\", "\\", "Third\",", other},
       {"First", "", "Third"}},
      {"empty text", {"    " + P + "\",", other}, {}},
      {"no entry", {other}, {}},
      {"no dictionary", {}, {}},
      {"earlier of two entries", {"    " + P + "One\",", "    " + P + "Two\","}, {"One"}},
      {"runs to the end of the dictionary", {"    " + P + "First\\", "Second\\"},
       {"First", "Second"}},
      // A quoted word followed by a comma inside the last line closes the text there.
      {"quoted word before the closing quote",
       {"    " + P + "Vector to the tanker.\\", "Contact \\\"Magic\\\", then land\",", other},
       {"Vector to the tanker.", "Contact \\\"Magic\\\", then land"}},
      {"quoted word with a comma on the entry line",
       {"    " + P + "Call \\\"Texaco\\\", then refuel\",", other},
       {"Call \\\"Texaco\\\", then refuel"}},
      // A quoted word, a comma and the line break: the text goes on.
      {"quote, comma, line break", {"    " + P + "He said \\\"go\\\",\\", "and we went.\",", other},
       {"He said \\\"go\\\",", "and we went."}},
      {"continuation line quote, comma, line break",
       {"    " + P + "First\\", "He said \\\"go\\\",\\", "Last\",", other},
       {"First", "He said \\\"go\\\",", "Last"}},
      {"closing quote and comma begin a continued line", {"    " + P + "A\\", "\",\\", "B\","},
       {"A", "\",", "B"}},
      // An escaped quote and comma at the end of a line do not close the text.
      {"escaped quote and comma at the end", {"    " + P + "A\\", "say \\\",", "B\","},
       {"A", "say \\\"", "B"}},
      // A text ending in a backslash: the quote after the escaped backslash is real.
      {"escaped backslash before the closing quote", {"    " + P + "C:\\\\\",", other},
       {"C:\\\\"}},
      {"escaped backslash ends a continuation line", {"    " + P + "A\\", "dir\\\\\",", other},
       {"A", "dir\\\\"}},
      {"pattern at any position", {"x" + P + "Indented\","}, {"Indented"}},
      {"non-ASCII bytes pass", {"    " + P + "Überflug \xE2\x80\x93 ok\","},
       {"Überflug \xE2\x80\x93 ok"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TRecordingHost h;
    TAnalysisState s(h);
    for (const std::string& line : c.dictionary) s.DictionaryLines.Add(line);
    LookupDictDescription(s, P, TDescrMemo::Blues);
    EXPECT_EQ(h.memos[TDescrMemo::Blues], c.memo);
    EXPECT_EQ(h.memos.count(TDescrMemo::Mission), 0u);
    EXPECT_TRUE(h.log.empty());  // trace mode is off
  }
}

TEST_F(DictionaryTest, LookupDictDescriptionTraceLines) {
  st.TraceEnabled = true;
  SetDictionary({"    " + kDescrPattern + "First\\", "Second\",",
                 "    [\"DictKey_descriptionRedTask_3\"] = \"\","});

  LookupDictDescription(st, kDescrPattern, TDescrMemo::Mission);
  EXPECT_EQ(Memo(TDescrMemo::Mission), (Lines{"First", "Second"}));
  EXPECT_EQ(host.log, (Lines{"strDescr = '" + kDescrPattern + "'", "", "descr = 'First'",
                             "descr = 'Second'", ""}));

  // An empty text ends before the closing empty line.
  host.log.clear();
  const std::string empty = "[\"DictKey_descriptionRedTask_3\"] = \"";
  LookupDictDescription(st, empty, TDescrMemo::Reds);
  EXPECT_TRUE(Memo(TDescrMemo::Reds).empty());
  EXPECT_EQ(host.log, (Lines{"strDescr = '" + empty + "'", ""}));

  // No entry: the opening lines and the closing empty line.
  host.log.clear();
  const std::string missing = "[\"DictKey_descriptionNeutralsTask_4\"] = \"";
  LookupDictDescription(st, missing, TDescrMemo::Neutrals);
  EXPECT_TRUE(Memo(TDescrMemo::Neutrals).empty());
  EXPECT_EQ(host.log, (Lines{"strDescr = '" + missing + "'", "", ""}));

  // Trace lines go through the log switch.
  host.log.clear();
  st.LogEnabled = false;
  LookupDictDescription(st, kDescrPattern, TDescrMemo::Blues);
  EXPECT_EQ(Memo(TDescrMemo::Blues), (Lines{"First", "Second"}));
  EXPECT_TRUE(host.log.empty());
}

TEST_F(DictionaryTest, LookupsLeaveTheDictionaryAndTheCursorAlone) {
  SetDictionary({"    " + kDescrPattern + "A\\", "B\","});
  SetLines(st.MissionLines, {"mission = ", "{"});
  st.CurrentLineIndex = 1;
  st.CurrentLine = "{";

  LookupDictKey(st, "DictKey_descriptionText_1");
  LookupDictText(st, kDescrPattern);
  LookupDictDescription(st, kDescrPattern, TDescrMemo::Mission);
  LookupDictDescription(st, kDescrPattern, TDescrMemo::Mission);  // appends again

  EXPECT_EQ(st.DictionaryLines.Count(), 2);
  EXPECT_EQ(st.CurrentLineIndex, 1);
  EXPECT_EQ(st.CurrentLine, "{");
  EXPECT_EQ(Memo(TDescrMemo::Mission), (Lines{"A", "B", "A", "B"}));
}

}  // namespace
