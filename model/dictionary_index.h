#pragma once
// Where a dictionary entry pattern `["<key>"] = "` first occurs in the dictionary lines.
// Names of groups, units and waypoints are all looked up there, so a scan from the top
// for each of them would cost the square of the mission; the index is built in one pass
// over the lines and answers each pattern in constant time, with the very answer the scan
// from the top gives.
#include <cstdint>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/string_list.h"

// A line index (0-based; -1: no line holds the pattern) and the 1-based position of the
// pattern's first occurrence in that line.
struct TDictEntryPlace {
  int line = -1;
  int position = 0;
};

class TDictionaryIndex {
public:
  // The first line holding pattern anywhere, as a scan from the top finds it. Patterns of
  // the entry shape are answered from the index, built again whenever lines has changed
  // since; any other pattern is scanned for.
  TDictEntryPlace Find(const TStringList& lines, std::string_view pattern);

  // The scan from the top, for any pattern.
  static TDictEntryPlace Scan(const TStringList& lines, std::string_view pattern);

private:
  // One key of the open-addressing table: its text (a view into the indexed lines), the
  // high half of its hash, and where its pattern first stands. A flat table rather than
  // nodes: a large mission asks for hundreds of thousands of keys, and each question then
  // costs one look into the table and one at the key's text.
  struct TSlot {
    const char* key = nullptr;
    std::uint32_t keyLength = 0;
    std::uint32_t tag = 0;
    TDictEntryPlace place;  // place.line < 0: an empty slot
  };

  void Build(const TStringList& lines);
  void Insert(std::string_view key, std::uint64_t hash, const TDictEntryPlace& place);
  void Grow();

  std::uint64_t indexedVersion = 0;  // the lines' version the index was built from; 0: none
  std::vector<TSlot> entrySlots;          // a power of two, at most three quarters full
  size_t used = 0;
};
