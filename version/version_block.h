#pragma once
// Builds a version block in the published VS_VERSIONINFO layout: every node is
// wLength, wValueLength, wType (16-bit little-endian), its key in UTF-16LE with a closing
// NUL, padding to 32 bits, its value, padding to 32 bits, then its children.
// The build runs it (make_version_block) to give the executable its block; tests use it
// to make blocks of their own.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TVersionString {
  std::u16string key;
  std::u16string value;
};

struct TVersionStringTable {
  std::u16string name;  // language and code page as eight hex digits, e.g. u"040904E4"
  std::vector<TVersionString> strings;
};

struct TVersionTranslation {
  uint16_t language;
  uint16_t codePage;
};

struct TVersionBlockContent {
  std::array<uint16_t, 4> fileVersion{};     // major, minor, release, build
  std::array<uint16_t, 4> productVersion{};
  std::vector<TVersionStringTable> stringTables;
  std::vector<TVersionTranslation> translations;
  bool withVarFileInfo = true;  // false: no \VarFileInfo at all
};

std::vector<unsigned char> BuildVersionBlock(const TVersionBlockContent& content);
