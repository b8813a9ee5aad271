#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/chain.h"
#include "common/worksheet_state.h"
#include "loran/loran_run.h"
#include "support/test_machine.h"

namespace loran_testing {

// The LORAN programmer's files live in the current directory: each test
// runs in a folder of its own.
class LoranSession : public ::testing::Test {
 protected:
  static constexpr const char* kScriptEnded = "(script ended)";

  void SetUp() override {
    old_folder_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_.path());
  }
  void TearDown() override { std::filesystem::current_path(old_folder_); }

  // Worksheet points 1..n with these names and library numbers 1501, 1502, ...
  void SetPoints(const std::vector<std::string>& names) {
    ws_->RouteCount = static_cast<int16_t>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
      ws_->RouteText[i + 1][1] = names[i];
      ws_->RouteNavaid[i + 1] = static_cast<float>(1501 + i);
    }
  }

  // Runs the program with the keys; the program it chains to, or
  // kScriptEnded when it was still waiting for a key.
  std::string Run(const std::string& keys) {
    machine_->keyboard().SetScript(pc::KeyScript(keys));
    run_ = std::make_unique<loran::LoranRun>(*machine_, *ws_);
    try {
      run_->Run();
    } catch (const common::ChainRequest& chain) {
      return chain.program;
    } catch (const pc::KeyScriptEnded&) {
    }
    return kScriptEnded;
  }

  loran::LoranState& State() { return run_->state(); }
  std::string Row(int row) { return testing_support::Row(*machine_, row); }
  uint8_t Attr(int row, int column) { return machine_->video().Attr(row - 1, column - 1); }
  size_t Beeps() { return machine_->speaker().Tones().size(); }
  std::string File(const std::string& name) { return dir_.Read(name); }
  bool HasFile(const std::string& name) { return std::filesystem::exists(dir_.path() / name); }

  testing_support::TempDir dir_;
  std::filesystem::path old_folder_;
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  std::unique_ptr<loran::LoranRun> run_;
};

// A row of the grid as the screen shows it: the lines at columns 1, 17, 33,
// 49, 65 and 80 and the five 14-character cells, trailing blanks removed.
inline std::string GridRow(const std::vector<std::string>& cells) {
  std::string row = "│";
  for (size_t i = 0; i < 5; ++i) {
    std::string cell = i < cells.size() ? cells[i] : "";
    cell.resize(i < 4 ? 15 : 14, ' ');
    row += cell + "│";
  }
  return row;
}

}  // namespace loran_testing
