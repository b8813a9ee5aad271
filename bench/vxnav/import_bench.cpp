// Whole-process time and peak memory of vxnav beside zcat of its inputs, in
// one run, in turn (vxnav, zcat, vxnav, zcat ...) so that a drift of the
// machine's speed touches both alike. For the US preset and for a second
// region of the same data. Prints each side's median wall and CPU seconds,
// the median of the pairwise ratios, and vxnav's peak memory beside the
// decompressed text. vxnav's CPU time is meant to stay within 1.5 times
// zcat's: where it goes, perf record or valgrind --tool=callgrind on one
// run with these arguments shows.
//
//   import_bench [RUNS]     (default 9)
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "process_runs.h"
#include "text_lines.h"

using vx::nav::bench::Column;
using vx::nav::bench::Median;
using vx::nav::bench::Ratios;
using vx::nav::bench::Run;
using vx::nav::bench::Sample;

namespace {

constexpr int kDefaultRuns = 9;
constexpr const char* kInputs[] = {"nav.dat.gz", "fix.dat.gz", "awy.dat.gz", "apt.dat.gz"};

struct Region {
  const char* name;
  std::vector<std::string> arguments;  // what chooses the region
};

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  const std::filesystem::path input = VX_NAVDATA_DIR;
  const std::filesystem::path output =
      std::filesystem::temp_directory_path() / ("vxnav-bench-" + std::to_string(getpid()));

  std::vector<std::string> zcat = {"zcat"};
  std::uintmax_t text_bytes = 0;
  for (const char* name : kInputs) {
    zcat.push_back((input / name).string());
    text_bytes += vx::nav::TextSize(input / name);
  }
  // Europe: 35..60 N, 10 W..30 E (longitudes west positive).
  const Region regions[] = {{"us preset", {"--preset", "us"}},
                            {"europe 35..60 N, 10 W..30 E", {"--box", "35,60,10,-30"}}};

  std::printf("vxnav beside zcat of its %zu inputs (%.1f MB of text), %d runs each, in turn\n",
              std::size(kInputs), static_cast<double>(text_bytes) / 1e6, runs);
  int failures = 0;
  for (const Region& region : regions) {
    std::vector<std::string> vxnav = {VX_BIN_DIR "/vxnav", "--input", input.string(), "--output",
                                      output.string()};
    vxnav.insert(vxnav.end(), region.arguments.begin(), region.arguments.end());
    std::vector<Sample> a, b;
    Sample warm;
    if (!Run(vxnav, warm) || !Run(zcat, warm)) {
      std::printf("%s: a command failed\n", region.name);
      ++failures;
      continue;
    }
    for (int i = 0; i < runs; ++i) {
      Sample sa, sb;
      if (!Run(vxnav, sa) || !Run(zcat, sb)) ++failures;
      a.push_back(sa);
      b.push_back(sb);
    }
    const double peak_mb = Median(vx::nav::bench::PeakColumn(a)) * 1024 / 1e6;
    std::printf("\n%s\n", region.name);
    std::printf("  vxnav  wall %.3f s  cpu %.3f s  peak %.1f MB\n",
                Median(Column(a, &Sample::wall)), Median(Column(a, &Sample::cpu)), peak_mb);
    std::printf("  zcat   wall %.3f s  cpu %.3f s\n", Median(Column(b, &Sample::wall)),
                Median(Column(b, &Sample::cpu)));
    std::printf("  ratio vxnav/zcat (median of pairs): wall %.2f  cpu %.2f\n",
                Median(Ratios(a, b, &Sample::wall)), Median(Ratios(a, b, &Sample::cpu)));
    std::printf("  peak memory / text: %.2f\n", peak_mb * 1e6 / static_cast<double>(text_bytes));
  }
  std::filesystem::remove_all(output);
  return failures == 0 ? 0 : 1;
}
