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
#include "platform/paths.h"

TOpenFolder::~TOpenFolder() {
  if (descriptor_ >= 0) close(descriptor_);
}

TOpenFolder::TOpenFolder(TOpenFolder&& other) noexcept : descriptor_(other.descriptor_) {
  other.descriptor_ = -1;
}

TOpenFolder& TOpenFolder::operator=(TOpenFolder&& other) noexcept {
  if (this != &other) {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = other.descriptor_;
    other.descriptor_ = -1;
  }
  return *this;
}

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

void SetCurrentDir(const TOpenFolder& folder) {
  if (fchdir(folder.Descriptor()) != 0) {
    throw EFileError(std::string("Cannot change to the open folder: ") + std::strerror(errno));
  }
}

bool ForceDirectories(const std::string& path) {
  if (path.empty()) throw EFileError("Cannot create a folder with an empty name");
  std::error_code error;
  std::filesystem::create_directories(path, error);
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateDir(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0;
}

bool EntryExists(const std::string& path) {
  struct stat info {};
  return lstat(ExcludeTrailingPathDelimiter(path).c_str(), &info) == 0;
}

TOpenFolder OpenOwnFolder(const std::string& path) {
  // O_NOFOLLOW refuses a link at the last name; O_PATH needs no read permission, the
  // descriptor only has to stand for the folder.
  TOpenFolder folder(open(ExcludeTrailingPathDelimiter(path).c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  struct stat info {};
  if (!folder.IsOpen() || fstat(folder.Descriptor(), &info) != 0) return {};
  if (!S_ISDIR(info.st_mode) || info.st_uid != geteuid()) return {};
  return folder;
}

namespace {

// Closes a descriptor when it goes.
class TDescriptor {
public:
  explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
  ~TDescriptor() {
    if (descriptor_ >= 0) close(descriptor_);
  }
  TDescriptor(const TDescriptor&) = delete;
  TDescriptor& operator=(const TDescriptor&) = delete;
  int Get() const { return descriptor_; }
  // Closes it now; false when closing reports a failed write.
  bool Close() {
    const int descriptor = descriptor_;
    descriptor_ = -1;
    return close(descriptor) == 0;
  }

private:
  int descriptor_;
};

// Writes all of bytes to descriptor; false on a failed write.
bool WriteAll(int descriptor, const char* bytes, size_t count) {
  while (count > 0) {
    const ssize_t written = write(descriptor, bytes, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes += written;
    count -= static_cast<size_t>(written);
  }
  return true;
}

}  // namespace

void CopyFileNoOverwrite(const std::string& source, const TOpenFolder& folder, const std::string& name) {
  const auto failure = [&](const std::string& what) {
    return EFileError("Cannot copy '" + source + "' to '" + name + "': " + what);
  };
  // Without blocking on a FIFO; only a regular file is copied.
  TDescriptor in(open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (in.Get() < 0) throw failure(std::strerror(errno));
  struct stat info {};
  if (fstat(in.Get(), &info) != 0) throw failure(std::strerror(errno));
  if (!S_ISREG(info.st_mode)) throw failure("not a regular file");

  // O_EXCL never overwrites and never follows a link at name, dangling or not.
  TDescriptor out(openat(folder.Descriptor(), name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         info.st_mode & 0777));
  if (out.Get() < 0) throw failure(std::strerror(errno));
  std::vector<char> buffer(1 << 18);
  for (;;) {
    const ssize_t got = read(in.Get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw failure(std::strerror(errno));
    if (got == 0) break;
    if (!WriteAll(out.Get(), buffer.data(), static_cast<size_t>(got))) throw failure(std::strerror(errno));
  }
  if (!out.Close()) throw failure(std::strerror(errno));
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
  const std::string entry = ExcludeTrailingPathDelimiter(path);
  if (entry.empty()) return;
  RemoveEntryAt(AT_FDCWD, entry.c_str());
}
