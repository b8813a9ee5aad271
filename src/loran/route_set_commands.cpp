#include "common/basic_format.h"
#include "common/chain.h"
#include "common/text.h"
#include "loran/basic_value.h"
#include "loran/edit_field.h"
#include "loran/loran_run.h"
#include "loran/route_set_record.h"

namespace loran {

namespace {

constexpr int kListFirstRow = 3;
constexpr int kListRows = 20;
constexpr int kRightHalfNumberColumn = 40;
constexpr int kRightHalfNameColumn = 44;
constexpr int kLeftNameColumn = 4;
constexpr int kPromptRow = 24;
constexpr int kSavePromptColumn = 10;
constexpr int kOtherPromptColumn = 19;
constexpr int kPromptClearWidth = 75;
constexpr int kMomentRow = 12;
constexpr int kMomentColumn = 30;
// A set needs a name of two characters at least.
constexpr size_t kShortestName = 2;

std::string FileProblem(std::string_view action) {
  return "Cannot " + std::string(action) + " " + std::string(RouteSetFile::kFileName) + ".";
}

}  // namespace

void LoranRun::ShowSavedSets() {
  screen_.Clear();
  screen_.DrawLoranBar(1, "Current List of Saved LORAN Route Sets");
  screen_.DrawLoranBar(25, "Make Entry");
  for (int n = 1; n <= kListRows; ++n) {
    int row = n + kListFirstRow - 1;
    screen_.TextColours();
    screen_.PrintAt(row, 1, common::UsingWhole(n, 2));
    screen_.ValueColours();
    screen_.PrintAt(row, kLeftNameColumn, state_.RouteSetNames[static_cast<size_t>(n)]);
    screen_.TextColours();
    screen_.PrintAt(row, kRightHalfNumberColumn, common::UsingWhole(n + kListRows, 2));
    screen_.ValueColours();
    screen_.PrintAt(row, kRightHalfNameColumn,
                    state_.RouteSetNames[static_cast<size_t>(n + kListRows)]);
  }
  screen_.TextColours();
}

std::optional<int> LoranRun::ReadSetPosition(int column, std::string_view prompt) {
  ShowSavedSets();
  screen_.PrintAt(kPromptRow, column, prompt);
  screen_.ValueColours();
  std::string entry = EditField(machine_, FieldKind::kWholeNumber, kRouteSetCount);
  if (entry == kEscapeEntry) return std::nullopt;
  return static_cast<int>(BasicValue(entry));
}

bool LoranRun::PositionInUse(int position) const {
  return state_.RouteSetNames[static_cast<size_t>(position)].size() >= kShortestName;
}

void LoranRun::ShowOneMoment() {
  screen_.Clear();
  screen_.PrintAt(kMomentRow, kMomentColumn, "One Moment Please");
}

void LoranRun::SaveRouteSet() {
  std::optional<int> position =
      ReadSetPosition(kSavePromptColumn, "Save LORAN Route Set in position number: ");
  if (!position) return DrawWholeScreen();
  int p = *position;
  if (p < 1 || p > kRouteSetCount) {
    screen_.Beep();
    return DrawWholeScreen();
  }
  const std::string old_name = state_.RouteSetNames[static_cast<size_t>(p)];
  if (!common::Trimmed(old_name).empty()) {
    screen_.DrawLoranBar(25, "NOTE: This will overwrite a current Route Set");
    screen_.Beep();
    screen_.Pause(LoranScreen::kTwoSeconds);
  }
  screen_.DrawLoranBar(25, "Make Entry");
  screen_.TextColours();
  screen_.PrintAt(kPromptRow, 1, std::string(kPromptClearWidth, ' '));
  screen_.PrintAt(kPromptRow, kSavePromptColumn, "LORAN Route Set name to be: ");
  screen_.ValueColours();
  std::string entry = EditField(machine_, FieldKind::kText, kRouteSetNameLength);
  if (entry == kEscapeEntry) {
    screen_.Beep();
    return DrawWholeScreen();
  }
  std::string name = common::Trimmed(entry);
  if (name.empty() && old_name.size() > 1) name = old_name;
  if (name.size() < kShortestName) {
    screen_.Beep();
    return DrawWholeScreen();
  }
  ShowOneMoment();
  name = name.substr(0, kRouteSetNameLength);
  int first_unused = ws_.RouteCount < 0 ? 1 : ws_.RouteCount + 1;
  for (int i = first_unused; i <= common::WorksheetState::kRouteRows; ++i)
    ws_.RouteNavaid[static_cast<size_t>(i)] = 0;
  // The set counts as saved only once its record is on the disk.
  if (route_set_file_.WriteRecord(p,
                                  BuildRouteSetRecord(ws_.RouteNavaid, state_.RouteTable, name))) {
    state_.SetModified = false;
    state_.RouteSetNames[static_cast<size_t>(p)] = name;
  } else {
    message_box_.ShowProblem(FileProblem("write"), "The route set was not saved.");
  }
  DrawWholeScreen();
}

// Recall and Delete take only a position that holds a set; any other
// number beeps.
std::optional<int> LoranRun::ReadUsedSetPosition(std::string_view prompt) {
  std::optional<int> position = ReadSetPosition(kOtherPromptColumn, prompt);
  if (!position) return std::nullopt;
  if (*position < 1 || *position > kRouteSetCount || !PositionInUse(*position)) {
    screen_.Beep();
    return std::nullopt;
  }
  return position;
}

void LoranRun::RecallRouteSet() {
  std::optional<int> position = ReadUsedSetPosition("Recall LORAN Route Set in position number: ");
  if (!position) return DrawWholeScreen();
  int p = *position;
  ShowOneMoment();
  ws_.RouteCount = 0;
  for (int i = 1; i <= common::WorksheetState::kRouteRows; ++i)
    ws_.RouteNavaid[static_cast<size_t>(i)] = 0;
  ws_.WsParam[common::param::kRequest] = common::request::kRecallLoranSet;
  ws_.WsParam[common::param::kLoranSetPosition] = static_cast<float>(p);
  ChainToWorksheet();
}

void LoranRun::DeleteRouteSet() {
  std::optional<int> position = ReadUsedSetPosition("Delete LORAN Route Set in position number: ");
  if (!position) return DrawWholeScreen();
  int p = *position;
  ShowOneMoment();
  if (route_set_file_.WriteRecord(p, DeletedRouteSetRecord()))
    state_.RouteSetNames[static_cast<size_t>(p)].clear();
  else
    message_box_.ShowProblem(FileProblem("write"), "The route set was not deleted.");
  DrawWholeScreen();
}

}  // namespace loran
