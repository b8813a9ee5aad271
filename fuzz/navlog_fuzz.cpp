// The navigation log's readers on any bytes: the airway network of the four
// files (the input cut in four at lengths its first bytes give), the settings
// section and the worksheet's own area around it.
#include <string>
#include <string_view>

#include "airway_network/airway_network.h"
#include "navlog/navlog_settings.h"
#include "worksheet/rows/worksheet_own.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  airway_network::AirwayFiles files;
  std::string* parts[] = {&files.victor_index, &files.victor_data, &files.jet_index};
  size_t at = std::min<size_t>(3, size);
  for (size_t i = 0; i < 3; ++i) {
    size_t length = i < size ? std::min<size_t>(size - at, size_t{data[i]} * 16) : 0;
    *parts[i] = std::string(input.substr(at, length));
    at += length;
  }
  files.jet_data = std::string(input.substr(at));
  airway_network::AirwayNetwork network(files);
  for (int from : {1, 2, 3, 6001, 6002})
    for (int to : {1, 2, 3, 4, 6001, 6003}) {
      airway_network::LegAirway(network, from, to);
      network.Follow({airway_network::AirwayKind::kVictor, 1}, from, to);
    }

  std::vector<uint8_t> bytes(data, data + size);
  // Three points for the leg winds an older block keeps by number.
  std::vector<navlog::RoutePoint> route(3);
  route[0].name = "A", route[1].name = "B", route[2].name = "C";
  navlog::NavlogSettings read = navlog::DecodeNavlogSettings(bytes, route);
  // Whatever is read is what a save writes and reads back.
  if (navlog::DecodeNavlogSettings(navlog::EncodeNavlogSettings(read), route) != read)
    __builtin_trap();
  navlog::DecodeNavlogSettings(worksheet::OwnSection(bytes, "NAVL"), route);
  worksheet::PutOwnSection(bytes, "NAVL", {1, 2, 3});
  worksheet::PutWorksheetOwnMarks(bytes, {2, 3});
  if (worksheet::OwnSection(bytes, "NAVL") != std::vector<uint8_t>{1, 2, 3}) __builtin_trap();
  return 0;
}
