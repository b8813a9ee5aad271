// One airway file (VX_FUZZ_FILE) as the planner reads a VOR's links from it,
// the other airway files and the VORs from the bundled library.
#include <array>
#include <string_view>

#include "fuzz_folder.h"
#include "planner/airways/airway_links.h"
#include "planner/run/planner_run.h"
#include "worksheet/library/library_loader.h"

namespace {

constexpr std::array<std::string_view, 4> kAirwayFiles = {"vxvarl.dat", "vxva.dat", "vxjarl.dat",
                                                          "vxja.dat"};

// The block with the bundled VORs, loaded once; reading links leaves it as
// it is.
common::WorksheetState& Library() {
  static const std::unique_ptr<common::WorksheetState> ws = [] {
    fuzzing::EnterFuzzFolder();
    fuzzing::PutBundledFile("vxvrnd.dat");
    for (std::string_view name : kAirwayFiles) fuzzing::PutBundledFile(name);
    auto block = std::make_unique<common::WorksheetState>();
    auto details = std::make_unique<worksheet::LibraryDetailsTable>();
    worksheet::LoadLibrary(fuzzing::SharedMachine(), *block, *details);
    return block;
  }();
  return *ws;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  common::WorksheetState& ws = Library();
  fuzzing::PutFile(VX_FUZZ_FILE, data, size);
  planner::PlannerRun run(fuzzing::SharedMachine(), ws);
  const bool jet = std::string_view(VX_FUZZ_FILE).substr(0, 3) == "vxj";
  run.airways().airway_form().AirwayKind =
      jet ? planner::airway_kind::kJet : planner::airway_kind::kVictor;
  // The first VORs, the last, and one the input picks.
  const int vors = ws.LibraryCount[1];
  const int picked = size > 0 ? 1 + data[0] * 256 % (vors > 0 ? vors : 1) : 1;
  for (int vor : {1, 2, 3, 4, 5, vors, picked}) run.airways().LoadAirways(static_cast<float>(vor));
  return 0;
}
