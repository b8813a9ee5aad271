#include "read_nasr.h"

#include "csv_fields.h"
#include "nasr_input.h"
#include "nasr_tables.h"
#include "place_airway_ends.h"

namespace vx::nav {
namespace {

constexpr char kNavFile[] = "NAV_BASE.csv";
constexpr char kFixFile[] = "FIX_BASE.csv";
constexpr char kAirportFile[] = "APT_BASE.csv";
constexpr char kRunwayFile[] = "APT_RWY.csv";
constexpr char kRunwayEndFile[] = "APT_RWY_END.csv";
constexpr char kAirwayFile[] = "AWY_SEG_ALT.csv";

std::optional<CsvFile> Needed(const NasrInput& nasr, const std::filesystem::path& input,
                              const std::string& name, std::string& error) {
  auto file = nasr.File(name);
  if (!file) {
    error = input.string() + ": the NASR subscription has no " + name +
            " (vxnav reads NAV_BASE, FIX_BASE, APT_BASE and AWY_SEG_ALT)";
  }
  return file;
}

// The table's cycle from its effective date; false when it has none.
bool Record(const NasrInput& nasr, const CsvFile& file, const std::string& name,
            std::string_view kind, const NasrTableRead& read, ReadStats& stats,
            std::string& error) {
  InputFile input_file;
  input_file.kind_ = kind;
  input_file.relative_ = nasr.RelativeOf(name);
  input_file.rows_ = read.rows_;
  if (read.rows_.used_ == 0) {
    error = file.name_ + ": no rows below its header; likely cause: the file is cut short";
    return false;
  }
  const auto cycle = CycleOfEffectiveDate(read.effective_date_);
  if (!cycle) {
    error = file.name_ + ": EFF_DATE \"" + read.effective_date_ +
            "\" is no date (YYYY/MM/DD); likely cause: not a NASR file";
    return false;
  }
  input_file.cycle_ = *cycle;
  stats.files_.push_back(std::move(input_file));
  return true;
}

}  // namespace

bool ReadNasr(const std::filesystem::path& input, std::ostream& progress, SourceData& data,
              ReadStats& stats, std::string& error) {
  const auto nasr = NasrInput::Open(input, error);
  if (!nasr) return false;
  const auto nav = Needed(*nasr, input, kNavFile, error);
  const auto fix = nav ? Needed(*nasr, input, kFixFile, error) : std::nullopt;
  const auto airports = fix ? Needed(*nasr, input, kAirportFile, error) : std::nullopt;
  const auto airways = airports ? Needed(*nasr, input, kAirwayFile, error) : std::nullopt;
  if (!airways) return false;
  const auto runways = nasr->File(kRunwayFile);
  const auto runway_ends = nasr->File(kRunwayEndFile);

  SourceData read_data;
  const auto reading = [&](const CsvFile& file, const char* what) {
    progress << "vxnav: reading " << file.name_ << " (NASR, " << what << ")\n";
  };
  NasrTableRead nav_read;
  reading(*nav, "VORs and NDBs");
  if (!ReadNasrNavaids(*nav, read_data, nav_read, error) ||
      !Record(*nasr, *nav, kNavFile, "nav", nav_read, stats, error)) {
    return false;
  }
  NasrTableRead fix_read;
  reading(*fix, "fixes");
  if (!ReadNasrFixes(*fix, read_data, fix_read, error) ||
      !Record(*nasr, *fix, kFixFile, "fix", fix_read, stats, error)) {
    return false;
  }
  NasrTableRead airway_read;
  reading(*airways, "airway points");
  if (!ReadNasrAirways(*airways, read_data, airway_read, error) ||
      !Record(*nasr, *airways, kAirwayFile, "awy", airway_read, stats, error)) {
    return false;
  }
  NasrTableRead airport_read;
  RowTally runway_rows;
  reading(*airports, runways ? "airports, with APT_RWY and APT_RWY_END" : "airports");
  if (!ReadNasrAirports(*airports, runways ? &*runways : nullptr,
                        runway_ends ? &*runway_ends : nullptr, read_data, airport_read,
                        runway_rows, error) ||
      !Record(*nasr, *airports, kAirportFile, "apt", airport_read, stats, error)) {
    return false;
  }
  PlaceAirwayEnds(read_data, stats.segments_without_ends_, stats.missing_ends_);
  progress << "vxnav: read " << read_data.vors_.size() << " VORs, " << read_data.ndbs_.size()
           << " NDBs, " << read_data.fixes_.size() << " fixes, " << read_data.segments_.size()
           << " Victor and Jet segments, " << read_data.airports_.size() << " airports\n";
  data = std::move(read_data);
  return true;
}

}  // namespace vx::nav
