// A route string of 99 points read on the bundled US library, as vxrt
// route and A on the route screen read it: first whether it is a route
// string, then its points, through one index of the library. A pilot should
// not wait for it: within a frame (16 ms). Beside it, its two parts that
// cost most: the index built, the airway files read (only for a string
// with an airway in it).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/library_lookup.h"
#include "routefiles/route_string.h"
#include "support/test_machine.h"
#include "worksheet/library/airway_files.h"
#include "worksheet/library/library_loader.h"
#include "worksheet/route_io/point_index.h"
#include "worksheet/route_io/route_match.h"
#include "worksheet/route_io/route_of_rows.h"
#include "worksheet/route_io/route_string_read.h"

namespace {

// The bundled library loaded as the worksheet loads it, from a working
// folder of its own.
class BundledLibrary {
 public:
  BundledLibrary() {
    for (const char* file : {"vxvrnd.dat", "vxurnd.dat"})
      std::filesystem::copy_file(std::filesystem::path(VX_DATA_DIR) / file, dir_ / file,
                                 std::filesystem::copy_options::overwrite_existing);
    std::filesystem::current_path(dir_);
    machine_->dos().MapDrive('D', VX_DATA_DIR);
    ws_->DataPath = "D:";
    worksheet::LoadLibrary(*machine_, *ws_, details_);
  }
  ~BundledLibrary() {
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(dir_);
  }
  BundledLibrary(const BundledLibrary&) = delete;
  BundledLibrary& operator=(const BundledLibrary&) = delete;

  // Every fifteenth VOR, then airports, by the identifiers a pilot types.
  std::string NinetyNinePoints() const {
    std::string text;
    int vors = static_cast<int>(ws_->LibraryCount[1]);
    for (int n = 1, words = 0; words < 99; n += 15, ++words) {
      int number = n <= vors ? n : common::library::kFirstWaypoint + (n - vors);
      text += (text.empty() ? "" : " ") + worksheet::PointIdentifier(*ws_, details_, number);
    }
    return text;
  }

  std::filesystem::path before_ = std::filesystem::current_path();
  std::filesystem::path dir_ = [] {
    auto dir = std::filesystem::temp_directory_path() / "vxbench-route-string";
    std::filesystem::create_directories(dir);
    return dir;
  }();
  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
  std::unique_ptr<common::WorksheetState> ws_ = std::make_unique<common::WorksheetState>();
  worksheet::LibraryDetailsTable details_;
};

void BM_RouteStringOf99Points(benchmark::State& state) {
  BundledLibrary library;
  std::vector<std::string> texts{library.NinetyNinePoints()};
  for (auto _ : state) {
    worksheet::PointIndex index(*library.ws_, library.details_);
    bool is_string = worksheet::IsRouteStringEntry(index, texts);
    worksheet::RouteStringRead read =
        worksheet::ReadRouteString(library.machine_->dos(), *library.ws_, library.details_, index,
                                   routefiles::RouteWords(texts));
    worksheet::MatchedRows matched =
        worksheet::MatchRoute(*library.ws_, library.details_, read.route);
    if (!is_string || !read.ok || matched.rows.size() != 99)
      state.SkipWithError(("not read: " + read.error).c_str());
    benchmark::DoNotOptimize(matched);
  }
}
BENCHMARK(BM_RouteStringOf99Points)->Unit(benchmark::kMillisecond);

void BM_PointIndexBuilt(benchmark::State& state) {
  BundledLibrary library;
  for (auto _ : state)
    benchmark::DoNotOptimize(
        worksheet::PointIndex(*library.ws_, library.details_).NamesAPoint("KSEA"));
}
BENCHMARK(BM_PointIndexBuilt)->Unit(benchmark::kMillisecond);

void BM_AirwayFilesRead(benchmark::State& state) {
  BundledLibrary library;
  for (auto _ : state)
    benchmark::DoNotOptimize(worksheet::LibraryAirways(library.machine_->dos(), *library.ws_));
}
BENCHMARK(BM_AirwayFilesRead)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
