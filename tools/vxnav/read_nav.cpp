#include "read_nav.h"
#include "sort_navaids.h"

#include <algorithm>
#include <map>

#include "fields.h"
#include "geo.h"
#include "input_limits.h"
#include "text_lines.h"

namespace vx::nav {
namespace {

constexpr int kNdbRow = 2;
constexpr int kVorRow = 3;
constexpr int kDmeWithNavaidRow = 12;
constexpr int kDmeAloneRow = 13;

enum NavField : std::size_t {
  kCode,
  kLatitude,
  kLongitude,
  kElevation,
  kFrequency,
  kRange,
  kVariation,
  kIdent,
  kName810,  // in 810 the name follows the identifier
};
// Versions 1100, 1150 and 1200: the terminal area ("ENRT" or an airport)
// and the ICAO region come first.
constexpr std::size_t kRegion1100 = 9;
constexpr std::size_t kName1100 = 10;
constexpr int kFirstVersionWithRegions = 1100;
constexpr std::string_view kEnroute = "ENRT";

// Fewer text bytes than a navaid row has (they run to 60 and more).
constexpr std::uintmax_t kRowBytesAtLeast = 40;

// A DME row at the VOR's place with the VOR's identifier makes it a VOR-DME.
constexpr double kSamePlaceNm = 1.0;

const std::string_view kVorTypeWords[] = {"VOR", "VOR-DME", "VORTAC", "VOR/DME"};
// A row 3 of this kind is a military TACAN without a VOR: a civil VOR
// receiver cannot use it, so it is no VOR of the library.
constexpr std::string_view kTacanWord = "TACAN";
const std::string_view kDmeTypeWords[] = {"VOR-DME", "VORTAC", "VOR/DME"};
const std::string_view kNdbTypeWords[] = {"NDB", "NDB-DME", "NDB/DME", "LOM", "LMM"};

struct Place {
  double latitude_;
  double longitude_;
};

template <std::size_t N>
bool IsOneOf(std::string_view word, const std::string_view (&words)[N]) {
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// The name without its trailing type word: "ALBANY VORTAC" -> "ALBANY".
template <std::size_t N>
std::string PlaceOf(const std::vector<std::string_view>& fields, std::size_t name,
                    const std::string_view (&type_words)[N]) {
  auto last = fields.size();
  if (last > name + 1 && IsOneOf(fields[last - 1], type_words)) --last;
  return ScreenJoined(fields, name, last);
}

bool HasDmeRow(const std::multimap<std::string, Place>& dmes, const SourceVor& vor) {
  const auto [first, end] = dmes.equal_range(vor.ident_);
  return std::any_of(first, end, [&](const auto& entry) {
    return DistanceNm(vor.latitude_, vor.longitude_, entry.second.latitude_,
                      entry.second.longitude_) <= kSamePlaceNm;
  });
}

}  // namespace

bool ReadNav(const std::filesystem::path& path, int version, SourceData& data, RowTally& tally,
             std::string& error, Workers& workers, const ReadProgress& progress) {
  const bool has_regions = version >= kFirstVersionWithRegions;
  const std::size_t name_field = has_regions ? kName1100 : kName810;
  std::multimap<std::string, Place> dmes;
  std::size_t kept = 0;
  const auto take = [&](const std::vector<std::string_view>& fields) {
    const auto code = ParseInt(fields[kCode]);
    if (!code) {
      tally.Unreadable();
      return;
    }
    if (*code != kNdbRow && *code != kVorRow && *code != kDmeWithNavaidRow &&
        *code != kDmeAloneRow) {
      return;  // navaids vxnav does not import
    }
    // A row of 1100 or later under an 810 version row would read its
    // terminal area as the name ("ENRT K1 SEATTLE VORTAC"): not readable.
    if (fields.size() <= name_field || (!has_regions && fields[kName810] == kEnroute)) {
      tally.Unreadable();
      return;
    }
    const auto latitude = ParseDouble(fields[kLatitude]);
    const auto longitude = ParseDouble(fields[kLongitude]);
    const auto frequency = ParseInt(fields[kFrequency]);
    const auto range = ParseInt(fields[kRange]);
    if (!latitude || !longitude || !frequency || !range || std::abs(*latitude) > 90.0 ||
        std::abs(*longitude) > 180.0) {
      tally.Unreadable();
      return;
    }
    if (*code == kVorRow && fields.size() > name_field + 1 && fields.back() == kTacanWord) {
      return;  // a TACAN, left out as the 2013 data's DME rows of TACANs are
    }
    if (++kept > kMostNavaids) {
      error = path.string() + ": " + TooManyError("navaids", kMostNavaids);
      tally.stop_ = true;
      return;
    }
    tally.Used();
    const std::string ident = ScreenText(fields[kIdent]);
    const std::string region = has_regions ? ScreenText(fields[kRegion1100]) : std::string();
    const double west = -*longitude;
    if (*code == kDmeWithNavaidRow || *code == kDmeAloneRow) {
      dmes.emplace(ident, Place{*latitude, west});
    } else if (*code == kVorRow) {
      SourceVor vor;
      vor.ident_ = ident;
      vor.place_ = PlaceOf(fields, name_field, kVorTypeWords);
      vor.name_ = vor.place_;
      vor.latitude_ = *latitude;
      vor.longitude_ = west;
      vor.frequency_ = *frequency;
      vor.has_dme_ = IsOneOf(fields.back(), kDmeTypeWords);
      vor.region_ = region;
      data.vors_.push_back(std::move(vor));
    } else {
      SourceNdb ndb;
      ndb.ident_ = ident;
      ndb.place_ = PlaceOf(fields, name_field, kNdbTypeWords);
      ndb.name_ = ndb.place_;
      ndb.latitude_ = *latitude;
      ndb.longitude_ = west;
      ndb.frequency_ = *frequency;
      ndb.range_nm_ = *range;
      ndb.region_ = region;
      data.ndbs_.push_back(std::move(ndb));
    }
  };
  // Room for a navaid in every row of either list, so that neither is moved
  // as it grows; room not used is never touched.
  const auto room = static_cast<std::size_t>(
      std::min<std::uintmax_t>(TextSize(path) / kRowBytesAtLeast, kMostNavaids));
  data.vors_.reserve(room);
  data.ndbs_.reserve(room);
  if (!ForEachDataRow(path, take, tally, error, progress, &workers) || tally.stop_) return false;

  for (auto& vor : data.vors_) {
    if (!vor.has_dme_) vor.has_dme_ = HasDmeRow(dmes, vor);
  }
  SortNavaids(data.vors_, data.ndbs_);
  return true;
}

}  // namespace vx::nav
