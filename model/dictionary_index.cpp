#include "model/dictionary_index.h"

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

// Every `["` of every line opens a candidate key that runs to the next `"]`; where the
// entry tail follows, the line holds the pattern of that key at that position. Lines and
// positions are visited in order and the first place of a key is kept, so each key maps
// to the first line holding its pattern and to the pattern's first position there.
void TDictionaryIndex::Build(const TStringList& lines) {
  firstPlaces.clear();
  firstPlaces.reserve(static_cast<size_t>(lines.Count()));
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string_view line = lines.Get(i);
    for (size_t open = line.find(kKeyOpen); open != std::string_view::npos;
         open = line.find(kKeyOpen, open + 1)) {
      const size_t start = open + kKeyOpen.size();
      const size_t close = line.find(kKeyClose, start);
      if (close == std::string_view::npos) break;  // no later `["` can close either
      if (line.substr(close, kEntryTail.size()) != kEntryTail) continue;
      firstPlaces.emplace(line.substr(start, close - start),
                          TDictEntryPlace{i, static_cast<int>(open) + 1});
    }
  }
  indexedVersion = lines.Version();
}

TDictEntryPlace TDictionaryIndex::Find(const TStringList& lines, std::string_view pattern) {
  std::string_view key;
  if (!IndexableKey(pattern, key)) return Scan(lines, pattern);
  if (indexedVersion != lines.Version()) Build(lines);
  const auto found = firstPlaces.find(key);
  return found == firstPlaces.end() ? TDictEntryPlace{} : found->second;
}
