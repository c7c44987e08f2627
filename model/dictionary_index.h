#pragma once
// Where a dictionary entry pattern `["<key>"] = "` first occurs in the dictionary lines.
// Names of groups, units and waypoints are all looked up there, so a scan from the top
// for each of them would cost the square of the mission; the index is built in one pass
// over the lines and answers each pattern in time of its own length, with the very answer
// the scan from the top gives. Building it takes time in proportion to the lines' bytes
// whatever they hold, malformed lines of many `["` included.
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
  // The base of the keys' hash. Another base gives the same answers: tests pass a poor
  // one (0 or 1) to make keys of one length collide.
  static constexpr std::uint64_t kHashBase = 0x0b5ad4eceda1ce2bULL;

  explicit TDictionaryIndex(std::uint64_t hashBase = kHashBase);

  // The first line holding pattern anywhere, as a scan from the top finds it. Patterns of
  // the entry shape are answered from the index, built again whenever lines has changed
  // since; any other pattern is scanned for.
  TDictEntryPlace Find(const TStringList& lines, std::string_view pattern);

  // The scan from the top, for any pattern.
  static TDictEntryPlace Scan(const TStringList& lines, std::string_view pattern);

private:
  static constexpr std::uint32_t kNone = 0xffffffffu;

  // One key in the open-addressing table: its hash and length, and the first place of its
  // entry pattern in the lines with the key's text there (a view into the indexed lines).
  // Later places of a key of the same hash and length follow in a chain, in the order of
  // the lines: the first place whose text is the key asked for is the answer. Places are
  // not told apart by their texts while building (a line of many openers has keys whose
  // texts add up to the square of its length); a question compares texts, and in all but
  // a hash collision the first place it looks at is its answer.
  struct TKeySlot {
    const char* key = nullptr;
    std::uint64_t hash = 0;
    std::uint32_t length = 0;
    TDictEntryPlace place;         // place.line < 0: an empty slot
    std::uint32_t more = kNone;    // the first of keyPlaces in its chain
  };
  struct TKeyPlace {
    const char* key;
    TDictEntryPlace place;
    std::uint32_t next;
  };

  void Build(const TStringList& lines);
  // The openers before one closing `"]` and the hashes of their keys, while a line is indexed.
  struct TOpeners {
    std::vector<size_t> positions;
    std::vector<std::uint64_t> hashes;
  };
  void IndexLine(int index, std::string_view line, TOpeners& openers);
  void Insert(std::uint64_t hash, std::string_view key, const TDictEntryPlace& place);
  void Grow();
  std::uint64_t Step(std::uint64_t hash, std::uint64_t chunk) const;
  std::uint64_t KeyHash(std::string_view key) const;
  size_t SlotOf(std::uint64_t hash, std::uint32_t length) const;

  std::uint64_t hashBase;
  std::uint64_t indexedVersion = 0;  // the lines' version the index was built from; 0: none
  std::vector<TKeySlot> keySlots;    // a power of two, at most three quarters full
  int slotShift = 64;                // 64 less the bits of a slot's index
  size_t used = 0;
  // The chains, newest first while the index is built, then turned round.
  std::vector<TKeyPlace> keyPlaces;
};
