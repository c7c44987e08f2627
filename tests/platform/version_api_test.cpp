/*
 * Exercises the version-information calls in the order a reader uses them: a size query, a fetch
 * of the whole block into a buffer of that size, then path queries into the fetched block. Blocks
 * come from the test program itself or from ELF files built in a scratch folder. The failure cases
 * check the size reported, the handle written back and the last-error code that both calls set.
 */
#include "platform/version_api.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/sys_error.h"
#include "platform/wide_text.h"
#include "tests/support/version_files.h"

namespace {

std::u16string Wide(const std::string& path) { return Utf8ToWide(path); }

// Reads a file's block the way the reader does; empty when the size query fails.
std::vector<unsigned char> LoadBlock(const std::string& path) {
  // A size of 0 signals failure, and the fetch is tried only into a buffer of exactly the reported
  // size.
  const uint32_t size = GetFileVersionInfoSizeW(Wide(path), nullptr);
  std::vector<unsigned char> block(size);
  if (size == 0 || !GetFileVersionInfoW(Wide(path), 0, size, block.data())) block.clear();
  return block;
}

// Reads the index-th 32-bit word, at byte offset 4 * index, through memcpy so the value pointer
// need not be aligned; index 2 covers bytes 8 to 11.
uint32_t Dword(const void* at, size_t index) {
  uint32_t value = 0;
  std::memcpy(&value, static_cast<const unsigned char*>(at) + 4 * index, 4);
  return value;
}

// length counts 16-bit units, so 2 * length bytes are copied; for string values it includes the
// closing zero, as the expected texts show.
std::u16string TextAt(void* at, uint32_t length) {
  std::u16string text(length, u'\0');
  std::memcpy(text.data(), at, 2 * length);
  return text;
}

TEST(VersionApi, ReadsTheProgramsOwnBlockFromItsSection) {
  const std::vector<unsigned char> block = LoadBlock(ProgramPath());
  ASSERT_FALSE(block.empty()) << SysErrorMessage(GetLastError());
  EXPECT_EQ(block.size() % 4, 0u);

  void* value = nullptr;
  uint32_t length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\", &value, &length));
  // The root value is the 52-byte fixed information, 13 words starting with the 0xFEEF04BD
  // signature; each version word packs its first part in the high 16 bits, so 2.3 is (2 << 16) |
  // 3.
  ASSERT_EQ(length, 52u);
  EXPECT_EQ(Dword(value, 0), 0xFEEF04BDu);
  EXPECT_EQ(Dword(value, 2), (2u << 16) | 3u);     // file version 2.3
  EXPECT_EQ(Dword(value, 3), (11u << 16) | 323u);  // .11.323
  EXPECT_EQ(Dword(value, 4), (2u << 16) | 3u);     // product version 2.3
  EXPECT_EQ(Dword(value, 5), (10u << 16) | 0u);    // .10.0

  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\VarFileInfo\\Translation", &value, &length));
  ASSERT_EQ(length, 4u);
  // The translation word holds the language 0x0409 in its low half and the code page 0x04E4 in its
  // high half, which together spell the key 040904E4 used below.
  EXPECT_EQ(Dword(value, 0), 0x04E40409u);

  ASSERT_TRUE(VerQueryValueW(block.data(), u"\\StringFileInfo\\040904E4\\ProductVersion", &value, &length));
  EXPECT_EQ(TextAt(value, length), std::u16string(u"2.3.10") + u'\0');
}

TEST(VersionApi, PathNamesCompareWithoutRegardToCase) {
  const std::vector<unsigned char> block = LoadBlock(ProgramPath());
  ASSERT_FALSE(block.empty());
  for (const char16_t* path : {u"\\StringFileInfo\\040904e4\\FileVersion", u"\\STRINGFILEINFO\\040904E4\\FILEVERSION",
                               u"\\stringfileinfo\\040904e4\\fileversion"}) {
    void* value = nullptr;
    uint32_t length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), path, &value, &length)) << WideToUtf8(path);
    EXPECT_EQ(TextAt(value, length), std::u16string(u"2.3.11.323") + u'\0');
  }
}

TEST(VersionApi, PathsThatNameNothingFail) {
  const std::vector<unsigned char> block = LoadBlock(ProgramPath());
  ASSERT_FALSE(block.empty());
  // Each path fails for a different reason: an absent key, an empty segment, a list of
  // translations, a partial key, a path below a leaf and an unknown top-level node.
  for (const char16_t* path : {u"\\StringFileInfo\\040904e4\\Comments", u"\\StringFileInfo\\\\FileVersion",
                               u"\\StringFileInfo\\040904e4,040704b0\\FileVersion", u"\\StringFileInfo\\0409",
                               u"\\VarFileInfo\\Translation\\More", u"\\NoSuchNode"}) {
    void* value = nullptr;
    uint32_t length = 0;
    EXPECT_FALSE(VerQueryValueW(block.data(), path, &value, &length)) << WideToUtf8(path);
  }
}

