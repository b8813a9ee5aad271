#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "common/chain.h"
#include "common/worksheet_state.h"
#include "library_fixture.h"
#include "worksheet/route_io/navlog_route.h"
#include "worksheet/run/worksheet_run.h"

namespace worksheet_testing {

// A worksheet run on the sample library, headless on the virtual clock.
class WorksheetFixture : public ::testing::Test {
 protected:
  struct Outcome {
    std::string chained;  // the program chained to, or ""
    int exit_code = -1;   // when the pilot left
    bool keys_ran_out = false;
  };

  void SetUp() override {
    WriteSampleLibrary(dir_);
    machine_->dos().MapDrive('D', (dir_.path() / "data").string());
  }

  // The screens with this key script, to the end, a chain, or the script's end.
  Outcome RunScreens(const std::string& keys) {
    machine_->keyboard().SetScript(pc::KeyScript(keys));
    Outcome outcome;
    try {
      worksheet::WorksheetRun run(*machine_, *ws_, Host());
      outcome.exit_code = run.RunScreens();
    } catch (const common::ChainRequest& chain) {
      outcome.chained = chain.program;
    } catch (const pc::KeyScriptEnded&) {
      outcome.keys_ran_out = true;
    }
    return outcome;
  }

  worksheet::WorksheetHost Host() {
    return {[this] {
              ++saves_;
              return save_works_;
            },
            [this](const std::string& program, std::string& error) {
              modules_run_ += program + " ";
              if (!module_double_) {
                error = "no module here";
                return false;
              }
              module_double_(*ws_);
              return true;
            }};
  }

  // The row texts of the block: "1 SEA|2 KSEA ...".
  std::string RowNames() const {
    std::string out;
    for (int r = 1; r <= ws_->RouteCount; ++r) out += (r > 1 ? " " : "") + ws_->RouteText[r][1];
    return out;
  }

  // The wind the navigation log's settings give leg n of the rows.
  navlog::Wind LegWind(int n) const {
    std::vector<navlog::RoutePoint> points =
        worksheet::NavlogPoints(*ws_, worksheet::LibraryDetailsTable{});
    return worksheet::NavlogSettingsOf(*ws_).WindOfLeg(points.at(static_cast<size_t>(n - 1)),
                                                       points.at(static_cast<size_t>(n)));
  }

  testing_support::TempDir dir_;
  InFolder in_{dir_.path()};
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  int saves_ = 0;
  bool save_works_ = true;
  std::string modules_run_;
  std::function<void(common::WorksheetState&)> module_double_;
};

}  // namespace worksheet_testing
