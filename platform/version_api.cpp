#include "platform/version_api.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "platform/sys_error.h"
#include "platform/wide_text.h"

namespace {

// ---- Reading the section out of the ELF file ----

class TFile {
public:
  explicit TFile(const std::string& path) : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~TFile() {
    if (fd_ >= 0) close(fd_);
  }
  TFile(const TFile&) = delete;
  TFile& operator=(const TFile&) = delete;
  bool IsOpen() const { return fd_ >= 0; }
  // Reads exactly count bytes at offset; false on a short read or an error.
  bool ReadAt(uint64_t offset, void* into, size_t count) const {
    auto* bytes = static_cast<char*>(into);
    while (count > 0) {
      const ssize_t n = pread(fd_, bytes, count, static_cast<off_t>(offset));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      bytes += n, offset += static_cast<uint64_t>(n), count -= static_cast<size_t>(n);
    }
    return true;
  }

private:
  int fd_;
};

uint64_t Little(const unsigned char* p, int size) {
  uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

struct TSectionHeader {
  uint32_t name = 0;
  uint32_t type = 0;
  uint64_t offset = 0;
  uint64_t size = 0;
  uint32_t link = 0;
};

constexpr uint32_t kSectionNoBits = 8;  // SHT_NOBITS: no bytes in the file

struct TElfReader {
  const TFile& file;
  bool wide = false;  // ELF64
  uint64_t tableOffset = 0;
  uint32_t entrySize = 0;

  bool ReadHeader(uint32_t index, TSectionHeader& header) const {
    unsigned char raw[64] = {};
    if (entrySize > sizeof raw ||
        !file.ReadAt(tableOffset + static_cast<uint64_t>(index) * entrySize, raw, entrySize)) {
      return false;
    }
    header.name = static_cast<uint32_t>(Little(raw, 4));
    header.type = static_cast<uint32_t>(Little(raw + 4, 4));
    if (wide) {
      header.offset = Little(raw + 24, 8);
      header.size = Little(raw + 32, 8);
      header.link = static_cast<uint32_t>(Little(raw + 40, 4));
    } else {
      header.offset = Little(raw + 16, 4);
      header.size = Little(raw + 20, 4);
      header.link = static_cast<uint32_t>(Little(raw + 24, 4));
    }
    return true;
  }
};

// Finds the version section; its file offset and size. Sets the last error on failure.
bool FindVersionSection(const TFile& file, uint64_t& offset, uint64_t& size) {
  unsigned char ident[64] = {};
  if (!file.ReadAt(0, ident, 52) || std::memcmp(ident, "\x7F" "ELF", 4) != 0 || ident[5] != 1 ||
      (ident[4] != 1 && ident[4] != 2)) {
    SetLastError(ERROR_BAD_FORMAT);  // no little-endian ELF file
    return false;
  }
  TElfReader elf{file};
  elf.wide = ident[4] == 2;
  if (elf.wide && !file.ReadAt(0, ident, 64)) {
    SetLastError(ERROR_BAD_FORMAT);
    return false;
  }
  uint32_t count = 0;
  uint32_t namesIndex = 0;
  if (elf.wide) {
    elf.tableOffset = Little(ident + 40, 8);
    elf.entrySize = static_cast<uint32_t>(Little(ident + 58, 2));
    count = static_cast<uint32_t>(Little(ident + 60, 2));
    namesIndex = static_cast<uint32_t>(Little(ident + 62, 2));
  } else {
    elf.tableOffset = Little(ident + 32, 4);
    elf.entrySize = static_cast<uint32_t>(Little(ident + 46, 2));
    count = static_cast<uint32_t>(Little(ident + 48, 2));
    namesIndex = static_cast<uint32_t>(Little(ident + 50, 2));
  }
  const uint32_t minimumEntry = elf.wide ? 64 : 40;
  TSectionHeader first;
  if (elf.tableOffset == 0 || elf.entrySize < minimumEntry || !elf.ReadHeader(0, first)) {
    SetLastError(elf.tableOffset == 0 ? ERROR_RESOURCE_TYPE_NOT_FOUND : ERROR_BAD_FORMAT);
    return false;
  }
  // Extended numbering: a count of 0 and a names index of 0xFFFF live in the first entry.
  if (count == 0) count = static_cast<uint32_t>(first.size);
  if (namesIndex == 0xFFFF) namesIndex = first.link;
  TSectionHeader names;
  if (namesIndex >= count || !elf.ReadHeader(namesIndex, names)) {
    SetLastError(ERROR_BAD_FORMAT);
    return false;
  }
  const std::string wanted = kVersionSectionName;
  std::vector<char> name(wanted.size() + 1);
  for (uint32_t index = 1; index < count; ++index) {
    TSectionHeader section;
    if (!elf.ReadHeader(index, section)) break;
    if (section.type == kSectionNoBits || section.name >= names.size ||
        names.size - section.name < name.size()) {
      continue;
    }
    if (!file.ReadAt(names.offset + section.name, name.data(), name.size())) continue;
    if (std::memcmp(name.data(), wanted.c_str(), name.size()) == 0) {
      offset = section.offset;
      size = section.size;
      return true;
    }
  }
  SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
  return false;
}

// The block of a file: its section's bytes, cut to the root node's length. Sets the
// last error and returns false when there is no well-formed block.
bool ReadBlock(const std::u16string& fileName, std::vector<unsigned char>& block) {
  TFile file(WideToUtf8(fileName));
  if (!file.IsOpen()) {
    SetLastError(ErrorCodeFromErrno(errno));
    return false;
  }
  uint64_t offset = 0;
  uint64_t size = 0;
  if (!FindVersionSection(file, offset, size)) return false;
  unsigned char head[6] = {};
  if (size < sizeof head || size > 0xFFFF + 3 || !file.ReadAt(offset, head, sizeof head)) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return false;
  }
  const uint32_t length = static_cast<uint32_t>(Little(head, 2));
  if (length < sizeof head || length > size) {
    SetLastError(ERROR_RESOURCE_TYPE_NOT_FOUND);
    return false;
  }
  block.resize(length);
  if (!file.ReadAt(offset, block.data(), length)) {
    SetLastError(ERROR_READ_FAULT);
    return false;
  }
  return true;
}

// ---- Walking the nodes of a block ----

struct TNode {
  size_t start = 0;        // offset of the node in the block
  size_t end = 0;          // start + wLength
  std::u16string key;
  size_t valueStart = 0;
  uint32_t valueLength = 0;  // as stored: characters for a text value, bytes otherwise
  size_t valueBytes = 0;
  size_t childrenStart = 0;
};

size_t Align4(size_t offset) { return (offset + 3) & ~static_cast<size_t>(3); }

// Parses the node at start within [0, limit); false when it does not fit.
bool ParseNode(const unsigned char* block, size_t start, size_t limit, TNode& node) {
  if (start + 6 > limit) return false;
  const size_t length = static_cast<size_t>(Little(block + start, 2));
  node.start = start;
  node.end = start + length;
  if (length < 6 || node.end > limit) return false;
  node.valueLength = static_cast<uint32_t>(Little(block + start + 2, 2));
  const uint16_t type = static_cast<uint16_t>(Little(block + start + 4, 2));
  node.key.clear();
  size_t at = start + 6;
  for (;;) {
    if (at + 2 > node.end) return false;
    const char16_t unit = static_cast<char16_t>(Little(block + at, 2));
    at += 2;
    if (unit == 0) break;
    node.key.push_back(unit);
  }
  node.valueStart = Align4(at);
  node.valueBytes = type == 1 ? static_cast<size_t>(node.valueLength) * 2 : node.valueLength;
  if (node.valueStart + node.valueBytes > node.end) {
    // A text value may stop at the node's end without its padding; anything else is broken.
    if (node.valueStart > node.end) return false;
    node.valueBytes = node.end - node.valueStart;
    node.valueLength = static_cast<uint32_t>(type == 1 ? node.valueBytes / 2 : node.valueBytes);
  }
  node.childrenStart = Align4(node.valueStart + node.valueBytes);
  return true;
}

char16_t FoldCase(char16_t c) { return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - 32) : c; }

