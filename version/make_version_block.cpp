// Writes the executable's version block and the assembler file that puts it into its
// ELF section. Arguments:
//   make_version_block <block.bin> <section.S> <section name> <file version a.b.c.d>
//       <product version a.b.c.d> <language hex> <code page hex> <Key=Value>...
// The string table is named after the translation (upper-case hex digits); its keys
// keep the order of the arguments.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/wide_text.h"
#include "version/version_block.h"

namespace {

bool ParseVersion(const std::string& text, std::array<uint16_t, 4>& version) {
  std::istringstream in(text);
  std::string part;
  for (size_t i = 0; i < version.size(); ++i) {
    if (!std::getline(in, part, '.') || part.empty()) return false;
    const unsigned long value = std::stoul(part);
    if (value > 0xFFFF) return false;
    version[i] = static_cast<uint16_t>(value);
  }
  return in.peek() == EOF;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 8) {
    std::cerr << "usage: make_version_block <block.bin> <section.S> <section> <file version> "
                 "<product version> <language> <code page> Key=Value...\n";
    return 2;
  }
  TVersionBlockContent content;
  if (!ParseVersion(argv[4], content.fileVersion) || !ParseVersion(argv[5], content.productVersion)) {
    std::cerr << "make_version_block: a version must be four numbers a.b.c.d\n";
    return 2;
  }
  const auto language = static_cast<uint16_t>(std::stoul(argv[6], nullptr, 16));
  const auto codePage = static_cast<uint16_t>(std::stoul(argv[7], nullptr, 16));
  content.translations.push_back({language, codePage});
  char tableName[9];
  std::snprintf(tableName, sizeof tableName, "%04X%04X", language, codePage);
  TVersionStringTable table{Utf8ToWide(tableName), {}};
  for (int i = 8; i < argc; ++i) {
    const std::string pair = argv[i];
    const size_t equals = pair.find('=');
    if (equals == std::string::npos || equals == 0) {
      std::cerr << "make_version_block: expected Key=Value, got " << pair << "\n";
      return 2;
    }
    table.strings.push_back({Utf8ToWide(pair.substr(0, equals)), Utf8ToWide(pair.substr(equals + 1))});
  }
  content.stringTables.push_back(table);

  const std::vector<unsigned char> block = BuildVersionBlock(content);
  const std::string blockPath = argv[1];
  // A read-only section of its own; the reader finds it by name in the section table.
  const std::string assembler = std::string("\t.section ") + argv[3] + ",\"a\"\n\t.balign 4\n\t.incbin \"" +
                                blockPath + "\"\n\t.section .note.GNU-stack,\"\",@progbits\n";
  if (!WriteFile(blockPath, std::string(block.begin(), block.end())) || !WriteFile(argv[2], assembler)) {
    std::cerr << "make_version_block: cannot write the output files\n";
    return 1;
  }
  return 0;
}
