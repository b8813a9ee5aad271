// The reader of vxnav's X-Plane text files: any bytes, as a plain file or
// (from the seeds) a gzip file of one or more members, damaged or not, end
// in rows or a refusal, and a row's fields lie within its line.
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_folder.h"
#include "text_lines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzing::EnterFuzzFolder();
  fuzzing::PutFile("fix.dat.gz", data, size);
  vx::nav::RowTally tally;
  std::string error;
  std::size_t bytes = 0;
  vx::nav::ForEachDataRow(
      "fix.dat.gz",
      [&](const std::vector<std::string_view>& fields) {
        for (const auto field : fields) {
          if (field.empty() || field.size() > vx::nav::kLongestLine) std::abort();
          bytes += field.size();
        }
        if (fields.size() > 3)
          tally.Unreadable();
        else
          tally.Used();
      },
      tally, error);
  return bytes == static_cast<std::size_t>(-1);
}
