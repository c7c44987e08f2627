#pragma once
// A scratch folder per test for the airbase files the readers load; removed afterwards.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "platform/numbers.h"
#include "tests/support/recording_host.h"
#include "tests/support/test_environment.h"

class TTempFolder {
public:
  TTempFolder() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string name = std::string("brennick-airbase-") + (info ? info->name() : "test") + "-" +
                             std::to_string(::getpid()) + "-" + std::to_string(counter++);
    path_ = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TTempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // Writes bytes exactly as given and returns the file's path.
  std::string Write(const std::string& fileName, const std::string& bytes) const {
    const auto file = path_ / fileName;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
    return file.string();
  }
  std::string PathOf(const std::string& fileName) const { return (path_ / fileName).string(); }

private:
  std::filesystem::path path_;
};


// A fresh host, analysis state, catalogue and scratch folder, with "." as the user's
// decimal separator.
class AirbaseFixture : public ::testing::Test {
protected:
  AirbaseFixture() : st(host) {}
  void SetUp() override { dot_ = std::make_unique<TDecimalSeparatorScope>('.'); }
  void TearDown() override { dot_.reset(); }

  TRecordingHost host;
  TAnalysisState st;
  TTempFolder folder;
  TAirbaseCatalogue cat;

private:
  std::unique_ptr<TDecimalSeparatorScope> dot_;
};
