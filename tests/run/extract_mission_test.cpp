#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "run/process_archive.h"
#include "run/run_fixture.h"

namespace {

using namespace run_test;
namespace fs = std::filesystem;

class ExtractMissionTest : public RunTest {
protected:
  std::string Extract(const std::string& path, std::chrono::milliseconds limit = kSevenZipWaitLimit) {
    return ExtractMission(st, path, limit);
  }
  std::string InWorkingFolder(const std::string& name) const { return WorkingFolder() + "/" + name; }
  // The entries of the working folder, sorted.
  Strings WorkingFolderEntries() const {
    Strings names;
    for (const auto& entry : fs::directory_iterator(WorkingFolder())) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(ExtractMissionTest, ExtractsOnlyMissionAndDefaultDictionaryIntoTheWorkingFolder) {
  const std::string archive = Archive("Patrol.miz", EditorMembers("mission = \nM\n", "D\n"));
  EXPECT_EQ(Extract(archive), "mission");

  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_EQ(st.WorkingFolder, WorkingFolder() + "/");
  EXPECT_EQ(st.ArchiveName, "Patrol.miz");
  EXPECT_EQ(st.SevenZipArguments, " e -y -- \"Patrol.miz\" mission l10n/DEFAULT/dictionary");
  // The archive copy and the two members: no picture, no options file.
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Patrol.miz", "dictionary", "mission"}));
  EXPECT_EQ(ReadFile(InWorkingFolder("mission")), "mission = \nM\n");
  EXPECT_EQ(ReadFile(InWorkingFolder("dictionary")), "D\n");
}

TEST_F(ExtractMissionTest, TakesTheDefaultDictionaryWhateverOtherLanguagesFollow) {
  Members members = EditorMembers("mission = \n", "default\n");
  members.push_back({"l10n/DE/dictionary", "deutsch\n"});
  members.push_back({"l10n/RU/dictionary", "russki\n"});
  EXPECT_EQ(Extract(Archive("Languages.miz", members)), "mission");
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Languages.miz", "dictionary", "mission"}));
  EXPECT_EQ(ReadFile(InWorkingFolder("dictionary")), "default\n");
}

TEST_F(ExtractMissionTest, ArchiveWithoutMissionGivesTheEmptyResultSilently) {
  EXPECT_EQ(Extract(Archive("NoMission.miz", {{"l10n/DEFAULT/dictionary", "D\n"}})), "");
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_TRUE(FileExists(InWorkingFolder("dictionary")));
}

TEST_F(ExtractMissionTest, CorruptArchiveLogsTheExitCode) {
  const std::string archive = Folder() + "/Broken.miz";
  WriteFile(archive, "PK\x03\x04 this is no zip archive at all");
  EXPECT_EQ(Extract(archive), "");
  ASSERT_EQ(host.log.size(), 1u);
  EXPECT_EQ(host.log[0], "Ooops :( 7-Zip exit code = 2 :(");
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_FALSE(FileExists(InWorkingFolder("mission")));
}

// Names a shell would take apart, and names 7-Zip would take for switches.
TEST_F(ExtractMissionTest, AwkwardFileNamesReachSevenZipAsOneArgument) {
  const char* names[] = {"it's \"quoted\".miz", "with  blanks .miz", "$(touch pwned).miz",
                         "-y.miz", "-ai!x.miz", "@list.miz", "; rm -rf x;.miz", "`id`.miz"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string archive = EditorArchive(name);
    host.log.clear();
    EXPECT_EQ(Extract(archive), "mission");
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(st.ArchiveName, name);
    EXPECT_EQ(GetCurrentDir(), WorkingFolder());
    Strings expected{name, "dictionary", "mission"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(WorkingFolderEntries(), expected);
    EXPECT_TRUE(chdir(Folder().c_str()) == 0);
  }
  EXPECT_FALSE(fs::exists(Folder() + "/pwned"));
  EXPECT_FALSE(fs::exists(WorkingFolder() + "/pwned"));
}

TEST_F(ExtractMissionTest, ExtensionTestIgnoresCaseAndAdmitsTracksOnlyWhenAllowed) {
  struct Case {
    const char* name;
    bool allowTrk;
    bool accepted;
  };
  const Case cases[] = {
      {"a.miz", false, true},   {"b.MIZ", false, true},   {"c.Miz", false, true},
      {"d.trk", false, false},  {"e.trk", true, true},    {"f.TRK", true, true},
      {"g.miz ", false, false}, {"h", false, false},      {"i.zip", false, false},
      {"j.miz.txt", false, false}, {"k.mizz", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string archive = EditorArchive(c.name);
    st.AllowTrkFiles = c.allowTrk;
    st.WorkingFolder = "before";
    host.log.clear();
    EXPECT_EQ(ArchiveExtensionAccepted(st, archive), c.accepted);
    EXPECT_EQ(Extract(archive), c.accepted ? "mission" : "invalid");
    EXPECT_TRUE(host.log.empty());
    if (!c.accepted) {
      EXPECT_EQ(st.WorkingFolder, "before");
      EXPECT_EQ(GetCurrentDir(), savedDir);
      EXPECT_FALSE(fs::exists(WorkingFolder()));
    }
    ASSERT_EQ(chdir(savedDir.c_str()), 0);
    fs::remove_all(WorkingFolder());
  }
}

TEST_F(ExtractMissionTest, TheRunsOwnRefusalTouchesNothing) {
  EXPECT_EQ(Extract("abort further processing"), "invalid");
  EXPECT_TRUE(host.log.empty());
  EXPECT_FALSE(fs::exists(WorkingFolder()));
  EXPECT_EQ(GetCurrentDir(), savedDir);
}

TEST_F(ExtractMissionTest, WithoutSevenZipNoProcessStarts) {
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  st.SevenZipExe = "";
  EXPECT_EQ(Extract(archive), "invalid");
  EXPECT_EQ(host.log, (Strings{"Error CreateProcess : Could not start 7-Zip extract :("}));
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Patrol.miz"}));
  EXPECT_EQ(st.SevenZipArguments, " e -y -- \"Patrol.miz\" mission l10n/DEFAULT/dictionary");
}

TEST_F(ExtractMissionTest, ProgramThatCannotStartIsLogged) {
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  // A registry value without its closing "/" names a file beside the folder.
  const std::string folder = SevenZipFolder();
  st.SevenZipExe = "\"" + folder.substr(0, folder.size() - 1) + "7z\"";
  EXPECT_EQ(Extract(archive), "invalid");
  EXPECT_EQ(host.log, (Strings{"Error CreateProcess : Could not start 7-Zip extract :("}));
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
}

// A stand-in 7-Zip records how it was started.
TEST_F(ExtractMissionTest, SevenZipGetsTheArgumentVectorAndNullStreams) {
  const std::string bin = StandIn(
      "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > args.txt\n"
      "s=$(readlink /proc/$$/fd/0 /proc/$$/fd/1 /proc/$$/fd/2); echo \"$s\" > streams.txt\n"
      "f=$(ls -l /proc/$$/fd/); echo \"$f\" > fds.txt\n"
      "echo 'mission = ' > mission\n"
      "exit 0\n");
  st.SevenZipExe = "\"" + bin + "7z\"";
  const std::string archive = Archive("-x $(id).miz", EditorMembers());
  // A descriptor of ours without close-on-exec must not reach 7-Zip.
  const std::string marker = tools.Path() + "/leak-marker";
  WriteFile(marker, "");
  const int leak = open(marker.c_str(), O_RDONLY);
  ASSERT_GE(leak, 0);
  EXPECT_EQ(Extract(archive), "mission");
  close(leak);
  EXPECT_EQ(ReadFile(InWorkingFolder("args.txt")),
            "e\n-y\n--\n-x $(id).miz\nmission\nl10n/DEFAULT/dictionary\n");
  EXPECT_EQ(ReadFile(InWorkingFolder("streams.txt")), "/dev/null\n/dev/null\n/dev/null\n");
  const std::string fds = ReadFile(InWorkingFolder("fds.txt"));
  EXPECT_EQ(fds.find("leak-marker"), std::string::npos) << fds;
}

TEST_F(ExtractMissionTest, ExitCodesOfSevenZip) {
  struct Case {
    const char* script;
    const char* line;  // "" for none
    const char* result;
  };
  const Case cases[] = {
      {"exit 0\n", "", ""},
      {"touch mission; exit 1\n", "Ooops :( 7-Zip exit code = 1 :(", ""},
      {"exit 255\n", "Ooops :( 7-Zip exit code = 255 :(", ""},
      {"touch mission; exit 0\n", "", "mission"},
      {"mkdir mission; exit 0\n", "", ""},  // a folder is no mission file
      {"kill -9 $$\n", "Ooops :( 7-Zip exit code = 137 :(", ""},
  };
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    st.SevenZipExe = "\"" + StandIn(c.script) + "7z\"";
    host.log.clear();
    EXPECT_EQ(Extract(archive), c.result);
    EXPECT_EQ(host.log, std::string(c.line).empty() ? Strings{} : Strings{c.line});
    EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  }
}

TEST_F(ExtractMissionTest, SevenZipThatNeverEndsIsStoppedAtTheLimit) {
  // The script's own child would hold on too: the whole group goes.
  st.SevenZipExe = "\"" + StandIn("sleep 600 &\necho $! > child.pid\nwhile :; do sleep 1; done\n") + "7z\"";
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  // The script never ends: a wait for it would run into the test's time limit.
  EXPECT_EQ(Extract(archive, std::chrono::milliseconds(300)), "invalid");
  EXPECT_EQ(host.log, (Strings{":( 7-Zip did not finish in time and was stopped :("}));
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  const std::string child = ReadFile(InWorkingFolder("child.pid"));
  ASSERT_FALSE(child.empty());
  // The group was killed: the child goes (as a zombie of init for a moment, perhaps).
  const std::string statFile = "/proc/" + child.substr(0, child.size() - 1) + "/stat";
  std::string stat = ReadFile(statFile);
  for (int i = 0; i < 200 && !stat.empty() && stat.find(") Z") == std::string::npos; ++i) {
    usleep(10000);
    stat = ReadFile(statFile);
  }
  EXPECT_TRUE(stat.empty() || stat.find(") Z") != std::string::npos) << stat;
}

TEST_F(ExtractMissionTest, LeftoverWorkingFolderIsEmptiedWithoutFollowingLinks) {
  const std::string outside = tools.Path() + "/outside";
  WriteFile(outside + "/keep.txt", "keep");
  WriteFile(WorkingFolder() + "/old/deep/Patrol.miz", "old copy");
  WriteFile(WorkingFolder() + "/Patrol.miz", "old copy");
  fs::create_directory_symlink(outside, WorkingFolder() + "/link");
  fs::permissions(WorkingFolder() + "/old", fs::perms::owner_read | fs::perms::owner_exec);

  EXPECT_EQ(Extract(Archive("Patrol.miz", EditorMembers())), "mission");
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Patrol.miz", "dictionary", "mission"}));
  EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");
}

TEST_F(ExtractMissionTest, WorkingFolderThatIsALinkGoesAsALink) {
  const std::string outside = tools.Path() + "/outside";
  WriteFile(outside + "/keep.txt", "keep");
  fs::create_directory_symlink(outside, WorkingFolder());

  EXPECT_EQ(Extract(Archive("Patrol.miz", EditorMembers())), "mission");
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_FALSE(fs::is_symlink(WorkingFolder()));
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Patrol.miz", "dictionary", "mission"}));
  EXPECT_EQ(ReadFile(outside + "/keep.txt"), "keep");
  EXPECT_FALSE(fs::exists(outside + "/mission"));
}

TEST_F(ExtractMissionTest, FailedCopyIsAnUnsolicitedError) {
  // No such archive: the copy fails before the directory changes.
  EXPECT_EQ(Extract(Folder() + "/Missing.miz"), "invalid");
  EXPECT_EQ(host.log, (Strings{":( Unsolicited error during processing :("}));
  EXPECT_EQ(GetCurrentDir(), savedDir);
  EXPECT_TRUE(fs::is_directory(WorkingFolder()));
  EXPECT_EQ(st.ArchiveName, "");
}

TEST_F(ExtractMissionTest, FileInPlaceOfTheWorkingFolderIsRefused) {
  WriteFile(WorkingFolder(), "a file, not a folder");
  EXPECT_EQ(Extract(Archive("Patrol.miz", EditorMembers())), "invalid");
  EXPECT_EQ(host.log, (Strings{"Error: Working directory creation failure"}));
  EXPECT_EQ(ReadFile(WorkingFolder()), "a file, not a folder");
  EXPECT_EQ(GetCurrentDir(), savedDir);
}

// In a folder others may write to (/tmp), another user's entry named like the working
// folder cannot be removed. With the archive's folder locked, whatever stands there
// stays: the run uses it only when it is a real folder of this user; anything else
// refuses the run, and neither the entry nor what a link leads to is touched.
TEST_F(ExtractMissionTest, WhatResistsRemovalIsUsedOnlyWhenItIsAFolderOfThisUser) {
  const std::string archive = Archive("Patrol.miz", EditorMembers());
  const std::string target = tools.Path() + "/mine";  // one of this user's folders
  WriteFile(target + "/mission", "my own mission\n");
  const std::string nowhere = tools.Path() + "/nowhere";
  const bool root = geteuid() == 0;

  struct Case {
    const char* what;
    std::function<void()> plant;
    std::function<void()> expectUntouched;
    Strings log;
  };
  const Strings refused{"Error: Working directory creation failure"};
  const Case cases[] = {
      {"link to a folder of this user", [&] { fs::create_directory_symlink(target, WorkingFolder()); },
       [&] { EXPECT_EQ(fs::read_symlink(WorkingFolder()), target); }, refused},
      {"link that leads nowhere", [&] { fs::create_directory_symlink(nowhere, WorkingFolder()); },
       [&] {
         EXPECT_EQ(fs::read_symlink(WorkingFolder()), nowhere);
         EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
       },
       refused},
      {"file", [&] { WriteFile(WorkingFolder(), "a file\n"); },
       [&] { EXPECT_EQ(ReadFile(WorkingFolder()), "a file\n"); }, refused},
      // Only root can give a folder away to another user.
      {"folder of another user",
       [&] {
         WriteFile(InWorkingFolder("mission"), "their mission\n");
         ASSERT_EQ(chown(InWorkingFolder("mission").c_str(), 65534, 65534), 0);
         ASSERT_EQ(chown(WorkingFolder().c_str(), 65534, 65534), 0);
       },
       [&] {
         EXPECT_EQ(WorkingFolderEntries(), (Strings{"mission"}));
         EXPECT_EQ(ReadFile(InWorkingFolder("mission")), "their mission\n");
       },
       refused},
      // Nothing there and no folder to be made: the call ends without a word.
      {"nothing", [] {}, [&] { EXPECT_FALSE(EntryExists(WorkingFolder())); }, {}},
  };
  for (const Case& c : cases) {
    if (std::string(c.what) == "folder of another user" && !root) continue;
    SCOPED_TRACE(c.what);
    c.plant();
    host.log.clear();
    st.ArchiveName = "";
    {
      TLockedFolder locked(Folder());
      if (!locked.Locked()) GTEST_SKIP() << kCannotLock;
      EXPECT_EQ(Extract(archive), "invalid");
    }
    EXPECT_EQ(host.log, c.log);
    EXPECT_EQ(GetCurrentDir(), savedDir);
    EXPECT_EQ(st.ArchiveName, "");
    c.expectUntouched();
    // The link's target: no archive copy, no member extracted over the user's own file.
    EXPECT_EQ(ReadFile(target + "/mission"), "my own mission\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(target), fs::directory_iterator()), 1);
    fs::remove_all(WorkingFolder());
  }
}

TEST_F(ExtractMissionTest, AFolderOfThisUserThatResistsRemovalIsEmptiedAndUsed) {
  const std::string archive = Archive("Patrol.miz", EditorMembers("mission = \nM\n", "D\n"));
  WriteFile(InWorkingFolder("old/Patrol.miz"), "old copy");
  WriteFile(InWorkingFolder("mission"), "old mission");
  {
    TLockedFolder locked(Folder());
    if (!locked.Locked()) GTEST_SKIP() << kCannotLock;
    EXPECT_EQ(Extract(archive), "mission");
  }
  EXPECT_TRUE(host.log.empty());
  EXPECT_EQ(GetCurrentDir(), WorkingFolder());
  EXPECT_EQ(WorkingFolderEntries(), (Strings{"Patrol.miz", "dictionary", "mission"}));
  EXPECT_EQ(ReadFile(InWorkingFolder("mission")), "mission = \nM\n");
}

}  // namespace
