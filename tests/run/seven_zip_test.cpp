#include "run/seven_zip.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>

#include "run/process_archive.h"
#include "run/run_fixture.h"

namespace {

using namespace run_test;

class Find7ZipTest : public RunTest {
protected:
  Find7ZipTest() { st.SevenZipExe = ""; }
  TFakeRegistry registry;
};

TEST_F(Find7ZipTest, LogsTheOutcomeOfTheRegistryLookUp) {
  const std::string bin = StandIn("exit 0\n");  // a folder holding a program named 7z
  struct Case {
    const char* what;
    bool exists;
    bool opens;
    std::string value;
    std::string result;
    Strings middle;  // the lines between the search line and the closing empty line
  };
  const Case cases[] = {
      {"key missing", false, true, bin, "", {"Error: HKLM\\SOFTWARE\\7-Zip not found :("}},
      {"open fails", true, false, bin, "", {":( OpenKeyReadOnly failure :("}},
      {"found",
       true,
       true,
       bin,
       "\"" + bin + "7z\"",
       {"Found 7-Zip exe: '\"" + bin + "7z\"' :)", "Now you can drag'n'drop a .miz archive here >>"}},
      // Joined as it stands: the path names a file beside the folder.
      {"no closing slash",
       true,
       true,
       "/opt/7-Zip",
       "\"/opt/7-Zip7z\"",
       {"Found 7-Zip exe: '\"/opt/7-Zip7z\"' :)", "Now you can drag'n'drop a .miz archive here >>"}},
      {"empty value",
       true,
       true,
       "",
       "\"7z\"",
       {"Found 7-Zip exe: '\"7z\"' :)", "Now you can drag'n'drop a .miz archive here >>"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host.log.clear();
    registry.keyExists = c.exists;
    registry.opens = c.opens;
    registry.value = c.value;
    registry.asked.clear();
    st.SevenZipExe = "before";
    Find7Zip(st, registry);
    Strings expected{"Searching a 7-Zip installation ..."};
    expected.insert(expected.end(), c.middle.begin(), c.middle.end());
    expected.push_back("");
    EXPECT_EQ(host.log, expected);
    EXPECT_EQ(st.SevenZipExe, c.result);
    EXPECT_EQ(registry.asked.front(), "exists SOFTWARE\\7-Zip");
    if (c.exists) {
      EXPECT_EQ(registry.asked.back(), "read SOFTWARE\\7-Zip Path");
    }
  }
}

TEST_F(Find7ZipTest, NamesTheStandAloneBuildWhereOnlyItIsInstalled) {
  WriteScript(tools.Path() + "/7zz", "exit 0\n");
  registry.value = tools.Path() + "/";
  Find7Zip(st, registry);
  EXPECT_EQ(st.SevenZipExe, "\"" + tools.Path() + "/7zz\"");
}

TEST_F(Find7ZipTest, RegistryErrorPassesOnAfterTheFirstLine) {
  registry.throwOnRead = true;
  EXPECT_THROW(Find7Zip(st, registry), std::runtime_error);
  EXPECT_EQ(host.log, (Strings{"Searching a 7-Zip installation ..."}));
  EXPECT_EQ(st.SevenZipExe, "");
}

TEST_F(Find7ZipTest, FindsTheInstalledSevenZip) {
  Find7Zip(st, TLinuxRegistry());
  ASSERT_EQ(host.log.size(), 4u);
  EXPECT_EQ(st.SevenZipExe, "\"" + SevenZipFolder() + "7z\"");
  EXPECT_EQ(RunSevenZip(SevenZipFolder() + "7z", {"i"}, kSevenZipWaitLimit).exitCode, 0);
}

TEST(RunSevenZip, EndsOfTheProgram) {
  corpus::TTempDir bin;
  WriteScript(bin.Path() + "/exit3", "exit 3\n");
  WriteScript(bin.Path() + "/hang", "exec sleep 600\n");

  TSevenZipRun run = RunSevenZip(bin.Path() + "/exit3", {}, std::chrono::seconds(10));
  EXPECT_EQ(run.end, TSevenZipEnd::Exited);
  EXPECT_EQ(run.exitCode, 3);

  run = RunSevenZip(bin.Path() + "/none", {}, std::chrono::seconds(10));
  EXPECT_EQ(run.end, TSevenZipEnd::NotStarted);
  // A folder, and a file without execute permission, do not start either.
  EXPECT_EQ(RunSevenZip(bin.Path(), {}, std::chrono::seconds(10)).end, TSevenZipEnd::NotStarted);
  WriteFile(bin.Path() + "/plain", "exit 0\n");
  EXPECT_EQ(RunSevenZip(bin.Path() + "/plain", {}, std::chrono::seconds(10)).end, TSevenZipEnd::NotStarted);

  // Ten minutes: longer than the test's time limit, so a wait for its end fails the test.
  run = RunSevenZip(bin.Path() + "/hang", {}, std::chrono::milliseconds(100));
  EXPECT_EQ(run.end, TSevenZipEnd::TimedOut);
  // Reaped: no child of ours is left to wait for.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

}  // namespace
