// Peak memory and time of vxnav on inputs far larger than its own data:
//   - an X-Plane 12 installation whose apt.dat holds several hundred
//     megabytes (every airport of the small test data repeated, each with
//     the taxiway, ground and metadata rows a present-day apt.dat has);
//   - a compressed bomb: a fix.dat.gz of a few megabytes that inflates to
//     3 GB of one line without an end;
//   - compressed bombs of 3 GB of rows that are not fix rows, and of fix
//     rows, more than any data holds.
// Prints each input's size, vxnav's exit status, wall time and peak memory.
//
//   huge_input_bench [MEGABYTES_OF_APT]   (default 400)
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kMegabyte = 1000 * 1000;
constexpr std::uint64_t kBombBytes = 3000 * kMegabyte;
constexpr int kDefaultAptMegabytes = 400;

struct Outcome {
  int exit_status = -1;
  double wall = 0;
  long peak_kib = 0;
};

Outcome Run(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Outcome outcome;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) return outcome;
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  outcome.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.peak_kib = usage.ru_maxrss;
  outcome.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// The rows after the header of the small apt.dat, each airport given the
// rows of a busy present-day one, repeated to the size asked for.
void WriteHugeApt(const fs::path& path, std::uint64_t bytes) {
  std::ofstream out(path, std::ios::binary);
  out << "I\n1200 Version - data cycle 2510, build 20251005, metadata AptXP1200.\n\n";
  std::string ground;
  for (int i = 0; i < 200; ++i) {
    ground += "111  42.10" + std::to_string(1000 + i) + " -075.08" + std::to_string(1000 + i) +
              "\n112  42.10" + std::to_string(2000 + i) + " -075.08" + std::to_string(2000 + i) +
              " 42.1 -75.0 1 101 102\n";
  }
  ground += "1300  42.10 -075.08 90.0 gate jets|turboprops Gate 1\n1302 city Albany\n";
  std::uint64_t written = 0;
  for (int n = 0; written < bytes; ++n) {
    const std::string airport =
        "1    500 0 0 K" + std::to_string(n % 1000000) + " Airport " + std::to_string(n) +
        "\n1302 datum_lat 42.10000000\n1302 datum_lon -075.07500000\n"
        "100   30.00   1   0 0.25 0 0 0 09   42.10000000 -075.10000000    0.00    0.00 1  0 0 0 "
        "27   42.10000000 -075.05000000    0.00    0.00 1  0 0 0\n" +
        ground;
    out << airport;
    written += airport.size();
  }
  out << "99\n";
}

void WriteBomb(const fs::path& path, const std::string& opening, const std::string& unit) {
  gzFile file = gzopen(path.c_str(), "wb9");
  gzwrite(file, opening.data(), static_cast<unsigned>(opening.size()));
  std::string block;
  while (block.size() < (1 << 20)) block += unit;
  for (std::uint64_t written = 0; written < kBombBytes; written += block.size()) {
    gzwrite(file, block.data(), static_cast<unsigned>(block.size()));
  }
  gzclose(file);
}

void Report(const char* what, const fs::path& input, std::uint64_t text_bytes) {
  const fs::path output =
      fs::temp_directory_path() / ("vxnav-huge-out-" + std::to_string(getpid()));
  const Outcome outcome = Run({VX_BIN_DIR "/vxnav", "--input", input.string(), "--output",
                               output.string(), "--preset", "us"});
  std::printf("%s\n  text %.0f MB, exit %d, wall %.2f s, peak %.1f MB\n", what,
              static_cast<double>(text_bytes) / kMegabyte, outcome.exit_status, outcome.wall,
              static_cast<double>(outcome.peak_kib) * 1024 / kMegabyte);
  fs::remove_all(output);
}

}  // namespace

int main(int argc, char** argv) {
  const int apt_megabytes = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultAptMegabytes;
  const fs::path small = VX_SMALL_XP12_DIR;
  const fs::path root = fs::temp_directory_path() / ("vxnav-huge-" + std::to_string(getpid()));

  // An X-Plane 12 installation with a huge apt.dat.
  const fs::path installation = root / "X-Plane 12";
  fs::create_directories(installation / "Resources/default data");
  for (const char* kind : {"nav", "fix", "awy"}) {
    fs::copy_file(
        small / (std::string(kind) + ".dat"),
        installation / "Resources/default data" / ("earth_" + std::string(kind) + ".dat"));
  }
  const fs::path apt_folder = installation / "Global Scenery/Global Airports/Earth nav data";
  fs::create_directories(apt_folder);
  WriteHugeApt(apt_folder / "apt.dat", static_cast<std::uint64_t>(apt_megabytes) * kMegabyte);
  Report("X-Plane 12 installation, huge apt.dat (exit 0 expected)", installation,
         fs::file_size(apt_folder / "apt.dat"));

  // Flat folders whose fix.dat.gz is a bomb.
  const fs::path flat = root / "bomb";
  fs::create_directories(flat);
  for (const char* name : {"nav.dat", "awy.dat", "apt.dat"})
    fs::copy_file(small / name, flat / name);
  const std::string opening = "I\n1200 Version - data cycle 2510\n";
  WriteBomb(flat / "fix.dat.gz", opening, std::string(1024, 'x'));
  Report("fix.dat.gz: 3 GB of one line without an end (refused: exit 1)", flat, kBombBytes);
  fs::remove(flat / "fix.dat.gz");
  WriteBomb(flat / "fix.dat.gz", opening, "these are not fix rows at all\n");
  Report("fix.dat.gz: 3 GB of rows that are not fix rows (refused: exit 1)", flat, kBombBytes);
  fs::remove(flat / "fix.dat.gz");
  WriteBomb(flat / "fix.dat.gz", opening, " 42.000000 -074.700000 FIXAA ENRT K6 4530263\n");
  Report("fix.dat.gz: 3 GB of fix rows, 68 million of them (refused: exit 1)", flat, kBombBytes);

  fs::remove_all(root);
  return 0;
}
