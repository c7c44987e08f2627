#include "run/working_folder.h"

#include "platform/errors.h"
#include "platform/files.h"
#include "platform/paths.h"

std::string WorkingFolderIn(const std::string& lastUsed) {
  return lastUsed + kWorkingFolderName + "/";
}

void RemoveWorkingFolder(const std::string& folder) {
  const std::string entry = ExcludeTrailingPathDelimiter(folder);
  if (ExtractFileName(entry) != kWorkingFolderName) return;
  // DirectoryExists looks through a link; SymbolicLinkExists sees the link itself.
  if (SymbolicLinkExists(entry) || DirectoryExists(entry)) DeleteTree(entry);
}

TOpenFolder MakeWorkingFolder(const std::string& folder) {
  const std::string entry = ExcludeTrailingPathDelimiter(folder);
  const std::string parent = ExtractFilePath(entry);
  if (!parent.empty()) ForceDirectories(parent);
  // In a folder others may write to (/tmp), what stands there may have been put there
  // by someone else: a link to one of this user's folders would take the archive copy,
  // the extracted members and the clean-up there.
  if (!CreateDir(entry) && !EntryExists(entry)) return {};
  TOpenFolder opened = OpenOwnFolder(entry);
  if (!opened.IsOpen()) throw EFileError("'" + entry + "' is not a folder of this user");
  return opened;
}
