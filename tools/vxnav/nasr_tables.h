#pragma once
// The tables of a NASR subscription that vxnav reads, each into the lists
// of the source data. Every table has EFF_DATE, the subscription's
// effective date, which gives the data's cycle.

#include <string>

#include "csv_rows.h"
#include "row_tally.h"
#include "source_data.h"
#include "workers.h"

namespace vx::nav {

struct NasrTableRead {
  RowTally rows_;
  std::string effective_date_;  // of its first row, "2026/08/06"
};

// NAV_BASE: VORs (VOR, VOR/DME, VORTAC), NDBs (NDB, NDB/DME); TACAN and
// DME stations only give a VOR at their place its DME.
bool ReadNasrNavaids(const CsvFile& file, SourceData& data, NasrTableRead& read,
                     std::string& error);
// FIX_BASE.
bool ReadNasrFixes(const CsvFile& file, SourceData& data, NasrTableRead& read, std::string& error);
// APT_BASE, with the runways of APT_RWY and their ends of APT_RWY_END
// where the input has them (nullptr when not).
bool ReadNasrAirports(const CsvFile& base, const CsvFile* runways, const CsvFile* ends,
                      SourceData& data, NasrTableRead& read, RowTally& runway_rows,
                      std::string& error, Workers& workers);
// AWY_SEG_ALT: the Victor and Jet airways, point after point.
bool ReadNasrAirways(const CsvFile& file, SourceData& data, NasrTableRead& read,
                     std::string& error);

// The first EFF_DATE of a table, kept as its rows are read.
inline void KeepEffectiveDate(std::string_view date, NasrTableRead& read) {
  if (read.effective_date_.empty()) read.effective_date_ = date;
}

}  // namespace vx::nav