bool SameName(const std::u16string& a, const std::u16string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

bool FindChild(const unsigned char* block, const TNode& parent, const std::u16string& name, TNode& child) {
  size_t at = parent.childrenStart;
  while (at + 6 <= parent.end) {
    if (!ParseNode(block, at, parent.end, child)) return false;
    if (SameName(child.key, name)) return true;
    if (child.end == at) return false;
    at = Align4(child.end);
  }
  return false;
}

}  // namespace

uint32_t GetFileVersionInfoSizeW(const std::u16string& fileName, uint32_t* handle) {
  if (handle != nullptr) *handle = 0;
  std::vector<unsigned char> block;
  if (!ReadBlock(fileName, block)) return 0;
  SetLastError(ERROR_SUCCESS);
  return static_cast<uint32_t>(block.size());
}

bool GetFileVersionInfoW(const std::u16string& fileName, uint32_t /*handle*/, uint32_t len, void* data) {
  std::vector<unsigned char> block;
  if (!ReadBlock(fileName, block)) return false;
  if (data == nullptr || len < block.size()) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return false;
  }
  std::memcpy(data, block.data(), block.size());
  SetLastError(ERROR_SUCCESS);
  return true;
}

bool VerQueryValueW(const void* block, const std::u16string& subBlock, void** buffer, uint32_t* len) {
  if (block == nullptr || buffer == nullptr || len == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(block);
  const size_t total = static_cast<size_t>(Little(bytes, 2));
  TNode node;
  if (!ParseNode(bytes, 0, total, node)) return false;
  size_t at = 0;
  while (at < subBlock.size()) {
    if (subBlock[at] == u'\\') {
      ++at;
      continue;
    }
    size_t stop = subBlock.find(u'\\', at);
    if (stop == std::u16string::npos) stop = subBlock.size();
    TNode child;
    if (!FindChild(bytes, node, subBlock.substr(at, stop - at), child)) return false;
    node = child;
    at = stop;
  }
  *buffer = const_cast<unsigned char*>(bytes + node.valueStart);
  *len = node.valueLength;
  return true;
}
