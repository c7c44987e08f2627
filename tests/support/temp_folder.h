#pragma once
// A scratch folder per test, removed afterwards, with helpers to write and read files
// byte for byte.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

class TScratchFolder {
public:
  explicit TScratchFolder(const std::string& prefix = "brennick") {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = prefix + "-" + (info ? info->name() : "test") + "-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TScratchFolder(const TScratchFolder&) = delete;
  TScratchFolder& operator=(const TScratchFolder&) = delete;

  // The folder's path with a trailing "/".
  std::string Path() const { return path_.string() + "/"; }
  std::string PathOf(const std::string& fileName) const { return (path_ / fileName).string(); }

  std::string Write(const std::string& fileName, const std::string& bytes) const {
    const auto file = path_ / fileName;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return file.string();
  }
  std::string Read(const std::string& fileName) const {
    std::ifstream in(path_ / fileName, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  bool Exists(const std::string& fileName) const { return std::filesystem::exists(path_ / fileName); }

private:
  std::filesystem::path path_;
};
