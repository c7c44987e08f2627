#include "version/version_block.h"

#include <stdexcept>

namespace {

constexpr uint16_t kBinary = 0;
constexpr uint16_t kText = 1;

struct TBlockNode {
  std::u16string key;
  uint16_t type = kText;
  uint16_t valueLength = 0;  // characters for a text value, bytes for a binary one
  std::vector<unsigned char> value;
  std::vector<TBlockNode> children;
};

void PutWord(std::vector<unsigned char>& out, size_t at, size_t word) {
  if (word > 0xFFFF) throw std::length_error("version block node longer than 65535 bytes");
  out[at] = static_cast<unsigned char>(word & 0xFF);
  out[at + 1] = static_cast<unsigned char>(word >> 8);
}

void AppendWord(std::vector<unsigned char>& out, uint32_t word) {
  out.push_back(static_cast<unsigned char>(word & 0xFF));
  out.push_back(static_cast<unsigned char>((word >> 8) & 0xFF));
}

void AppendDword(std::vector<unsigned char>& out, uint32_t dword) {
  AppendWord(out, dword & 0xFFFF);
  AppendWord(out, dword >> 16);
}

void PadTo32Bits(std::vector<unsigned char>& out) {
  while (out.size() % 4 != 0) out.push_back(0);
}

// Writes node at the end of out (which is 32-bit aligned there); its wLength covers
// everything up to the end of its value or last child, without trailing padding.
void Write(std::vector<unsigned char>& out, const TBlockNode& node) {
  const size_t start = out.size();
  AppendWord(out, 0);
  AppendWord(out, node.valueLength);
  AppendWord(out, node.type);
  for (char16_t unit : node.key) AppendWord(out, unit);
  AppendWord(out, 0);
  PadTo32Bits(out);
  out.insert(out.end(), node.value.begin(), node.value.end());
  for (const TBlockNode& child : node.children) {
    PadTo32Bits(out);
    Write(out, child);
  }
  PutWord(out, start, out.size() - start);
}

TBlockNode TextNode(const std::u16string& key, const std::u16string& value) {
  TBlockNode node;
  node.key = key;
  node.type = kText;
  node.valueLength = static_cast<uint16_t>(value.size() + 1);
  for (char16_t unit : value) AppendWord(node.value, unit);
  AppendWord(node.value, 0);
  return node;
}

uint32_t High(const std::array<uint16_t, 4>& v) { return (static_cast<uint32_t>(v[0]) << 16) | v[1]; }
uint32_t Low(const std::array<uint16_t, 4>& v) { return (static_cast<uint32_t>(v[2]) << 16) | v[3]; }

}  // namespace

std::vector<unsigned char> BuildVersionBlock(const TVersionBlockContent& content) {
  TBlockNode root;
  root.key = u"VS_VERSION_INFO";
  root.type = kBinary;
  // VS_FIXEDFILEINFO: signature, structure version, file and product versions, flags
  // mask, flags, OS, file type (application), subtype, date.
  AppendDword(root.value, 0xFEEF04BD);
  AppendDword(root.value, 0x00010000);
  AppendDword(root.value, High(content.fileVersion));
  AppendDword(root.value, Low(content.fileVersion));
  AppendDword(root.value, High(content.productVersion));
  AppendDword(root.value, Low(content.productVersion));
  AppendDword(root.value, 0x3F);
  AppendDword(root.value, 0);
  AppendDword(root.value, 0x00040004);
  AppendDword(root.value, 1);
  AppendDword(root.value, 0);
  AppendDword(root.value, 0);
  AppendDword(root.value, 0);
  root.valueLength = static_cast<uint16_t>(root.value.size());

  if (!content.stringTables.empty()) {
    TBlockNode fileInfo;
    fileInfo.key = u"StringFileInfo";
    for (const TVersionStringTable& table : content.stringTables) {
      TBlockNode tableNode;
      tableNode.key = table.name;
      for (const TVersionString& entry : table.strings) tableNode.children.push_back(TextNode(entry.key, entry.value));
      fileInfo.children.push_back(tableNode);
    }
    root.children.push_back(fileInfo);
  }
  if (content.withVarFileInfo) {
    TBlockNode varInfo;
    varInfo.key = u"VarFileInfo";
    TBlockNode translation;
    translation.key = u"Translation";
    translation.type = kBinary;
    for (const TVersionTranslation& entry : content.translations) {
      AppendWord(translation.value, entry.language);
      AppendWord(translation.value, entry.codePage);
    }
    translation.valueLength = static_cast<uint16_t>(translation.value.size());
    varInfo.children.push_back(translation);
    root.children.push_back(varInfo);
  }

  std::vector<unsigned char> out;
  Write(out, root);
  return out;
}
