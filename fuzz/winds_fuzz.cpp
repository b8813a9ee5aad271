// The winds aloft bulletin as "vxrt winds FILE" reads it, the forecast at a
// point from what it read, and the section of the block that keeps it.
#include <cstdlib>
#include <string_view>

#include "navlog/forecast_wind.h"
#include "winds/bulletin_read.h"
#include "winds/for_use.h"
#include "worksheet/route_io/winds_aloft.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  winds::ForecastRead read = winds::ReadForecast(text);
  std::vector<navlog::PlacedStation> stations;
  double lat = 30;
  for (const winds::StationForecast& s : read.forecast.stations) {
    if (s.levels.empty()) std::abort();  // a station is there only with a level
    stations.push_back({{lat, 120}, s});
    lat += 0.5;
  }
  for (int altitude : {0, 3000, 8500, 60000}) navlog::ForecastAt(stations, {31, 120}, altitude);
  for (const winds::BulletinHeader& b : read.forecast.bulletins)
    winds::InForUsePeriod(b, {15, 600, 31, 30});

  common::WorksheetState ws;
  ws.WorksheetOwn.assign(data, data + size);
  worksheet::StoredBulletinOf(ws);
  worksheet::StoreBulletin(ws, worksheet::StoredBulletin{"F.TXT", std::string(text)});
  std::optional<worksheet::StoredBulletin> back = worksheet::StoredBulletinOf(ws);
  if (!back || back->text != text) std::abort();
  return 0;
}
