#include "read_nasr.h"

#include <functional>
#include <vector>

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
              ReadStats& stats, std::string& error, Workers& workers) {
  const auto nasr = NasrInput::Open(input, error);
  if (!nasr) return false;
  const auto nav = Needed(*nasr, input, kNavFile, error);
  const auto fix = nav ? Needed(*nasr, input, kFixFile, error) : std::nullopt;
  const auto airports = fix ? Needed(*nasr, input, kAirportFile, error) : std::nullopt;
  const auto airways = airports ? Needed(*nasr, input, kAirwayFile, error) : std::nullopt;
  if (!airways) return false;
  const auto runways = nasr->File(kRunwayFile);
  const auto runway_ends = nasr->File(kRunwayEndFile);

  // The tables fill different lists, so they are read at once, each on a
  // thread of its own with its own handle on the archive.
  RowTally runway_rows;
  using TableReader = std::function<bool(SourceData&, NasrTableRead&, std::string&)>;
  struct Table {
    Table(const CsvFile& file, const char* name, std::string_view kind, const char* what,
          TableReader read)
        : file_(&file), name_(name), kind_(kind), what_(what), read_(std::move(read)) {}
    const CsvFile* file_;
    const char* name_;
    std::string_view kind_;
    const char* what_;
    TableReader read_;
    SourceData data_;
    NasrTableRead result_;
    std::string error_;
  };
  const auto reader = [](auto read, const CsvFile& file) -> TableReader {
    return [read, &file](SourceData& data, NasrTableRead& result, std::string& error) {
      return read(file, data, result, error);
    };
  };
  std::vector<Table> tables;
  tables.emplace_back(*nav, kNavFile, "nav", "VORs and NDBs", reader(ReadNasrNavaids, *nav));
  tables.emplace_back(*fix, kFixFile, "fix", "fixes", reader(ReadNasrFixes, *fix));
  tables.emplace_back(*airways, kAirwayFile, "awy", "airway points",
                      reader(ReadNasrAirways, *airways));
  tables.emplace_back(*airports, kAirportFile, "apt",
                      runways ? "airports, with APT_RWY and APT_RWY_END" : "airports",
                      [&](SourceData& data, NasrTableRead& result, std::string& error) {
                        return ReadNasrAirports(*airports, runways ? &*runways : nullptr,
                                                runway_ends ? &*runway_ends : nullptr, data, result,
                                                runway_rows, error, workers);
                      });
  std::vector<Workers::Task> reads;
  std::vector<char> read_well(tables.size(), 0);
  for (std::size_t i = 0; i < tables.size(); ++i) {
    Table& table = tables[i];
    progress << "vxnav: reading " << table.file_->name_ << " (NASR, " << table.what_ << ")\n";
    reads.push_back(workers.Start([&table, &well = read_well[i]] {
      well = table.read_(table.data_, table.result_, table.error_);
    }));
  }
  bool all_read = true;
  for (std::size_t i = 0; i < reads.size(); ++i) {
    Table& table = tables[i];
    reads[i].Wait();
    if (!read_well[i] && all_read) {
      error = table.error_;  // the first file's error, in the files' order
      all_read = false;
    }
    if (all_read &&
        !Record(*nasr, *table.file_, table.name_, table.kind_, table.result_, stats, error)) {
      all_read = false;
    }
  }
  if (!all_read) return false;
  SourceData read_data;
  read_data.vors_ = std::move(tables[0].data_.vors_);
  read_data.ndbs_ = std::move(tables[0].data_.ndbs_);
  read_data.fixes_ = std::move(tables[1].data_.fixes_);
  read_data.segments_ = std::move(tables[2].data_.segments_);
  read_data.segment_rows_ = tables[2].data_.segment_rows_;
  read_data.airports_ = std::move(tables[3].data_.airports_);
  PlaceAirwayEnds(read_data, stats.segments_without_ends_, stats.missing_ends_);
  progress << "vxnav: read " << read_data.vors_.size() << " VORs, " << read_data.ndbs_.size()
           << " NDBs, " << read_data.fixes_.size() << " fixes, " << read_data.segments_.size()
           << " Victor and Jet segments, " << read_data.airports_.size() << " airports\n";
  data = std::move(read_data);
  return true;
}

}  // namespace vx::nav
