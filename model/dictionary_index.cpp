#include "model/dictionary_index.h"

#include <functional>

#include "platform/text.h"

namespace {

constexpr std::string_view kKeyOpen = "[\"";
constexpr std::string_view kKeyClose = "\"]";
constexpr std::string_view kEntryTail = "\"] = \"";

// The key of an entry-shaped pattern `["<key>"] = "`, when the index can answer for it.
// A key holding `"]` is left to the scan: in the lines it would read as a shorter key.
bool IndexableKey(std::string_view pattern, std::string_view& key) {
  const size_t overhead = kKeyOpen.size() + kEntryTail.size();
  if (pattern.size() < overhead) return false;
  if (pattern.substr(0, kKeyOpen.size()) != kKeyOpen) return false;
  if (pattern.substr(pattern.size() - kEntryTail.size()) != kEntryTail) return false;
  key = pattern.substr(kKeyOpen.size(), pattern.size() - overhead);
  return key.find(kKeyClose) == std::string_view::npos;
}

}  // namespace

TDictEntryPlace TDictionaryIndex::Scan(const TStringList& lines, std::string_view pattern) {
  for (int i = 0; i < lines.Count(); ++i) {
    const int p = Pos(pattern, lines.Get(i));
    if (p > 0) return {i, p};
  }
  return {};
}

void TDictionaryIndex::Insert(std::string_view key, std::uint64_t hash, const TDictEntryPlace& place) {
  const size_t mask = entrySlots.size() - 1;
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
    TSlot& slot = entrySlots[i];
    if (slot.place.line < 0) {
      slot = TSlot{key.data(), static_cast<std::uint32_t>(key.size()), tag, place};
      ++used;
      return;
    }
    // The first place of a key stays.
    if (slot.tag == tag && std::string_view(slot.key, slot.keyLength) == key) return;
  }
}

void TDictionaryIndex::Grow() {
  std::vector<TSlot> old(entrySlots.size() * 2);
  old.swap(entrySlots);
  used = 0;
  for (const TSlot& slot : old) {
    if (slot.place.line < 0) continue;
    const std::string_view key(slot.key, slot.keyLength);
    Insert(key, std::hash<std::string_view>{}(key), slot.place);
  }
}

// Every `["` of every line opens a candidate key that runs to the next `"]`; where the
// entry tail follows, the line holds the pattern of that key at that position. Lines and
// positions are visited in order and the first place of a key is kept, so each key maps
// to the first line holding its pattern and to the pattern's first position there.
void TDictionaryIndex::Build(const TStringList& lines) {
  // Room for one key per line at half load; lines with several keys may make it grow.
  size_t size = 16;
  while (size < 2 * static_cast<size_t>(lines.Count())) size *= 2;
  entrySlots.assign(size, TSlot{});
  used = 0;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines.Get(i);
    for (size_t open = line.find(kKeyOpen); open != std::string_view::npos;
         open = line.find(kKeyOpen, open + 1)) {
      const size_t start = open + kKeyOpen.size();
      const size_t close = line.find(kKeyClose, start);
      if (close == std::string_view::npos) break;  // no later `["` can close either
      if (line.substr(close, kEntryTail.size()) != kEntryTail) continue;
      if (4 * (used + 1) > 3 * entrySlots.size()) Grow();
      const std::string_view key = line.substr(start, close - start);
      Insert(key, std::hash<std::string_view>{}(key), TDictEntryPlace{i, static_cast<int>(open) + 1});
    }
  }
  indexedVersion = lines.Version();
}

TDictEntryPlace TDictionaryIndex::Find(const TStringList& lines, std::string_view pattern) {
  std::string_view key;
  if (!IndexableKey(pattern, key)) return Scan(lines, pattern);
  if (entrySlots.empty() || indexedVersion != lines.Version()) Build(lines);
  const std::uint64_t hash = std::hash<std::string_view>{}(key);
  const auto tag = static_cast<std::uint32_t>(hash >> 32);
  const size_t mask = entrySlots.size() - 1;
  for (size_t i = static_cast<size_t>(hash) & mask;; i = (i + 1) & mask) {
    const TSlot& slot = entrySlots[i];
    if (slot.place.line < 0) return {};
    if (slot.tag == tag && std::string_view(slot.key, slot.keyLength) == key) return slot.place;
  }
}
