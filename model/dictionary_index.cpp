#include "model/dictionary_index.h"

#include <cstring>

#include "platform/text.h"

namespace {

constexpr std::string_view kKeyOpen = "[\"";
constexpr std::string_view kKeyClose = "\"]";
constexpr std::string_view kEntryTail = "\"] = \"";

// Keys are hashed as polynomials modulo this prime.
constexpr std::uint64_t kHashPrime = (1ULL << 61) - 1;

__extension__ typedef unsigned __int128 TUInt128;

// Bytes a chunk of a key: a chunk's value stays below the prime, so no two chunks of one
// length share it.
constexpr size_t kChunk = 7;

// The value of a full chunk (read as two overlapping words: a copy of seven bytes into
// one would go through memory), and of a shorter one.
std::uint64_t ChunkValue(const char* bytes) {
  std::uint32_t low = 0, high = 0;
  std::memcpy(&low, bytes, 4);
  std::memcpy(&high, bytes + 3, 4);
  return low | static_cast<std::uint64_t>(high >> 8) << 32;
}
std::uint64_t ChunkValue(const char* bytes, size_t count) {
  std::uint64_t value = 0;
  for (size_t i = count; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[i]);
  return value;
}

// a * b modulo kHashPrime, for a and b below it.
std::uint64_t MulMod(std::uint64_t a, std::uint64_t b) {
  const TUInt128 product = static_cast<TUInt128>(a) * b;
  const std::uint64_t sum =
      (static_cast<std::uint64_t>(product) & kHashPrime) + static_cast<std::uint64_t>(product >> 61);
  return sum >= kHashPrime ? sum - kHashPrime : sum;
}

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

TDictionaryIndex::TDictionaryIndex(std::uint64_t hashBase) : hashBase(hashBase % kHashPrime) {}

TDictEntryPlace TDictionaryIndex::Scan(const TStringList& lines, std::string_view pattern) {
  for (int i = 0; i < lines.Count(); ++i) {
    const int p = Pos(pattern, lines.Get(i));
    if (p > 0) return {i, p};
  }
  return {};
}

// The hash of a chunk followed by the text whose hash is hash. Keys are hashed from their
// end, a chunk of kChunk bytes at a time, with the bytes before the last full chunk as
// one chunk of their own: the keys that end at one `"]` share their chunks, so they are
// hashed in one pass over their longest.
std::uint64_t TDictionaryIndex::Step(std::uint64_t hash, std::uint64_t chunk) const {
  const std::uint64_t h = MulMod(hash, hashBase) + chunk;
  return h >= kHashPrime ? h - kHashPrime : h;
}

std::uint64_t TDictionaryIndex::KeyHash(std::string_view key) const {
  std::uint64_t hash = 0;
  size_t end = key.size();
  for (; end >= kChunk; end -= kChunk) hash = Step(hash, ChunkValue(key.data() + end - kChunk));
  return end > 0 ? Step(hash, ChunkValue(key.data(), end)) : hash;
}

size_t TDictionaryIndex::SlotOf(std::uint64_t hash, std::uint32_t length) const {
  // The top bits of a product with the golden ratio: the hash is spread well already.
  return static_cast<size_t>(((hash ^ length) * 0x9e3779b97f4a7c15ULL) >> slotShift);
}

void TDictionaryIndex::Insert(std::uint64_t hash, std::string_view key, const TDictEntryPlace& place) {
  const auto length = static_cast<std::uint32_t>(key.size());
  const size_t mask = keySlots.size() - 1;
  for (size_t i = SlotOf(hash, length);; i = (i + 1) & mask) {
    TKeySlot& slot = keySlots[i];
    if (slot.place.line < 0) {
      slot = TKeySlot{key.data(), hash, length, place, kNone};
      if (4 * ++used > 3 * keySlots.size()) Grow();
      return;
    }
    if (slot.hash == hash && slot.length == length) {
      keyPlaces.push_back(TKeyPlace{key.data(), place, slot.more});
      slot.more = static_cast<std::uint32_t>(keyPlaces.size() - 1);
      return;
    }
  }
}

void TDictionaryIndex::Grow() {
  std::vector<TKeySlot> old(keySlots.size() * 2);
  old.swap(keySlots);
  --slotShift;
  const size_t mask = keySlots.size() - 1;
  for (const TKeySlot& slot : old) {
    if (slot.place.line < 0) continue;
    size_t i = SlotOf(slot.hash, slot.length);
    while (keySlots[i].place.line >= 0) i = (i + 1) & mask;
    keySlots[i] = slot;
  }
}

// Every `["` of a line opens a candidate key that runs to the next `"]`; where the entry
// tail follows that `"]`, the line holds the pattern of that key at the opener. The
// openers before one `"]` share it, and their keys are the ends of one text: they are
// hashed in one pass backwards from the `"]`. So each byte of the line is looked at a few
// times however many openers it holds. Lines and openers are visited in order, so the
// places of each key stand in the order in which the scan from the top meets them.
void TDictionaryIndex::IndexLine(int index, std::string_view line, TOpeners& openers) {
  size_t from = 0;
  for (;;) {
    const size_t open = line.find(kKeyOpen, from);
    if (open == std::string_view::npos) return;
    const size_t close = line.find(kKeyClose, open + kKeyOpen.size());
    if (close == std::string_view::npos) return;  // no later `["` can close either
    // An opener on the quote of this `"]` belongs to the next one.
    from = close - 1;
    if (line.substr(close, kEntryTail.size()) != kEntryTail) continue;

    const std::string_view head = line.substr(0, close);
    std::vector<size_t>& positions = openers.positions;
    positions.clear();
    for (size_t o = open; o != std::string_view::npos; o = head.find(kKeyOpen, o + 1)) positions.push_back(o);
    openers.hashes.resize(positions.size());
    std::uint64_t fullChunks = 0;  // the hash of the full chunks before the `"]` so far
    size_t chunksStart = close;
    for (size_t k = positions.size(); k-- > 0;) {
      const size_t start = positions[k] + kKeyOpen.size();
      for (; chunksStart >= start + kChunk; chunksStart -= kChunk) {
        fullChunks = Step(fullChunks, ChunkValue(line.data() + chunksStart - kChunk));
      }
      openers.hashes[k] = chunksStart > start ? Step(fullChunks, ChunkValue(line.data() + start, chunksStart - start))
                                              : fullChunks;
    }
    for (size_t k = 0; k < positions.size(); ++k) {
      const size_t start = positions[k] + kKeyOpen.size();
      Insert(openers.hashes[k], line.substr(start, close - start),
             TDictEntryPlace{index, static_cast<int>(positions[k]) + 1});
    }
  }
}

void TDictionaryIndex::Build(const TStringList& lines) {
  // Room for one key per line at half load; lines with several keys may make it grow.
  size_t size = 16;
  slotShift = 64 - 4;
  while (size < 2 * static_cast<size_t>(lines.Count())) size *= 2, --slotShift;
  keySlots.assign(size, TKeySlot{});
  used = 0;
  keyPlaces.clear();
  TOpeners openers;
  for (int i = 0; i < lines.Count(); ++i) IndexLine(i, lines.Get(i), openers);
  // The chains were built newest first; a question walks them in the order of the lines.
  // (A dictionary as the editor writes it has no key twice, and so no chain.)
  for (TKeySlot& slot : keySlots) {
    if (keyPlaces.empty()) break;
    std::uint32_t reversed = kNone;
    for (std::uint32_t p = slot.more; p != kNone;) {
      const std::uint32_t next = keyPlaces[p].next;
      keyPlaces[p].next = reversed;
      reversed = p;
      p = next;
    }
    slot.more = reversed;
  }
  indexedVersion = lines.Version();
}

TDictEntryPlace TDictionaryIndex::Find(const TStringList& lines, std::string_view pattern) {
  std::string_view key;
  if (!IndexableKey(pattern, key)) return Scan(lines, pattern);
  if (keySlots.empty() || indexedVersion != lines.Version()) Build(lines);
  const std::uint64_t hash = KeyHash(key);
  const auto length = static_cast<std::uint32_t>(key.size());
  const size_t mask = keySlots.size() - 1;
  for (size_t i = SlotOf(hash, length);; i = (i + 1) & mask) {
    const TKeySlot& slot = keySlots[i];
    if (slot.place.line < 0) return {};
    if (slot.hash != hash || slot.length != length) continue;
    if (std::string_view(slot.key, length) == key) return slot.place;
    for (std::uint32_t p = slot.more; p != kNone; p = keyPlaces[p].next) {
      if (std::string_view(keyPlaces[p].key, length) == key) return keyPlaces[p].place;
    }
    return {};
  }
}
