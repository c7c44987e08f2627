#include "platform/registry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "platform/text.h"

namespace {

const char* const kSevenZipKey = "SOFTWARE\\7-Zip";
const char* const kPathValue = "Path";

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// The first absolute folder of searchPath that holds an executable program, with "/".
std::string FolderOf(const std::string& program, const std::string& searchPath) {
  for (std::string folder : SplitString(searchPath, ':')) {
    if (folder.empty() || folder.front() != '/') continue;
    if (folder.back() != '/') folder += '/';
    if (IsExecutableFile(folder + program)) return folder;
  }
  return {};
}

bool SameName(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

}  // namespace

TLinuxRegistry::TLinuxRegistry() : TLinuxRegistry([] {
  const char* path = std::getenv("PATH");
  return std::string(path != nullptr ? path : "");
}()) {}

TLinuxRegistry::TLinuxRegistry(std::string searchPath) {
  sevenZipFolder_ = FolderOf("7z", searchPath);
  if (sevenZipFolder_.empty()) sevenZipFolder_ = FolderOf("7zz", searchPath);
}

bool TLinuxRegistry::KeyExists(const std::string& key) const {
  return SameName(key, kSevenZipKey) && !sevenZipFolder_.empty();
}

std::optional<std::string> TLinuxRegistry::ReadString(const std::string& key, const std::string& name) const {
  if (!KeyExists(key)) return std::nullopt;
  return SameName(name, kPathValue) ? sevenZipFolder_ : std::string();
}
