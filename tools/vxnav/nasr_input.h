#pragma once
// Where a NASR subscription's CSV files are: the subscription's ZIP as the
// FAA publishes it (its CSV_Data/ folder holds a ZIP of the CSV files), that
// inner ZIP, an unpacked CSV_Data/ folder, or a folder of the CSV files.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "csv_rows.h"
#include "zip_archive.h"

namespace vx::nav {

class NasrInput {
 public:
  // Whether the path looks like a NASR subscription at all (a ZIP, or a
  // folder with NASR's CSV files, a CSV_Data/ folder or a CSV ZIP), so
  // that vxnav knows which reader to use.
  static bool LooksLikeNasr(const std::filesystem::path& input);
  // Nothing, with the cause in error, when no subscription is found there.
  static std::unique_ptr<NasrInput> Open(const std::filesystem::path& input, std::string& error);

  // "NAV_BASE.csv" as a file to read; nothing when the input has none.
  std::optional<CsvFile> File(const std::string& name) const;
  // Where the file lies within the input, for the report: "CSV_Data/x.zip/NAV_BASE.csv".
  std::string RelativeOf(const std::string& name) const;

 private:
  NasrInput() = default;
  bool FindIn(std::unique_ptr<ZipArchive> archive, const std::string& shown,
              const std::string& relative, int depth, std::string& error);

  std::filesystem::path folder_;  // the CSV files' folder, when not in a ZIP
  std::unique_ptr<ZipArchive> archive_;
  std::string shown_;          // the archive in messages
  std::string relative_;       // the archive within the input, "" for the input itself
  std::string member_folder_;  // where in the archive the CSV files lie
};

}  // namespace vx::nav
