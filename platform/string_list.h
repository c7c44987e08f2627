#pragma once
// A list of text lines (UTF-8 bytes in std::string), 0-based, with bounds-checked access.
#include <cstdint>
#include <string>
#include <vector>

class TStringList {
public:
  TStringList() = default;
  // A copy or a moved list is other contents as far as Version() goes.
  TStringList(const TStringList& other) : lines_(other.lines_) { Touch(); }
  TStringList(TStringList&& other) noexcept : lines_(std::move(other.lines_)) {
    Touch();
    other.lines_.clear();
    other.Touch();
  }
  TStringList& operator=(const TStringList& other);
  TStringList& operator=(TStringList&& other) noexcept;

  int Count() const { return static_cast<int>(lines_.size()); }
  // The line at index; throws EStringListError("List index out of bounds (index)") when
  // index < 0 or index >= Count().
  const std::string& Get(int index) const;
  const std::string& operator[](int index) const { return Get(index); }
  void Put(int index, const std::string& line);  // same bounds rule as Get
  void Add(const std::string& line) {
    lines_.push_back(line);
    Touch();
  }
  void Clear() {
    lines_.clear();
    Touch();
  }

  // Replaces the contents with the lines of a text file. A byte-order mark selects
  // UTF-8, UTF-16 LE or UTF-16 BE (UTF-16 is converted to UTF-8); without one the bytes
  // are taken as they are. Lines end at CR LF, LF or CR; a line break at the very end
  // starts no further line; no line keeps a CR. Throws EFileError when the file cannot
  // be opened or read (the list is then empty).
  void LoadFromFile(const std::string& path);
  // Same rules, from bytes already in memory.
  void SetText(const std::string& bytes);
  // Writes every line followed by CR LF, UTF-8 without a byte-order mark, replacing an
  // existing file. Throws EFileError when the file cannot be written.
  void SaveToFile(const std::string& path) const;

  const std::vector<std::string>& Lines() const { return lines_; }

  // A number that changes with every change of the contents and that no other contents,
  // of this list or any other, ever had: what is derived from the lines (an index, views
  // into them) stays valid while it stays the same.
  std::uint64_t Version() const { return version_; }

private:
  void Touch();

  std::vector<std::string> lines_;
  std::uint64_t version_ = 0;
};
