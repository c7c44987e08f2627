// Golden outputs: every test mission (tests/corpus/) is analysed twice with fresh state
// (reduce-spam off with trace off, then with trace on) and the log, the CSV overview and
// the descriptions window's labels and memos are compared line by line with the files
// saved under tests/golden/ (<archive>.log, <archive>.trace.log, <archive>.csv and
// <archive>.descr.txt, UTF-8 bytes as the analysis produced them, LF line ends).
//
// To write the files anew after an intended change of the outputs, run the test with
// BRENNICK_UPDATE_GOLDEN=1 in the environment, e.g.
//   BRENNICK_UPDATE_GOLDEN=1 ./build/test/test_scanner --gtest_filter='GoldenOutputs*'
// and check the diff of tests/golden/ before committing it. Such a run fails on purpose,
// naming the files it changed: it compared nothing, so it must never pass as a check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "platform/date_time.h"
#include "platform/paths.h"
#include "scanner/analyse_mission.h"
#include "support/corpus.h"
#include "support/recording_host.h"
#include "support/test_environment.h"

namespace {

using Strings = std::vector<std::string>;

const std::string kGoldenFolder = std::string(BRENNICK_SOURCE_DIR) + "/tests/golden/";

bool UpdateRequested() {
  const char* value = std::getenv("BRENNICK_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

Strings CorpusArchives() { return corpus::ArchiveNames(); }

// The airbase files are named with the program's folder, which depends on the checkout.
Strings WithoutProgramFolder(Strings lines) {
  const std::string folder = ExeFolder();
  const std::string placeholder = "<program folder>/";
  for (std::string& line : lines) {
    for (std::size_t at = line.find(folder); at != std::string::npos;
         at = line.find(folder, at + placeholder.size())) {
      line.replace(at, folder.size(), placeholder);
    }
  }
  return lines;
}

// The descriptions window as text: each label on one line, each memo as a header with its
// line count followed by its lines.
Strings DescriptionTexts(TRecordingHost& host) {
  const std::pair<TDescrLabel, const char*> labels[] = {{TDescrLabel::MizName, "MizName"},
                                                        {TDescrLabel::FileDateTime, "FileDateTime"},
                                                        {TDescrLabel::MizTheatre, "MizTheatre"},
                                                        {TDescrLabel::MizDateTime, "MizDateTime"}};
  const std::pair<TDescrMemo, const char*> memos[] = {{TDescrMemo::Mission, "Mission"},
                                                      {TDescrMemo::Blues, "Blues"},
                                                      {TDescrMemo::Reds, "Reds"},
                                                      {TDescrMemo::Neutrals, "Neutrals"}};
  Strings out;
  for (const auto& [label, name] : labels) out.push_back(std::string("label ") + name + ": " + host.labels[label]);
  for (const auto& [memo, name] : memos) {
    const Strings& lines = host.memos[memo];
    out.push_back(std::string("memo ") + name + " (" + std::to_string(lines.size()) + " lines):");
    out.insert(out.end(), lines.begin(), lines.end());
  }
  return out;
}

// A line that holds a line break of its own cannot be kept in a line-per-line file.
::testing::AssertionResult NoEmbeddedBreaks(const Strings& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find_first_of("\r\n") != std::string::npos) {
      return ::testing::AssertionFailure() << "line " << i + 1 << " holds a line break: " << lines[i];
    }
  }
  return ::testing::AssertionSuccess();
}

bool WriteLines(const std::string& path, const Strings& lines) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& line : lines) out << line << '\n';
  return static_cast<bool>(out);
}

bool ReadLines(const std::string& path, Strings& lines) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream buffer;
  buffer << in.rdbuf();
  const std::string text = buffer.str();
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return true;
}

// The golden files an update run changed, in the order written.
Strings rewrittenFiles;

