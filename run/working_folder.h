#pragma once
// The working folder of a run: "tmp-overview-7z" inside the archive's folder.
#include <string>

#include "platform/files.h"

inline constexpr const char* kWorkingFolderName = "tmp-overview-7z";

// The working folder inside lastUsed (which ends in "/"), with its trailing "/".
std::string WorkingFolderIn(const std::string& lastUsed);

// Removes folder with everything in it, when it is the run's own working folder (its last
// name is "tmp-overview-7z") and a folder or a symbolic link of that name exists. Nothing
// is followed: a link is removed as a link, its target stays. What cannot be removed
// stays; nothing is raised.
void RemoveWorkingFolder(const std::string& folder);

// Makes the working folder folder (after RemoveWorkingFolder) and holds it open: missing
// parent folders first, then the folder itself. Only a folder of this user that is no
// link is ever used: the one made here, or one that resisted the removal. Anything else
// of that name (a link, wherever it points; a file; another user's folder) is left as it
// is and raises EFileError. A closed folder when it could not be made and nothing of
// that name is there.
TOpenFolder MakeWorkingFolder(const std::string& folder);
