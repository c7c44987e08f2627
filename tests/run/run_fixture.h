#pragma once
// What the run's tests share: an archive folder of their own (LastUsed), archives made
// with the real 7-Zip, a stand-in registry, stand-in 7-Zip scripts, and the process's
// current directory put back after every test.
#include <fcntl.h>
#include <linux/capability.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "model/analysis_state.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "support/corpus.h"
#include "support/recording_host.h"

extern char** environ;

namespace run_test {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
// Archive members: the path inside the archive and the file's bytes.
using Members = std::vector<std::pair<std::string, std::string>>;

inline void WriteFile(const std::string& path, const std::string& bytes) {
  fs::create_directories(fs::path(path).parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs args in folder with its standard streams on /dev/null; its exit code, or -1.
inline int RunIn(const std::string& folder, std::vector<std::string> args) {
  return corpus::RunQuietly(std::move(args), folder);
}

// Makes the zip archive `archive` (a full path) holding members, with the real 7-Zip.
inline void MakeArchive(const std::string& archive, const Members& members) {
  corpus::TTempDir staging;
  std::vector<std::string> args{"7z", "a", "-tzip", archive};
  for (const auto& [name, bytes] : members) {
    WriteFile(staging.Path() + "/" + name, bytes);
    args.push_back(name);
  }
  if (RunIn(staging.Path(), args) != 0) throw std::runtime_error("7z a failed for " + archive);
}

// A mission archive as the editor writes it: mission, the default dictionary and a picture.
inline Members EditorMembers(const std::string& mission = "mission = \n{\n}\n",
                             const std::string& dictionary = "dictionary = \n{\n}\n") {
  return {{"mission", mission},
          {"l10n/DEFAULT/dictionary", dictionary},
          {"l10n/DEFAULT/picture.png", "not really a picture"},
          {"options", "options = {}\n"}};
}

// An executable shell script at path.
inline void WriteScript(const std::string& path, const std::string& body) {
  WriteFile(path, "#!/bin/sh\n" + body);
  chmod(path.c_str(), 0755);
}

// Registry answers set by the test.
class TFakeRegistry : public IRegistry {
public:
  bool KeyExists(const std::string& key) const override {
    asked.push_back("exists " + key);
    return keyExists;
  }
  std::optional<std::string> ReadString(const std::string& key, const std::string& name) const override {
    asked.push_back("read " + key + " " + name);
    if (throwOnRead) throw std::runtime_error("Invalid data type for 'Path'");
    if (!opens) return std::nullopt;
    return value;
  }

  bool keyExists = true;
  bool opens = true;
  bool throwOnRead = false;
  std::string value;
  mutable Strings asked;
};

// A folder that this thread cannot change while the scope lives: its write permissions
// are taken away, so nothing inside can be removed or added. Root passes over permissions,
// so for root the capabilities that let it (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH,
// CAP_FOWNER) leave this thread's effective set meanwhile; capabilities belong to the
// thread, and the permitted set keeps them, so they come back at the end. Locked() tells
// whether the lock holds here (a probe file could not be made).
class TLockedFolder {
public:
  explicit TLockedFolder(std::string folder) : folder_(std::move(folder)) {
    struct stat info {};
    if (stat(folder_.c_str(), &info) != 0) return;
    mode_ = info.st_mode & 07777;
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    for (int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      lowered[capability / 32].effective &= ~(1u << (capability % 32));
    }
    if (chmod(folder_.c_str(), mode_ & ~0222) != 0) return;
    chmoded_ = true;
    if (syscall(SYS_capset, &header_, lowered) != 0) return;
    lowered_ = true;
    const std::string probe = folder_ + "/lock-probe";
    const int made = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (made >= 0) {
      close(made);
      unlink(probe.c_str());
      return;
    }
    locked_ = errno == EACCES;
  }
  ~TLockedFolder() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
    if (chmoded_) chmod(folder_.c_str(), mode_);
  }
  TLockedFolder(const TLockedFolder&) = delete;
  TLockedFolder& operator=(const TLockedFolder&) = delete;

  bool Locked() const { return locked_; }

private:
  std::string folder_;
  mode_t mode_ = 0;
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool chmoded_ = false;
  bool lowered_ = false;
  bool locked_ = false;
};

inline constexpr const char* kCannotLock =
    "a folder cannot be made unchangeable for this thread here (chmod or capset refused), so nothing "
    "of that name can resist removal";

// A folder for the archives (the window's LastUsed), the state of one run and the
// current directory put back afterwards.
class RunTest : public ::testing::Test {
protected:
  RunTest() : st(host) {
    host.lastUsed = Folder() + "/";
    st.SevenZipExe = "\"" + SevenZipFolder() + "7z\"";
  }
  ~RunTest() override {
    // Back out of the working folder before the temporary folders go.
    if (chdir(savedDir.c_str()) != 0) ADD_FAILURE() << "cannot return to " << savedDir;
  }

  // The folder of the real 7z program, with "/".
  static std::string SevenZipFolder() {
    return TLinuxRegistry().ReadString("SOFTWARE\\7-Zip", "Path").value_or("");
  }
  const std::string& Folder() const { return folder.Path(); }
  std::string WorkingFolder() const { return Folder() + "/tmp-overview-7z"; }
  std::string Archive(const std::string& name, const Members& members) {
    const std::string path = Folder() + "/" + name;
    MakeArchive(path, members);
    return path;
  }
  // A small editor archive under the file name name (made once per test, then copied).
  std::string EditorArchive(const std::string& name) {
    const std::string model = tools.Path() + "/model.zip";
    if (!fs::exists(model)) MakeArchive(model, EditorMembers("mission = \n"));
    const std::string path = Folder() + "/" + name;
    fs::copy_file(model, path, fs::copy_options::overwrite_existing);
    return path;
  }
  // A folder holding a 7-Zip stand-in script named 7z, with "/".
  std::string StandIn(const std::string& body) {
    const std::string dir = tools.Path() + "/bin/";
    WriteScript(dir + "7z", body);
    return dir;
  }

  const std::string savedDir = GetCurrentDir();
  corpus::TTempDir folder;
  corpus::TTempDir tools;
  TRecordingHost host;
  TAnalysisState st;
};

}  // namespace run_test
