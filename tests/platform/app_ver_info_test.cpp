#include "platform/app_ver_info.h"

#include <gtest/gtest.h>

#include "platform/sys_error.h"
#include "platform/version_api.h"
#include "platform/wide_text.h"
#include "tests/support/version_files.h"

namespace {

std::string Narrow(const std::u16string& text) { return WideToUtf8(text); }

TEST(AppVerInfo, ReadsTheProgramsOwnExecutable) {
  TAppVerInfo info(Utf8ToWide(ProgramPath()));
  const std::u16string translation = info.GetTranslation();
  EXPECT_EQ(Narrow(translation), "040904e4");
  EXPECT_EQ(Narrow(info.GetFileVersion(translation)), "2.3.11.323");
  EXPECT_EQ(Narrow(info.GetFileDescription(translation)), "Analysis of a DCS World mission file (.miz).");
  EXPECT_EQ(Narrow(info.GetChanges(translation)), "Added mission date and start time.");
  EXPECT_EQ(Narrow(info.GetComments(translation)), "");
  EXPECT_EQ(Narrow(info.GetProductName(translation)), "Brennick");
  EXPECT_EQ(Narrow(info.GetAuthor(translation)), "Brennick project");
  EXPECT_EQ(Narrow(info.GetLegalCopyright(translation)), "Brennick project, 2026");
  EXPECT_EQ(Narrow(info.GetValue(translation, u"ProgramID")), "brennick-dcs-overview");
  EXPECT_EQ(Narrow(info.GetValue(u"", u"FileVersion")), "");
}

TEST(AppVerInfo, TranslationListsAndTheirLookups) {
  struct TCase {
    const char* name;
    std::vector<TVersionTranslation> translations;
    const char* list;
  } cases[] = {
      {"US English, Western European", {{0x0409, 0x04E4}}, "040904e4"},
      {"German, Unicode: leading zeros and lower-case digits", {{0x0407, 0x04B0}}, "040704b0"},
      {"two translations in block order", {{0x0407, 0x04B0}, {0x0409, 0x04E4}}, "040704b0,040904e4"},
      {"no entry", {}, ""},
  };
  TScratchFolder folder("app-ver-info");
  for (const TCase& c : cases) {
    const std::string path = folder.Write("prog", MakeElfFile({{kVersionSectionName, BlockBytes(BlockWithTranslations(c.translations))}}));
    TAppVerInfo info(Utf8ToWide(path));
    const std::u16string list = info.GetTranslation();
    EXPECT_EQ(Narrow(list), c.list) << c.name;
    if (c.translations.size() == 1) {
      EXPECT_EQ(Narrow(info.GetFileVersion(list)), "1.2.3.4") << c.name;
    } else {
      // A list names no string table: every getter is empty.
      for (auto getter : {&TAppVerInfo::GetComments, &TAppVerInfo::GetProductName, &TAppVerInfo::GetLegalCopyright,
                          &TAppVerInfo::GetFileDescription, &TAppVerInfo::GetFileVersion, &TAppVerInfo::GetAuthor,
                          &TAppVerInfo::GetChanges}) {
        EXPECT_EQ(Narrow((info.*getter)(list)), "") << c.name;
      }
    }
    if (c.translations.size() == 2) {
      // Each table on its own is still there.
      EXPECT_EQ(Narrow(info.GetProductName(u"040704b0")), "Table 040704B0");
      EXPECT_EQ(Narrow(info.GetProductName(u"040904e4")), "Table 040904E4");
    }
  }
}

TEST(AppVerInfo, ABlockWithoutTranslationValueGivesAnEmptyList) {
  TVersionBlockContent content = BlockWithTranslations({{0x0409, 0x04E4}});
  content.withVarFileInfo = false;
  TScratchFolder folder("app-ver-info");
  TAppVerInfo info(Utf8ToWide(folder.Write("prog", MakeElfFile({{kVersionSectionName, BlockBytes(content)}}))));
  EXPECT_EQ(Narrow(info.GetTranslation()), "");
  EXPECT_EQ(Narrow(info.GetFileVersion(u"040904E4")), "1.2.3.4");
}

TEST(AppVerInfo, AFileWithoutABlockRaisesTheSystemMessage) {
  TScratchFolder folder("app-ver-info");
  struct TCase {
    std::string path;
    const char* message;
  } cases[] = {
      {folder.Write("plain", MakeElfFile({{".text", "code"}})), "The file holds no version information"},
      {folder.PathOf("absent"), "The file cannot be found"},
  };
  for (const TCase& c : cases) {
    try {
      TAppVerInfo info(Utf8ToWide(c.path));
      ADD_FAILURE() << "no exception for " << c.path;
    } catch (const EOSError& error) {
      EXPECT_STREQ(error.what(), c.message);
    }
  }
}

}  // namespace
