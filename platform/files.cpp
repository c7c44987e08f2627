#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/errors.h"

std::string GetCurrentDir() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size()) != nullptr) return buffer.data();
    if (errno != ERANGE) return {};
    buffer.resize(buffer.size() * 2);
  }
}

void SetCurrentDir(const std::string& path) {
  if (chdir(path.c_str()) != 0) {
    throw EFileError("Cannot change to folder '" + path + "': " + std::strerror(errno));
  }
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) throw EFileError("Cannot create a folder with an empty name");
  std::error_code error;
  std::filesystem::create_directories(path, error);
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void CopyFileNoOverwrite(const std::string& source, const std::string& target) {
  std::error_code error;
  if (!std::filesystem::copy_file(source, target, std::filesystem::copy_options::none, error)) {
    throw EFileError("Cannot copy '" + source + "' to '" + target + "': " + error.message());
  }
}

int FileOpenRead(const std::string& path) {
  return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

void FileClose(int handle) {
  if (handle >= 0) close(handle);
}

bool SymbolicLinkExists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

namespace {

void RemoveEntryAt(int parent, const char* name);

// Removes everything inside the open folder folderFd; takes the descriptor over.
void RemoveContents(int folderFd) {
  DIR* folder = fdopendir(folderFd);
  if (folder == nullptr) {
    close(folderFd);
    return;
  }
  // Names first, removal afterwards, so the listing never sees its own changes.
  std::vector<std::string> names;
  while (const dirent* entry = readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) {
      names.emplace_back(entry->d_name);
    }
  }
  for (const std::string& name : names) RemoveEntryAt(dirfd(folder), name.c_str());
  closedir(folder);
}

// Removes the entry name of the folder parent (or of the current directory for
// AT_FDCWD), looking at the entry itself and never at what a link points to.
void RemoveEntryAt(int parent, const char* name) {
  struct stat info {};
  if (fstatat(parent, name, &info, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (!S_ISDIR(info.st_mode)) {
    unlinkat(parent, name, 0);
    return;
  }
  // A read-only folder (or one without search permission) is made accessible to its
  // owner first; AT_SYMLINK_NOFOLLOW and O_NOFOLLOW keep both steps off any link that
  // might have taken the entry's place meanwhile.
  if ((info.st_mode & S_IRWXU) != S_IRWXU) {
    fchmodat(parent, name, (info.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW);
  }
  const int folderFd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folderFd >= 0) RemoveContents(folderFd);
  unlinkat(parent, name, AT_REMOVEDIR);
}

}  // namespace

void DeleteTree(const std::string& path) {
  std::string entry = path;
  while (entry.size() > 1 && entry.back() == '/') entry.pop_back();
  if (entry.empty()) return;
  RemoveEntryAt(AT_FDCWD, entry.c_str());
}
