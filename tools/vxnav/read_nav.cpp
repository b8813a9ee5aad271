#include "read_nav.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "fields.h"
#include "geo.h"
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
  kName,
};

// A DME row at the VOR's place with the VOR's identifier makes it a VOR-DME.
constexpr double kSamePlaceNm = 1.0;

const std::string_view kVorTypeWords[] = {"VOR", "VOR-DME", "VORTAC", "VOR/DME"};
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
std::string PlaceOf(const std::vector<std::string_view>& fields,
                    const std::string_view (&type_words)[N]) {
  auto last = fields.size();
  if (last > kName + 1 && IsOneOf(fields[last - 1], type_words)) --last;
  return ScreenText(JoinFields({fields.begin(), fields.begin() + static_cast<long>(last)}, kName));
}

bool HasDmeRow(const std::multimap<std::string, Place>& dmes, const SourceVor& vor) {
  const auto [first, end] = dmes.equal_range(vor.ident_);
  return std::any_of(first, end, [&](const auto& entry) {
    return DistanceNm(vor.latitude_, vor.longitude_, entry.second.latitude_,
                      entry.second.longitude_) <= kSamePlaceNm;
  });
}

}  // namespace

bool ReadNav(const std::filesystem::path& path, SourceData& data, int& unreadable_rows,
             std::string& error, const ReadProgress& progress) {
  std::multimap<std::string, Place> dmes;
  const auto take = [&](const std::vector<std::string_view>& fields) {
    const auto code = ParseInt(fields[kCode]);
    if (!code) {
      ++unreadable_rows;
      return;
    }
    if (*code != kNdbRow && *code != kVorRow && *code != kDmeWithNavaidRow &&
        *code != kDmeAloneRow) {
      return;  // header rows and navaids vxnav does not import
    }
    if (fields.size() <= kName) {
      ++unreadable_rows;
      return;
    }
    const auto latitude = ParseDouble(fields[kLatitude]);
    const auto longitude = ParseDouble(fields[kLongitude]);
    const auto frequency = ParseInt(fields[kFrequency]);
    const auto range = ParseInt(fields[kRange]);
    if (!latitude || !longitude || !frequency || !range || std::abs(*latitude) > 90.0 ||
        std::abs(*longitude) > 180.0) {
      ++unreadable_rows;
      return;
    }
    const std::string ident = ScreenText(fields[kIdent]);
    const double west = -*longitude;
    if (*code == kDmeWithNavaidRow || *code == kDmeAloneRow) {
      dmes.emplace(ident, Place{*latitude, west});
    } else if (*code == kVorRow) {
      SourceVor vor;
      vor.ident_ = ident;
      vor.name_ = ScreenText(JoinFields(fields, kName));
      vor.place_ = PlaceOf(fields, kVorTypeWords);
      vor.latitude_ = *latitude;
      vor.longitude_ = west;
      vor.frequency_ = *frequency;
      vor.has_dme_ = IsOneOf(fields.back(), kDmeTypeWords);
      data.vors_.push_back(vor);
    } else {
      SourceNdb ndb;
      ndb.ident_ = ident;
      ndb.name_ = ScreenText(JoinFields(fields, kName));
      ndb.place_ = PlaceOf(fields, kNdbTypeWords);
      ndb.latitude_ = *latitude;
      ndb.longitude_ = west;
      ndb.frequency_ = *frequency;
      ndb.range_nm_ = *range;
      data.ndbs_.push_back(ndb);
    }
  };
  if (!ForEachDataRow(path, take, error, progress)) return false;

  for (auto& vor : data.vors_) {
    if (!vor.has_dme_) vor.has_dme_ = HasDmeRow(dmes, vor);
  }
  const auto vor_key = [](const SourceVor& v) {
    return std::tie(v.ident_, v.latitude_, v.longitude_, v.name_);
  };
  std::sort(data.vors_.begin(), data.vors_.end(),
            [&](const auto& a, const auto& b) { return vor_key(a) < vor_key(b); });
  const auto ndb_key = [](const SourceNdb& n) {
    return std::tie(n.ident_, n.latitude_, n.longitude_, n.name_);
  };
  std::sort(data.ndbs_.begin(), data.ndbs_.end(),
            [&](const auto& a, const auto& b) { return ndb_key(a) < ndb_key(b); });
  return true;
}

}  // namespace vx::nav
