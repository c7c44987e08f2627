#pragma once
// Path and identity helpers. Paths use "/" and are split at "/" only.
#include <string>

// The folder part of a path, with its trailing "/" ("" when there is no "/").
std::string ExtractFilePath(const std::string& path);
// The part after the last "/".
std::string ExtractFileName(const std::string& path);
// path without its closing "/"s; "/" itself stays.
std::string ExcludeTrailingPathDelimiter(const std::string& path);
// The extension from the last "." of the file name on, dot included ("" when none).
std::string ExtractFileExt(const std::string& path);
// path with its extension replaced by ext (ext includes the dot; "" removes it).
std::string ChangeFileExt(const std::string& path, const std::string& ext);

// The running executable's full path (from /proc/self/exe) and its folder with "/".
std::string ExeFileName();
std::string ExeFolder();

bool FileExists(const std::string& path);      // a regular file (following links)
bool DirectoryExists(const std::string& path);

// The login name of the user and the machine's host name ("" when unknown).
std::string UserName();
std::string ComputerName();
