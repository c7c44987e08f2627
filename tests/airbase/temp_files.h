#pragma once
// The airbase tests' fixture: a scratch folder per test for the airbase files the readers
// load, removed afterwards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "airbase/airbase_catalogue.h"
#include "model/analysis_state.h"
#include "platform/numbers.h"
#include "tests/support/recording_host.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_environment.h"

// A fresh host, analysis state, catalogue and scratch folder, with "." as the user's
// decimal separator.
class AirbaseFixture : public ::testing::Test {
protected:
  AirbaseFixture() : st(host) {}
  void SetUp() override { dot_ = std::make_unique<TDecimalSeparatorScope>('.'); }
  void TearDown() override { dot_.reset(); }

  TRecordingHost host;
  TAnalysisState st;
  TScratchFolder folder{"brennick-airbase"};
  TAirbaseCatalogue cat;

private:
  std::unique_ptr<TDecimalSeparatorScope> dot_;
};
