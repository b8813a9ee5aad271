#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/worksheet_state.h"
#include "navlog/navlog.h"
#include "winds/bulletin_read.h"
#include "worksheet/library/library_details.h"

namespace worksheet {

// The winds aloft bulletin kept with the route: its text as read, and the
// name of the file it came from, in a section of the block's own area, so
// that it goes wherever the block goes and is saved with the route.
struct StoredBulletin {
  std::string file_name;
  std::string text;
};

// A bulletin file is a few tens of kilobytes; anything much larger is not one.
inline constexpr uint64_t kLargestBulletinFile = 1 << 20;

std::optional<StoredBulletin> StoredBulletinOf(const common::WorksheetState& ws);
// None: back to the route's wind.
void StoreBulletin(common::WorksheetState& ws, const std::optional<StoredBulletin>& bulletin);

// The stations the library places: a VOR of the identifier first, then the
// airport K + identifier; the others in not_placed, each once.
struct PlacedForecast {
  navlog::LogForecast log;
  std::vector<std::string> not_placed;
};
PlacedForecast PlaceStations(const common::WorksheetState& ws, const LibraryDetailsTable& details,
                             const winds::Forecast& forecast);

// The forecast the log takes its winds from; none without a bulletin kept.
std::optional<navlog::LogForecast> LogForecastOf(const common::WorksheetState& ws,
                                                 const LibraryDetailsTable& details);

// What reading a bulletin came to: refused (the block as it was) or kept,
// with a message and the notes: the lines left out, the stations not placed.
struct BulletinTaken {
  bool ok = false;
  std::string message;
  std::vector<std::string> notes;
  size_t lines_left_out = 0, stations_placed = 0, stations_not_placed = 0;
};
BulletinTaken TakeBulletin(common::WorksheetState& ws, const LibraryDetailsTable& details,
                           const std::string& file_name, std::string_view text);
std::string TooLargeBulletinMessage(const std::string& file_name, uint64_t size);

// The bulletin in use, a line a bulletin (issued, product, DATA BASED ON,
// VALID ... FOR USE ..., levels) and the stations; one line when none.
std::vector<std::string> BulletinSummary(const common::WorksheetState& ws,
                                         const LibraryDetailsTable& details);

}  // namespace worksheet
