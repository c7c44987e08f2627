#pragma once
// Real mission archives for end-to-end tests: extracts the `mission` and `dictionary`
// members of an archive of the project's test missions (tests/corpus/) with 7-Zip into a
// temporary folder and loads them into string lists. 7-Zip runs from an argument vector, never through a shell.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/string_list.h"

extern char** environ;

namespace corpus {

// The folder of the test missions, kept in the project.
inline std::string Folder() { return BRENNICK_CORPUS_DIR; }

// The path of a test mission, e.g. ArchivePath("big-formation.miz").
inline std::string ArchivePath(const std::string& fileName) { return Folder() + "/" + fileName; }

// The file names of the test missions (every .miz of the folder), sorted.
inline std::vector<std::string> ArchiveNames() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    if (entry.path().extension() == ".miz") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder under the system's temporary folder, its name starting with prefix,
// removed with its contents when the object goes out of scope. Path() is empty when the
// folder could not be made.
class TTempDir {
public:
  explicit TTempDir(const std::string& prefix = "brennick-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) != nullptr) path = buffer.data();
  }
  ~TTempDir() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;

  const std::string& Path() const { return path; }

private:
  std::string path;
};

// Runs args (args[0] searched on PATH) in folder when one is given, in a process group of
// its own, with standard input on /dev/null and standard output and error into the file
// output (made anew); its exit code, or -1 when it could not be started, ended
// abnormally or was still running after limit (then the whole group is killed and
// reaped: a test never waits for a program without end).
inline int RunProgram(std::vector<std::string> args, const std::string& folder, std::chrono::milliseconds limit,
                      const std::string& output) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;

  // Polled: the child is reaped by this thread alone, and an unreaped child keeps its
  // group's id from being reused, so the kill below reaches only its own group.
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  for (;;) {
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == pid) break;
    if (ended < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(-pid, SIGKILL);
      while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
      }
      return -1;
    }
    usleep(2000);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// RunProgram with the program's output and error on /dev/null, by default within two
// minutes (7-Zip takes a second or two for the largest archive of the corpus).
inline int RunQuietly(std::vector<std::string> args, const std::string& folder = "",
                      std::chrono::milliseconds limit = std::chrono::minutes(2)) {
  return RunProgram(std::move(args), folder, limit, "/dev/null");
}

// Runs `7z e -y -o<folder> <archive> <members...> -r`; its exit code, or -1. The names
// match in every folder of the archive (the editor keeps the dictionary under
// l10n/DEFAULT/); members the archive does not hold are simply not written.
inline int ExtractMembers(const std::string& archive, const std::string& folder,
                          const std::vector<std::string>& members) {
  std::vector<std::string> args{"7z", "e", "-y", "-o" + folder, archive};
  args.insert(args.end(), members.begin(), members.end());
  args.push_back("-r");
  return RunQuietly(std::move(args));
}

// Loads the `mission` member of a corpus archive into missionLines and its `dictionary`
// member, when it has one, into dictionaryLines (left empty otherwise). False when the
// archive yields no mission text.
inline bool LoadMission(const std::string& archiveFileName, TStringList& missionLines,
                        TStringList& dictionaryLines) {
  missionLines.Clear();
  dictionaryLines.Clear();
  TTempDir folder;
  if (folder.Path().empty()) return false;
  ExtractMembers(ArchivePath(archiveFileName), folder.Path(), {"mission", "dictionary"});

  const std::filesystem::path mission = std::filesystem::path(folder.Path()) / "mission";
  const std::filesystem::path dictionary = std::filesystem::path(folder.Path()) / "dictionary";
  if (!std::filesystem::exists(mission)) return false;
  missionLines.LoadFromFile(mission.string());
  if (std::filesystem::exists(dictionary)) dictionaryLines.LoadFromFile(dictionary.string());
  return missionLines.Count() > 0;
}

}  // namespace corpus
