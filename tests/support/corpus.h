#pragma once
// Real mission archives for end-to-end tests: extracts the `mission` and `dictionary`
// members of an archive in ../shared/corpus/ with 7-Zip into a temporary folder and
// loads them into string lists. 7-Zip runs from an argument vector, never through a shell.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/string_list.h"

extern char** environ;

namespace corpus {

// The path of an archive of the shared corpus, e.g. ArchivePath("big-formation.miz").
inline std::string ArchivePath(const std::string& fileName) {
  return std::string(BRENNICK_SHARED_DIR) + "/corpus/" + fileName;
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

// Runs args (args[0] searched on PATH) with its standard streams on /dev/null, in folder
// when one is given; its exit code, or -1 when it could not be started or ended abnormally.
inline int RunQuietly(std::vector<std::string> args, const std::string& folder = "") {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;

  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
