#pragma once
// The working folder of a run: "tmp-overview-7z" inside the archive's folder.
#include <string>

inline constexpr const char* kWorkingFolderName = "tmp-overview-7z";

// The working folder inside lastUsed (which ends in "/"), with its trailing "/".
std::string WorkingFolderIn(const std::string& lastUsed);

// Removes folder with everything in it, when it is the run's own working folder (its last
// name is "tmp-overview-7z") and a folder or a symbolic link of that name exists. Nothing
// is followed: a link is removed as a link, its target stays. What cannot be removed
// stays; nothing is raised.
void RemoveWorkingFolder(const std::string& folder);
