#include "common/machine_routines.h"
#include "planner/planner_context.h"

namespace planner {

namespace {

struct DiskPromptText {
  int row;
  const char* file;
  const char* insert;
};

constexpr DiskPromptText kDisk2{10, "vxwrnd.dat", "Insert Ventrolux disk #2 in the data drive."};
constexpr DiskPromptText kDisk3{12, "vxaws.exe", "Insert Ventrolux disk #3 in the data drive."};
constexpr int kPromptColumn = 20;
constexpr int kDiskToneFrequency = 4000;
constexpr int kDiskToneTicks = 1;

}  // namespace

bool PlannerContext::DiskPresent(const std::string& file) {
  std::string foundName(13, ' ');
  uint16_t attribute = 0;
  int result = 0;
  file_search_.SearchFile(ws_.DataPath + file + '\0', attribute, foundName, 1, result);
  return result < 1;
}

void PlannerContext::WaitForDiskKey() {
  std::string key = screen_.ReadKey();
  if (key == kAltQKey) ReturnToWorksheet(common::request::kAltQ);
}

void PlannerContext::PromptDisk2() {
  while (!DiskPresent(kDisk2.file)) {
    screen_.Clear();
    common::PlayTone(machine_, kDiskToneFrequency, kDiskToneTicks);
    screen_.PrintAt(kDisk2.row, kPromptColumn, kDisk2.insert);
    screen_.PrintAt(kDisk2.row + 1, kPromptColumn, "Press any key when ready.");
    WaitForDiskKey();
  }
}

void PlannerContext::PromptDisk3() {
  while (!DiskPresent(kDisk3.file)) {
    common::PlayTone(machine_, kDiskToneFrequency, kDiskToneTicks);
    screen_.Clear();
    screen_.PrintAt(kDisk3.row, kPromptColumn, kDisk3.insert);
    screen_.PrintAt(kDisk3.row + 1, kPromptColumn, "Press any key when ready.");
    WaitForDiskKey();
  }
  screen_.Clear();
}

}  // namespace planner
