// Whole-process time and peak memory of vxnav reading a NASR subscription's
// ZIP of CSV files, beside `unzip -p` decompressing the same CSV files, in
// turn (vxnav, unzip, vxnav, unzip ...) so that a drift of the machine's
// speed touches both alike. The subscription is the bundled 2013 data of
// the whole world written in NASR's layout: some 40 MB of CSV files, the
// size of the FAA's tables that vxnav reads. Prints each side's median wall
// and CPU seconds, the median of the pairwise ratios, and vxnav's peak
// memory beside the decompressed text; also the subscription's own ZIP (the
// CSV ZIP inside it), for the same library.
//
//   nasr_bench [RUNS]     (default 9)
//
// The data is written by a child run of the benchmark itself (--make), so
// that the measured commands start from a small parent: a child's peak
// memory counts what it shares with its parent before its exec.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "nasr_layout.h"
#include "process_runs.h"

using vx::nav::bench::Column;
using vx::nav::bench::Median;
using vx::nav::bench::Ratios;
using vx::nav::bench::Run;
using vx::nav::bench::Sample;

namespace {

constexpr int kDefaultRuns = 9;
constexpr vx::nav::GeoBox kWorld{-90.0, 90.0, 180.0, -180.0};

void Print(const char* what, const std::vector<Sample>& samples) {
  std::printf("  %-22s wall %.3f s  cpu %.3f s  peak %.1f MB\n", what,
              Median(Column(samples, &Sample::wall)), Median(Column(samples, &Sample::cpu)),
              Median(vx::nav::bench::PeakColumn(samples)) * 1024 / 1e6);
}

// The CSV ZIP and the subscription's ZIP in work; the CSV files' size in
// work/text-bytes.
void Make(const std::filesystem::path& work) {
  const std::filesystem::path csv = work / "csv";
  std::filesystem::create_directories(work / "sub");
  vx::nav::testing::WriteNasrPart(VX_NAVDATA_DIR, kWorld, csv);
  vx::nav::testing::WriteCsvZip(csv, work / "19_Sep_2013_CSV.zip");
  vx::nav::testing::WriteSubscriptionZip(csv, work / "sub" / "28DaySubscription.zip");
  std::uintmax_t text_bytes = 0;
  for (const auto& entry : std::filesystem::directory_iterator(csv))
    text_bytes += entry.file_size();
  std::filesystem::remove_all(csv);
  std::FILE* size = std::fopen((work / "text-bytes").c_str(), "w");
  std::fprintf(size, "%ju\n", text_bytes);
  std::fclose(size);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--make") {
    Make(argv[2]);
    return 0;
  }
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRuns;
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("vxnav-nasr-bench-" + std::to_string(getpid()));
  const std::filesystem::path csv_zip = work / "19_Sep_2013_CSV.zip";
  const std::filesystem::path subscription = work / "sub" / "28DaySubscription.zip";
  const std::filesystem::path output = work / "out";
  Sample made;
  if (!Run({argv[0], "--make", work.string()}, made)) {
    std::printf("cannot write the subscription in %s\n", work.c_str());
    return 1;
  }
  std::uintmax_t text_bytes = 0;
  if (std::FILE* size = std::fopen((work / "text-bytes").c_str(), "r")) {
    if (std::fscanf(size, "%ju", &text_bytes) != 1) text_bytes = 0;
    std::fclose(size);
  }

  const std::vector<std::string> vxnav = {
      VX_BIN_DIR "/vxnav", "--input", csv_zip.string(), "--output", output.string(),
      "--preset",          "us"};
  const std::vector<std::string> nested = {
      VX_BIN_DIR "/vxnav", "--input", subscription.string(), "--output", output.string(),
      "--preset",          "us"};
  const std::vector<std::string> unzip = {"unzip", "-p", csv_zip.string()};
  std::printf(
      "vxnav beside unzip -p of a NASR CSV ZIP (%.1f MB of CSV, %.1f MB zipped), %d runs "
      "each, in turn\n",
      static_cast<double>(text_bytes) / 1e6,
      static_cast<double>(std::filesystem::file_size(csv_zip)) / 1e6, runs);
  int failures = 0;
  Sample warm;
  if (!Run(vxnav, warm) || !Run(unzip, warm) || !Run(nested, warm)) {
    std::printf("a command failed (is unzip installed?)\n");
    std::filesystem::remove_all(work);
    return 1;
  }
  std::vector<Sample> a, b, c;
  for (int i = 0; i < runs; ++i) {
    Sample sa, sb, sc;
    if (!Run(vxnav, sa) || !Run(unzip, sb) || !Run(nested, sc)) ++failures;
    a.push_back(sa);
    b.push_back(sb);
    c.push_back(sc);
  }
  Print("vxnav, CSV ZIP", a);
  Print("unzip -p, CSV ZIP", b);
  Print("vxnav, subscription", c);
  std::printf("  ratio vxnav/unzip (median of pairs): wall %.2f  cpu %.2f\n",
              Median(Ratios(a, b, &Sample::wall)), Median(Ratios(a, b, &Sample::cpu)));
  std::printf("  peak memory / text: %.2f\n",
              Median(vx::nav::bench::PeakColumn(a)) * 1024 / static_cast<double>(text_bytes));
  std::filesystem::remove_all(work);
  return failures == 0 ? 0 : 1;
}
