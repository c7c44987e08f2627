#pragma once
// Files for the version-block tests: a small ELF file made from named sections, and the
// version blocks the tests put into such files.
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/paths.h"
#include "tests/support/temp_folder.h"
#include "version/version_block.h"

namespace elf_detail {

inline void Put(std::string& out, size_t at, uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace elf_detail

// A relocatable little-endian ELF file (64-bit, or 32-bit when asked) whose section table
// holds the given sections (name, bytes) after the null section, then ".shstrtab".
inline std::string MakeElfFile(const std::vector<std::pair<std::string, std::string>>& sections,
                               bool thirtyTwoBit = false) {
  using elf_detail::Put;
  const size_t headerSize = thirtyTwoBit ? 52 : 64;
  const size_t entrySize = thirtyTwoBit ? 40 : 64;
  std::string out(headerSize, '\0');
  std::string names(1, '\0');
  struct TPlaced {
    size_t name, offset, size;
  };
  std::vector<TPlaced> placed;
  for (const auto& [name, bytes] : sections) {
    while (out.size() % 8 != 0) out.push_back('\0');
    placed.push_back({names.size(), out.size(), bytes.size()});
    names += name + '\0';
    out += bytes;
  }
  const size_t namesName = names.size();
  names += std::string(".shstrtab") + '\0';
  placed.push_back({namesName, out.size(), names.size()});
  out += names;
  while (out.size() % 8 != 0) out.push_back('\0');
  const size_t tableOffset = out.size();
  const size_t count = placed.size() + 1;
  out.append(count * entrySize, '\0');
  for (size_t i = 0; i < placed.size(); ++i) {
    const size_t at = tableOffset + (i + 1) * entrySize;
    const bool isNames = i + 1 == placed.size();
    Put(out, at, placed[i].name, 4);
    Put(out, at + 4, isNames ? 3 : 1, 4);  // SHT_STRTAB or SHT_PROGBITS
    if (thirtyTwoBit) {
      Put(out, at + 16, placed[i].offset, 4);
      Put(out, at + 20, placed[i].size, 4);
    } else {
      Put(out, at + 24, placed[i].offset, 8);
      Put(out, at + 32, placed[i].size, 8);
    }
  }
  out.replace(0, 7, std::string("\x7F" "ELF") + char(thirtyTwoBit ? 1 : 2) + char(1) + char(1));
  Put(out, 16, 1, 2);   // relocatable
  Put(out, 18, 62, 2);  // x86-64 (the reader ignores the machine)
  Put(out, 20, 1, 4);
  if (thirtyTwoBit) {
    Put(out, 32, tableOffset, 4);
    Put(out, 40, headerSize, 2);
    Put(out, 46, entrySize, 2);
    Put(out, 48, count, 2);
    Put(out, 50, count - 1, 2);
  } else {
    Put(out, 40, tableOffset, 8);
    Put(out, 52, headerSize, 2);
    Put(out, 58, entrySize, 2);
    Put(out, 60, count, 2);
    Put(out, 62, count - 1, 2);
  }
  return out;
}

inline std::string BlockBytes(const TVersionBlockContent& content) {
  const std::vector<unsigned char> block = BuildVersionBlock(content);
  return std::string(block.begin(), block.end());
}

// A block with one string table per translation, each holding FileVersion = version
// and ProductName = name of the table.
inline TVersionBlockContent BlockWithTranslations(const std::vector<TVersionTranslation>& translations) {
  TVersionBlockContent content;
  content.fileVersion = {1, 2, 3, 4};
  content.productVersion = {1, 2, 0, 0};
  content.translations = translations;
  for (const TVersionTranslation& t : translations) {
    char name[9];
    std::snprintf(name, sizeof name, "%04X%04X", t.language, t.codePage);
    std::u16string table(name, name + 8);
    content.stringTables.push_back({table, {{u"FileVersion", u"1.2.3.4"}, {u"ProductName", u"Table " + table}}});
  }
  return content;
}

// The path of the real executable, which the build puts beside the test programs (found
// there from any working folder).
inline std::string ProgramPath() { return ExeFolder() + "brennick"; }
