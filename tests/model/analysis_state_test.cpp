#include "model/analysis_state.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"

namespace {

TEST(AnalysisStateTest, FreshStateHoldsTheStartValues) {
  TRecordingHost host;
  const TAnalysisState st(host);
  EXPECT_EQ(st.Host, &host);
  EXPECT_EQ(st.MissionLines.Count(), 0);
  EXPECT_EQ(st.DictionaryLines.Count(), 0);
  EXPECT_EQ(st.CsvLines.Count(), 0);
  EXPECT_TRUE(st.LinkUnits.empty());
  EXPECT_EQ(st.CurrentLine, "");
  EXPECT_EQ(st.CurrentLineIndex, 0);
  EXPECT_TRUE(st.LogEnabled);
  EXPECT_FALSE(st.TraceEnabled);
  EXPECT_FALSE(st.AllowTrkFiles);
  EXPECT_EQ(st.TotalUnits, 0);
  EXPECT_EQ(st.CoalitionMask, 0);
  EXPECT_EQ(st.CurrentSide, "");
  EXPECT_EQ(st.CurrentCoalitionBit, 8);
  EXPECT_EQ(st.CoalitionColumn, 0);
  EXPECT_EQ(st.KeyMarker, "[\"");
  EXPECT_EQ(st.KeyMarkerLength, 2);
  EXPECT_EQ(st.ArchiveDateTime, 0.0);
  EXPECT_EQ(st.ArchiveHandle, 0);
  EXPECT_EQ(st.ArchiveFileDate, 0);
  EXPECT_EQ(st.MissionPath, "");
  EXPECT_EQ(st.SevenZipExe, "");
}

TEST(AnalysisStateTest, MonthNamesRunFromJanuaryToDecember) {
  TRecordingHost host;
  const TAnalysisState st(host);
  const char* expected[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(st.MonthNames[static_cast<size_t>(m)], expected[m - 1]);
  EXPECT_EQ(st.MonthNames.size(), 13u);  // entry 0 only pads the 1-based numbering
}

}  // namespace
