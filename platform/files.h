#pragma once
// File-system helpers for one analysis run: the process's current directory, folder
// creation, a folder held open so that a link put in its place is never followed, file
// copy, opening a file to read its date (FileGetDate in date_time.h), and a recursive
// delete that never follows a symbolic link.
#include <string>

// A folder held open by its descriptor: what is done through it happens in that folder,
// whatever takes its name later. Closes the descriptor when it goes; moves, never copies.
class TOpenFolder {
public:
  TOpenFolder() = default;
  explicit TOpenFolder(int descriptor) : descriptor_(descriptor) {}
  ~TOpenFolder();
  TOpenFolder(TOpenFolder&& other) noexcept;
  TOpenFolder& operator=(TOpenFolder&& other) noexcept;
  TOpenFolder(const TOpenFolder&) = delete;
  TOpenFolder& operator=(const TOpenFolder&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }
  int Descriptor() const { return descriptor_; }

private:
  int descriptor_ = -1;
};

// The process's current directory, without a trailing "/" (except for "/" itself); ""
// when it cannot be read (for instance because it was removed).
std::string GetCurrentDir();
// Makes path the process's current directory; EFileError when that fails.
void SetCurrentDir(const std::string& path);
// Makes the open folder the process's current directory; EFileError when that fails.
void SetCurrentDir(const TOpenFolder& folder);

// Creates the folder path together with any missing parent folder. True when the folder
// exists afterwards (an existing folder is no error); EFileError for an empty path.
bool ForceDirectories(const std::string& path);
// Creates the one folder path (its parent must exist). True when this call made it; false
// when it failed, also when an entry of that name is there already.
bool CreateDir(const std::string& path);
// True when an entry of that name exists, whatever it is: a symbolic link counts as
// itself, a dangling one too. A trailing "/" of path is ignored.
bool EntryExists(const std::string& path);
// Opens the folder path when it is a real folder owned by this process's user; a
// symbolic link there (wherever it points), a folder of another user or anything else
// gives a closed TOpenFolder. A trailing "/" of path is ignored: it would lead through a
// link.
TOpenFolder OpenOwnFolder(const std::string& path);

// Copies the file source into folder under name; never overwrites and never follows a
// link at name: an existing entry of that name, a source that is no readable regular
// file or a failed write throws EFileError.
void CopyFileNoOverwrite(const std::string& source, const TOpenFolder& folder, const std::string& name);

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
