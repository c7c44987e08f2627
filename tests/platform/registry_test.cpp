#include "platform/registry.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/corpus.h"

namespace {

namespace fs = std::filesystem;

class LinuxRegistryTest : public ::testing::Test {
protected:
  // An executable named name in the folder sub of the temporary folder.
  std::string Program(const std::string& sub, const std::string& name, bool executable = true) {
    const std::string folder = dir.Path() + "/" + sub;
    fs::create_directories(folder);
    std::ofstream(folder + "/" + name) << "#!/bin/sh\n";
    chmod((folder + "/" + name).c_str(), executable ? 0755 : 0644);
    return folder;
  }

  corpus::TTempDir dir;
};

TEST_F(LinuxRegistryTest, AnswersWithTheFolderOfSevenZipOnTheSearchPath) {
  const std::string none = dir.Path() + "/none";
  fs::create_directories(none);
  const std::string plain = Program("plain", "7z", false);  // not executable
  const std::string zz = Program("zz", "7zz");
  const std::string z = Program("z", "7z");
  struct Case {
    std::string searchPath;
    std::string folder;  // "" when the key does not exist
  };
  const Case cases[] = {
      {none + ":" + plain + ":" + z, z + "/"},
      {zz + ":" + z + "/", z + "/"},  // 7z anywhere goes before 7zz
      {none + ":" + zz, zz + "/"},
      {none + "::" + plain, ""},
      {"", ""},
      {"relative/z:.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.searchPath);
    const TLinuxRegistry registry(c.searchPath);
    EXPECT_EQ(registry.KeyExists("SOFTWARE\\7-Zip"), !c.folder.empty());
    const std::optional<std::string> value = registry.ReadString("SOFTWARE\\7-Zip", "Path");
    EXPECT_EQ(value.has_value(), !c.folder.empty());
    if (value) {
      EXPECT_EQ(*value, c.folder);
    }
  }
}

TEST_F(LinuxRegistryTest, OnlyTheSevenZipKeyExists) {
  const TLinuxRegistry registry(Program("z", "7z"));
  EXPECT_TRUE(registry.KeyExists("software\\7-zip"));
  EXPECT_EQ(registry.ReadString("SOFTWARE\\7-Zip", "path"), dir.Path() + "/z/");
  EXPECT_EQ(registry.ReadString("SOFTWARE\\7-Zip", "Path64"), "");
  EXPECT_FALSE(registry.KeyExists("SOFTWARE\\7-Zip\\Options"));
  EXPECT_FALSE(registry.KeyExists("SOFTWARE/7-Zip"));
  EXPECT_EQ(registry.ReadString("SOFTWARE\\WinRAR", "Path"), std::nullopt);
}

}  // namespace
