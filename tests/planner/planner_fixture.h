#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "pc/machine.h"
#include "planner/run/planner_run.h"
#include "support/test_machine.h"

namespace planner_testing {

// One library entry for a hand-made library.
struct Entry {
  int number;  // library number
  std::string ident;
  float lat, lon;
};

// Puts entries into the block's library and sets LibraryCount to the
// highest number used in each range.
void AddEntries(common::WorksheetState& ws, const std::vector<Entry>& entries);

// Sets the route's two rows (1 and 2) and their positions.
void SetRoute(common::WorksheetState& ws, const Entry& departure, const Entry& destination);

// A small library between Kansas City and Chicago that looks like the real
// one: VORs along the direct line, airports, and one point of each other
// kind. Departure KMCI is 1501, destination KORD 1502.
void FillKansasCityToChicago(common::WorksheetState& ws);

// A VOR file of 22-byte records: record n has DME when dme[n - 1].
std::string VorFile(const std::vector<bool>& dme);

// A planner run on a headless machine with the virtual clock, in a folder of
// its own that is both the current directory (for the VOR file) and the
// data drive D: (with disk #2 in it).
class PlannerFixture {
 public:
  PlannerFixture();
  ~PlannerFixture();

  // A new machine, block and run in the same folder, for the next case of a
  // table.
  void Reset();
  // Runs the module with a key script: the program chained to, or "" when
  // the script ran out while the module still waited for keys.
  std::string RunModule(const std::string& keys);
  std::vector<std::string> Rows() { return testing_support::Rows(*machine_); }
  std::string Row(int row) { return testing_support::Row(*machine_, row); }

  testing_support::TempDir dir_;
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  std::unique_ptr<planner::PlannerRun> run_;

 private:
  std::filesystem::path previous_folder_;
};

}  // namespace planner_testing
