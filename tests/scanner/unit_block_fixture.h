#pragma once
// Small mission texts for the unit reader tests, in the mission editor's layout: four
// blanks per level, entry lines "[N] = " with the trailing blank, closing lines
// "}, -- end of [N]".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "model/records.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "support/recording_host.h"

// One line indented by `level` steps of four blanks.
inline std::string L(int level, const std::string& text) {
  return std::string(static_cast<std::size_t>(level) * 4, ' ') + text;
}

using TUnitReader = TMissionUnit (*)(TAnalysisState&, TAirbaseCatalogue&, int, std::string, int,
                                     TMissionGroup&);

class UnitBlockTest : public ::testing::Test {
protected:
  void SetUp() override { SetDecimalSeparator('.'); }
  void TearDown() override { SetDecimalSeparator('.'); }

  // Loads the mission lines and puts the cursor on the line at entryIndex.
  void Load(const std::vector<std::string>& lines, int entryIndex = 0) {
    st.MissionLines.Clear();
    for (const std::string& line : lines) st.MissionLines.Add(line);
    st.CurrentLineIndex = entryIndex;
    st.CurrentLine = st.MissionLines.Get(entryIndex);
  }

  void AddDictionaryEntry(const std::string& key, const std::string& text) {
    st.DictionaryLines.Add("    [\"" + key + "\"] = \"" + text + "\",");
  }

  // Calls the reader as the units-table walker does: the closing text of entry n and the
  // column of the entry line's first "[".
  TMissionUnit Read(TUnitReader reader, int n) {
    return reader(st, ab, n, "}, -- end of [" + std::to_string(n) + "]",
                  Pos("[", st.CurrentLine), group);
  }

  // The log lines that are not the dictionary lookup's own.
  std::vector<std::string> ReaderLines() const {
    std::vector<std::string> out;
    for (const std::string& line : host.log) {
      if (line.rfind("strDictKey", 0) == 0 || line.rfind("strReturn", 0) == 0) continue;
      out.push_back(line);
    }
    return out;
  }

  TRecordingHost host;
  TAnalysisState st{host};
  TAirbaseCatalogue ab;
  TMissionGroup group;
};
