#include "library_records.h"

#include <cstdio>

namespace vx::nav {
namespace {

constexpr std::size_t kAirportNameWidth = 8;
constexpr std::size_t kTaggedNameWidth = 10;
constexpr std::size_t kIdent3Width = 3;
constexpr int kHundredths = 100;
constexpr std::string_view kVorTag = "/V";
constexpr std::string_view kNdbTag = "/N";
constexpr std::string_view kOtherTag = "/O";

std::string Padded(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

// A navaid's city where the source names one, else the place in its name.
template <typename Navaid>
std::string CityOf(const Navaid& navaid) {
  return navaid.city_.empty() ? navaid.place_ : navaid.city_;
}

library::WaypointRecord AirportRecord(const SourceAirport& airport) {
  library::WaypointRecord record;
  record.kind_ = library::WaypointKind::kAirport;
  record.ident_ = AirportIdent3(airport.ident_);
  record.name_ = AirportWaypointName(airport.name_, record.ident_);
  record.full_ident_ = airport.ident_;
  record.long_name_ = airport.name_;
  record.city_ = airport.city_;
  record.state_ = airport.state_;
  record.latitude_ = static_cast<float>(airport.latitude_);
  record.longitude_ = static_cast<float>(airport.longitude_);
  return record;
}

library::WaypointRecord NdbRecord(const SourceNdb& ndb) {
  library::WaypointRecord record;
  record.kind_ = library::WaypointKind::kNdb;
  record.name_ = TaggedWaypointName(ndb.place_, std::string(kNdbTag));
  record.ident_ = ndb.ident_;
  record.full_ident_ = ndb.ident_;
  record.frequency_ = std::to_string(ndb.frequency_);
  record.long_name_ = ndb.name_;
  record.city_ = CityOf(ndb);
  record.state_ = ndb.state_;
  record.latitude_ = static_cast<float>(ndb.latitude_);
  record.longitude_ = static_cast<float>(ndb.longitude_);
  return record;
}

library::WaypointRecord VorWaypointRecord(const SourceVor& vor) {
  library::WaypointRecord record;
  record.kind_ = library::WaypointKind::kVor;
  record.name_ = TaggedWaypointName(vor.place_, std::string(kVorTag));
  record.ident_ = vor.ident_;
  record.full_ident_ = vor.ident_;
  record.frequency_ = VorFrequencyText(vor.frequency_);
  record.has_dme_ = vor.has_dme_;
  record.long_name_ = vor.name_;
  record.city_ = CityOf(vor);
  record.state_ = vor.state_;
  record.latitude_ = static_cast<float>(vor.latitude_);
  record.longitude_ = static_cast<float>(vor.longitude_);
  return record;
}

library::WaypointRecord FixRecord(const SourceFix& fix) {
  library::WaypointRecord record;
  record.kind_ = library::WaypointKind::kOther;
  record.name_ = TaggedWaypointName(fix.name_, std::string(kOtherTag));
  record.ident_ = fix.name_.substr(0, kIdent3Width);
  record.full_ident_ = fix.name_;
  record.long_name_ = fix.name_;
  record.latitude_ = static_cast<float>(fix.latitude_);
  record.longitude_ = static_cast<float>(fix.longitude_);
  return record;
}

template <typename Item>
const Item& At(const std::vector<Item>& items, int index) {
  return items[static_cast<std::size_t>(index)];
}

}  // namespace

std::string VorFrequencyText(int frequency) {
  if (frequency <= 0) return {};
  char text[16];
  std::snprintf(text, sizeof text, "%d.%02d", frequency / kHundredths, frequency % kHundredths);
  return text;
}

std::string AirportIdent3(const std::string& ident) {
  if (ident.size() <= kIdent3Width) return ident;
  return ident.substr(ident.size() - kIdent3Width);
}

std::string AirportWaypointName(const std::string& name, const std::string& ident3) {
  return Padded(name, kAirportNameWidth) + ' ' + Padded(ident3, kIdent3Width);
}

std::string TaggedWaypointName(const std::string& name, const std::string& tag) {
  return Padded(name, kTaggedNameWidth) + tag;
}

library::VorRecord VorRecordOf(const SourceVor& vor) {
  library::VorRecord record;
  record.ident_ = vor.ident_;
  record.latitude_ = static_cast<float>(vor.latitude_);
  record.longitude_ = static_cast<float>(vor.longitude_);
  record.frequency_ = VorFrequencyText(vor.frequency_);
  record.has_dme_ = vor.has_dme_;
  return record;
}

library::VorNameRecord VorNameRecordOf(const SourceVor& vor) {
  library::VorNameRecord record;
  record.name_ = vor.name_;
  record.city_ = CityOf(vor);
  record.state_ = vor.state_;
  return record;
}

library::WaypointRecord WaypointRecordOf(const SourceData& data, const WaypointPick& pick) {
  switch (pick.kind_) {
    case PickKind::kAirport:
      return AirportRecord(At(data.airports_, pick.index_));
    case PickKind::kNdb:
      return NdbRecord(At(data.ndbs_, pick.index_));
    case PickKind::kVor:
      return VorWaypointRecord(At(data.vors_, pick.index_));
    case PickKind::kFix:
      return FixRecord(At(data.fixes_, pick.index_));
  }
  return {};
}

std::string RegionOf(const SourceData& data, const WaypointPick& pick) {
  switch (pick.kind_) {
    case PickKind::kAirport:
      return At(data.airports_, pick.index_).region_;
    case PickKind::kNdb:
      return At(data.ndbs_, pick.index_).region_;
    case PickKind::kVor:
      return At(data.vors_, pick.index_).region_;
    case PickKind::kFix:
      return At(data.fixes_, pick.index_).region_;
  }
  return "";
}

library::IntersectionRecord IntersectionRecordOf(const SourceFix& fix) {
  library::IntersectionRecord record;
  record.name_ = fix.name_;
  record.latitude_ = static_cast<float>(fix.latitude_);
  record.longitude_ = static_cast<float>(fix.longitude_);
  return record;
}

}  // namespace vx::nav