// Compares actual with the golden file, or writes the file when an update was asked for.
// A difference reports its first line only.
void CheckGolden(const std::string& fileName, const Strings& actual) {
  SCOPED_TRACE(fileName);
  ASSERT_TRUE(NoEmbeddedBreaks(actual));
  const std::string path = kGoldenFolder + fileName;
  Strings expected;
  if (UpdateRequested()) {
    std::filesystem::create_directories(kGoldenFolder);
    if (ReadLines(path, expected) && expected == actual) return;
    ASSERT_TRUE(WriteLines(path, actual)) << "could not write " << path;
    rewrittenFiles.push_back(fileName);
    return;
  }
  ASSERT_TRUE(ReadLines(path, expected))
      << "no golden file " << path << " (run with BRENNICK_UPDATE_GOLDEN=1 to write it)";
  const std::size_t common = std::min(expected.size(), actual.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (expected[i] != actual[i]) {
      FAIL() << fileName << ": first difference at line " << i + 1 << "\n  golden: " << expected[i]
             << "\n  actual: " << actual[i];
    }
  }
  if (expected.size() != actual.size()) {
    const bool goldenLonger = expected.size() > actual.size();
    FAIL() << fileName << ": " << expected.size() << " golden lines, " << actual.size()
           << " actual lines; first extra line " << common + 1 << " ("
           << (goldenLonger ? "golden" : "actual")
           << "): " << (goldenLonger ? expected[common] : actual[common]);
  }
}

struct TRunOutputs {
  Strings log;
  Strings csv;
  Strings descriptions;
};

// One analysis with fresh state and every environment-dependent input fixed.
TRunOutputs Analyse(const std::string& archive, const TStringList& mission, const TStringList& dictionary,
                    bool trace) {
  TRecordingHost host;
  host.reduceSpam = false;
  host.airbaseInfo = true;  // the airfield, coordinates and link-unit tables too
  host.showAll = true;
  TAnalysisState st(host);
  TAirbaseCatalogue ab;
  st.MissionLines = mission;
  st.DictionaryLines = dictionary;
  st.TraceEnabled = trace;
  st.MissionPath = archive;
  st.ArchiveDateTime = EncodeDateTime(2024, 3, 9, 17, 45, 12);
  AnalyseMission(st, ab, "mission");
  return {WithoutProgramFolder(host.log), st.CsvLines.Lines(), DescriptionTexts(host)};
}

TEST(GoldenOutputs, EveryCorpusArchiveMatchesItsSavedOutputs) {
  TDecimalSeparatorScope point('.');
  const Strings archives = CorpusArchives();
  ASSERT_FALSE(archives.empty());
  rewrittenFiles.clear();
  for (const std::string& archive : archives) {
    SCOPED_TRACE(archive);
    TStringList mission, dictionary;
    ASSERT_TRUE(corpus::LoadMission(archive, mission, dictionary));

    TRunOutputs plain, traced;
    ASSERT_NO_THROW(plain = Analyse(archive, mission, dictionary, false));
    ASSERT_NO_THROW(traced = Analyse(archive, mission, dictionary, true));
    CheckGolden(archive + ".log", plain.log);
    CheckGolden(archive + ".trace.log", traced.log);
    CheckGolden(archive + ".csv", plain.csv);
    // The trace adds log lines only.
    EXPECT_EQ(traced.csv, plain.csv);
    EXPECT_EQ(traced.descriptions, plain.descriptions);
    CheckGolden(archive + ".descr.txt", plain.descriptions);
  }
  if (UpdateRequested()) {
    std::string changed;
    for (const std::string& name : rewrittenFiles) changed += "\n  " + name;
    FAIL() << "BRENNICK_UPDATE_GOLDEN=1: the outputs were written to the golden files, not compared with them; "
           << rewrittenFiles.size() << " file(s) changed in " << kGoldenFolder << changed
           << "\nReview the diff, then run the test again without BRENNICK_UPDATE_GOLDEN.";
  }
}

}  // namespace