TEST(VersionApi, ReadsThirtyTwoBitFilesToo) {
  TScratchFolder folder("version-api");
  const std::string path = folder.Write(
      "elf32", MakeElfFile({{".text", "xx"}, {kVersionSectionName, BlockBytes(BlockWithTranslations({{0x0407, 0x04B0}}))}},
                           true));
  const std::vector<unsigned char> block = LoadBlock(path);
  ASSERT_FALSE(block.empty()) << SysErrorMessage(GetLastError());
  void* value = nullptr;
  uint32_t length = 0;
  EXPECT_TRUE(VerQueryValueW(block.data(), u"\\StringFileInfo\\040704B0\\FileVersion", &value, &length));
}

TEST(VersionApi, FilesWithoutAReadableBlockReportWhy) {
  TScratchFolder folder("version-api");
  std::string truncated = BlockBytes(BlockWithTranslations({{0x0409, 0x04E4}}));
  truncated.resize(truncated.size() / 2);  // the root's length now runs past the section
  struct TCase {
    const char* name;
    std::string path;
    uint32_t error;
  } cases[] = {
      {"missing file", folder.PathOf("absent"), ERROR_FILE_NOT_FOUND},
      {"text file", folder.Write("notes.txt", "just some text, long enough to fill an ELF header.........."),
       ERROR_BAD_FORMAT},
      {"empty file", folder.Write("empty", ""), ERROR_BAD_FORMAT},
      {"ELF file without the section", folder.Write("plain", MakeElfFile({{".text", "code"}})),
       ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"section shorter than its block", folder.Write("cut", MakeElfFile({{kVersionSectionName, truncated}})),
       ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"a real executable without a block", "/proc/self/exe", ERROR_RESOURCE_TYPE_NOT_FOUND},
  };
  for (const TCase& c : cases) {
    // Clearing the last error first makes sure the code checked afterwards is one these calls set.
    SetLastError(ERROR_SUCCESS);
    // A nonzero start value shows that a failing size query writes 0 into the handle.
    uint32_t handle = 7;
    EXPECT_EQ(GetFileVersionInfoSizeW(Wide(c.path), &handle), 0u) << c.name;
    EXPECT_EQ(handle, 0u) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
    unsigned char buffer[16] = {};
    // The fetch fails with the same code as the size query, so the file's fault is reported rather
    // than the buffer's size.
    EXPECT_FALSE(GetFileVersionInfoW(Wide(c.path), 0, sizeof buffer, buffer)) << c.name;
    EXPECT_EQ(GetLastError(), c.error) << c.name;
  }
}

TEST(VersionApi, TooSmallABufferIsRefused) {
  const uint32_t size = GetFileVersionInfoSizeW(Wide(ProgramPath()), nullptr);
  ASSERT_GT(size, 4u);
  // A buffer four bytes smaller than the reported size is refused, and the last error then names
  // the buffer as too small.
  std::vector<unsigned char> buffer(size - 4);
  EXPECT_FALSE(GetFileVersionInfoW(Wide(ProgramPath()), 0, size - 4, buffer.data()));
  EXPECT_EQ(GetLastError(), ERROR_INSUFFICIENT_BUFFER);
}

TEST(VersionApi, ABrokenChildLengthStopsTheWalkInsideTheBlock) {
  std::string bytes = BlockBytes(BlockWithTranslations({{0x0409, 0x04E4}}));
  // The root's first child (StringFileInfo) starts after the 92 bytes of header and
  // fixed information; claim it runs far past the root.
  ASSERT_GT(bytes.size(), 96u);
  // These two bytes are the 16-bit length at the child's start, low byte first, now 0x7FF0 or
  // 32752 bytes. The walk to FileVersion must fail, while the root query, which needs no child,
  // still succeeds.
  bytes[92] = '\xF0';
  bytes[93] = '\x7F';
  void* value = nullptr;
  uint32_t length = 0;
  EXPECT_FALSE(VerQueryValueW(bytes.data(), u"\\StringFileInfo\\040904E4\\FileVersion", &value, &length));
  EXPECT_TRUE(VerQueryValueW(bytes.data(), u"\\", &value, &length));
}

}  // namespace
