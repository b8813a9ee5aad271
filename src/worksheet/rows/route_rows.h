#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/worksheet_state.h"
#include "worksheet/library/library_details.h"
#include "worksheet/rows/worksheet_own.h"

namespace worksheet {

// The row columns the modules read.
namespace column {
constexpr int kName = 1;
constexpr int kLatitude = 2;
constexpr int kLongitude = 3;
constexpr int kCity = 5;
constexpr int kState = 8;
}  // namespace column

// One worksheet row: its library number and its texts.
struct RowContent {
  float navaid = 0;
  std::array<std::string, common::WorksheetState::kRouteColumns + 1> text;
  bool operator==(const RowContent&) const = default;
};

// The row of library number n (1..5000), or of airway intersection n - 6000
// (6001..9999, kept as that number so a LORAN route set can bring it back);
// nullopt when there is no such entry.
// The name a row of library number n (1..5000) shows; empty when there is
// no such entry. PointRow's name, without the rest of the row.
std::string RowName(const common::WorksheetState& ws, const LibraryDetailsTable& details, int n);

std::optional<RowContent> PointRow(const common::WorksheetState& ws,
                                   const LibraryDetailsTable& details, int n);

// The pilot's route in the block's rows, with the departure and destination
// marks of the worksheet's own data. Marks follow their rows through edits;
// every change is in the block at once (the own area written anew).
class RouteRows {
 public:
  static constexpr int kMaxRows = 99;

  // Takes the marks from the block's own area (none when it is not ours).
  explicit RouteRows(common::WorksheetState& ws);
  // After the block was replaced as a whole (read back from its file).
  void Reload();

  int Count() const { return ws_.RouteCount; }
  RowContent Row(int r) const;
  // Puts content in front of row at (Count() + 1 appends); false when full.
  bool Insert(int at, const RowContent& content);
  void Delete(int r);
  // Swaps row r with row r + delta (-1 or 1); false at either end.
  bool Move(int r, int delta);
  void Clear();

  // 0 when there are no rows.
  int Departure() const;
  int Destination() const;
  void MarkDeparture(int r);
  void MarkDestination(int r);
  void ResetMarks();

  // Puts points in place of the rows strictly between departure and
  // destination; returns how many of them fitted.
  int ReplaceBetween(const std::vector<RowContent>& points);

  // The position of a row: from the library when it is a library entry or an
  // intersection, else from its texts (0, 0 when they hold none).
  common::WorksheetState::Position Position(int r) const;

  // RouteCount cut into 0..99, rows after it emptied, marks beyond it dropped.
  void Normalise();

  // The rows and marks as they stand, to put back later (undo).
  struct Snapshot {
    std::vector<RowContent> rows;
    WorksheetOwnData marks;
    bool operator==(const Snapshot&) const = default;
  };
  Snapshot Take() const;
  void Restore(const Snapshot& snapshot);

 private:
  void Put(int r, const RowContent& content);
  int& Mark(bool departure) { return departure ? own_.departure_mark : own_.destination_mark; }
  void StoreMarks();

  common::WorksheetState& ws_;
  WorksheetOwnData own_;
};

}  // namespace worksheet
