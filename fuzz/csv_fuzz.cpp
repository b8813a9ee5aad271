// The CSV reader of vxnav (NASR and OurAirports files): any bytes, fed in
// chunks of sizes the input's first byte picks, end in rows or a refusal.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "csv_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t chunk = 1 + data[0] % 64;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const vx::nav::CsvFile file{"fuzz.csv",
                              [&](const vx::nav::ChunkTaker& take, std::string&) {
                                for (std::size_t at = 0; at < text.size(); at += chunk) {
                                  if (!take(text.substr(at, chunk))) break;
                                }
                                return true;
                              },
                              text.size()};
  static constexpr vx::nav::CsvColumn kColumns[] = {{"EFF_DATE"}, {"NAV_ID"}, {"NAME", false}};
  vx::nav::RowTally tally;
  std::string error;
  std::size_t bytes = 0;
  vx::nav::ForEachCsvRow(
      file, kColumns,
      [&](const vx::nav::CsvRow& row, std::string& refused) {
        bytes += row[0].size() + row[1].size() + row[2].size();
        if (row[1] == "STOP") {
          refused = "stopped";
          return false;
        }
        return true;
      },
      tally, error);
  return bytes == static_cast<std::size_t>(-1);
}
