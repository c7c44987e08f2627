#pragma once
// File-system helpers for one analysis run: the process's current directory, folder
// creation, file copy, opening a file to read its date (FileGetDate in date_time.h), and a recursive delete that never follows a
// symbolic link.
#include <string>

// The process's current directory, without a trailing "/" (except for "/" itself); ""
// when it cannot be read (for instance because it was removed).
std::string GetCurrentDir();
// Makes path the process's current directory; EFileError when that fails.
void SetCurrentDir(const std::string& path);

// Creates the folder path together with any missing parent folder. True when the folder
// exists afterwards (an existing folder is no error); EFileError for an empty path.
bool ForceDirectories(const std::string& path);

// Copies the file source to target; never overwrites: an existing target, an unreadable
// source or a failed write throws EFileError.
void CopyFileNoOverwrite(const std::string& source, const std::string& target);

// Opens a file for reading (without blocking on a FIFO); the handle, or -1 when the file
// cannot be opened. FileClose releases the handle (-1 is ignored).
int FileOpenRead(const std::string& path);
void FileClose(int handle);

// True when path names a symbolic link (whatever it points to, dangling included).
bool SymbolicLinkExists(const std::string& path);
// Removes the entry path and, when it is a folder, everything inside it first. Nothing is
// followed: a symbolic link, at path or inside, is removed as a link and its target is
// left alone. Folders without write permission for the owner are made writable so their
// entries can go. What cannot be removed stays; nothing is raised. A trailing "/" of path
// is ignored.
void DeleteTree(const std::string& path);
