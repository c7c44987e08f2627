#include "run/working_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

std::string WorkingFolderIn(const std::string& lastUsed) {
  return lastUsed + kWorkingFolderName + "/";
}

void RemoveWorkingFolder(const std::string& folder) {
  std::string entry = folder;
  while (!entry.empty() && entry.back() == '/') entry.pop_back();
  if (ExtractFileName(entry) != kWorkingFolderName) return;
  // DirectoryExists looks through a link; SymbolicLinkExists sees the link itself.
  if (SymbolicLinkExists(entry) || DirectoryExists(entry)) DeleteTree(entry);
}
