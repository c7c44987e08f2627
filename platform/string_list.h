#pragma once
// A list of text lines (UTF-8 bytes in std::string), 0-based, with bounds-checked access.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TStringList {
public:
  TStringList() = default;
  // A copy or a moved list is other contents as far as Version() goes.
  TStringList(const TStringList& other);
  TStringList(TStringList&& other) noexcept;
  TStringList& operator=(const TStringList& other);
  TStringList& operator=(TStringList&& other) noexcept;

  int Count() const { return static_cast<int>(spans_.size()); }
  // The line at index; throws EStringListError("List index out of bounds (index)") when
  // index < 0 or index >= Count(). The view stays valid until the list changes.
  std::string_view Get(int index) const;
  std::string_view operator[](int index) const { return Get(index); }
  void Put(int index, std::string_view line);  // same bounds rule as Get
  void Add(std::string_view line);
  void Clear();

  // Replaces the contents with the lines of a text file. A byte-order mark selects
  // UTF-8, UTF-16 LE or UTF-16 BE (UTF-16 is converted to UTF-8); without one the bytes
  // are taken as they are. Lines end at CR LF, LF or CR; a line break at the very end
  // starts no further line; no line keeps a CR. Throws EFileError when the file cannot
  // be opened or read (the list is then empty).
  void LoadFromFile(const std::string& path);
  // Same rules, from bytes already in memory.
  void SetText(std::string bytes);
  // Writes every line followed by CR LF, UTF-8 without a byte-order mark, replacing an
  // existing file. Throws EFileError naming the file and the system's reason: 'Cannot
  // create file "<path>". <reason>' when it cannot be created, 'Cannot write file
  // "<path>". <reason>' when it was created but its bytes could not all be written (a
  // full disk).
  void SaveToFile(const std::string& path) const;

  // Copies of all lines, in order.
  std::vector<std::string> Lines() const;

  // A number that changes with every change of the contents and that no other contents,
  // of this list or any other, ever had: what is derived from the lines (an index, views
  // into them) stays valid while it stays the same.
  std::uint64_t Version() const { return version_; }

private:
  // Where a line stands in text_. Mission files are loaded whole into text_ and the lines
  // are only marked in it: no allocation per line, and the line breaks simply stay
  // between the spans.
  struct TSpan {
    std::uint32_t start;
    std::uint32_t length;
  };

  void Touch();
  TSpan Append(std::string_view line);
  void TakeText(std::string&& text, std::size_t start);

  std::string text_;
  std::vector<TSpan> spans_;
  std::uint64_t version_ = 0;
};
