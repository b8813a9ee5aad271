// The data-cycle file beside the bundled library, as a pilot meets it: the
// cycle on the worksheet's title row and from vxrt show, and a library whose
// files were replaced by halves refused before any planning.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

using testing_support::RunProgram;
using testing_support::TempDir;

// A copy of the bundled library as drive D:, with the VOR and user files
// in the working folder as run.sh puts them.
void UseLibraryCopy(const TempDir& dir) {
  const std::filesystem::path data = VX_DATA_DIR;
  const auto copy = dir.path() / "data";
  std::filesystem::create_directories(copy);
  for (const auto& entry : std::filesystem::directory_iterator(data)) {
    if (entry.is_regular_file())
      std::filesystem::copy_file(entry.path(), copy / entry.path().filename());
  }
  dir.Write("vx.ini", "[drives]\nD = " + copy.string() + "\n");
  for (const char* file : {"vxvrnd.dat", "vxurnd.dat"})
    std::filesystem::copy_file(data / file, dir.path() / file);
}

TEST(LibraryCycle, ShowPrintsTheCycleAndAMixedLibraryIsRefused) {
  TempDir dir;
  UseLibraryCopy(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  auto shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_EQ(shown.exit_code, 0);
  EXPECT_NE(shown.out.find("vxrt: data 2013.10 out of date\n"), std::string::npos) << shown.out;

  // New Victor airways beside the old index, as a kill during a rename leaves them.
  std::ofstream(dir.path() / "data" / "vxva.dat", std::ios::app) << "more";
  const std::string mixed = "the library in D:\\ is incomplete or mixed: run vxnav again";
  auto planned = RunProgram("vxrt", {"plan"}, dir.Str());
  EXPECT_EQ(planned.exit_code, 1);
  EXPECT_NE(planned.out.find(mixed), std::string::npos) << planned.out;
  shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_NE(shown.out.find(mixed), std::string::npos) << shown.out;

  // Without the file the cycle is unknown, and nothing is checked.
  std::filesystem::remove(dir.path() / "data" / "vxcycle.txt");
  shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_NE(shown.out.find("vxrt: data cycle unknown\n"), std::string::npos) << shown.out;
  EXPECT_EQ(RunProgram("vxrt", {"plan"}, dir.Str()).exit_code, 0);
}

}  // namespace

namespace {

// Missing files are named first, each of them, and then what the cycle
// check says; without the cycle file they are named all the same.
TEST(LibraryCycle, MissingFilesAreNamedBeforeTheCyclesComplaint) {
  TempDir dir;
  UseLibraryCopy(dir);
  ASSERT_EQ(RunProgram("vxrt", {"route", "KSEA", "KSFO"}, dir.Str()).exit_code, 0);
  std::filesystem::remove(dir.path() / "data" / "vxvnrnd.dat");
  std::filesystem::remove(dir.path() / "data" / "vxva.dat");
  auto shown = RunProgram("vxrt", {"show"}, dir.Str());
  size_t names = shown.out.find("vxrt: library files missing: vxvnrnd.dat (");
  size_t airways = shown.out.find(", D:vxva.dat (");
  size_t mixed = shown.out.find("is incomplete or mixed");
  EXPECT_NE(names, std::string::npos) << shown.out;
  EXPECT_NE(airways, std::string::npos) << shown.out;
  EXPECT_LT(airways, mixed) << shown.out;

  std::filesystem::remove(dir.path() / "data" / "vxcycle.txt");
  shown = RunProgram("vxrt", {"show"}, dir.Str());
  EXPECT_NE(shown.out.find("vxrt: library files missing: vxvnrnd.dat ("), std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find(", D:vxva.dat ("), std::string::npos) << shown.out;
}

}  // namespace
