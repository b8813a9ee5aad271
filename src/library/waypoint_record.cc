#include "library/waypoint_record.h"

#include "library/record_fields.h"

namespace vx::library {
namespace {

// Offsets counted from 0; the 3-character identifier must be bytes 25-27
// counted from 1.
constexpr std::size_t kNameAt = 0;
constexpr std::size_t kLatitudeAt = 12;
constexpr std::size_t kLongitudeAt = 16;
constexpr std::size_t kKindAt = 20;
constexpr std::size_t kIdentAt = 24;
constexpr std::size_t kFullIdentAt = 27;
constexpr std::size_t kFrequencyAt = 35;
constexpr std::size_t kDmeAt = 41;
constexpr std::size_t kLongNameAt = 42;
constexpr std::size_t kCityAt = 74;
constexpr std::size_t kStateAt = 98;

WaypointKind KindFromLetter(char letter) {
  switch (letter) {
    case static_cast<char>(WaypointKind::kAirport):
    case static_cast<char>(WaypointKind::kNdb):
    case static_cast<char>(WaypointKind::kVor):
    case static_cast<char>(WaypointKind::kOther):
    case static_cast<char>(WaypointKind::kUser):
      return static_cast<WaypointKind>(letter);
    default:
      return WaypointKind::kUnknown;
  }
}

}  // namespace

std::string EncodeWaypointRecord(const WaypointRecord& waypoint) {
  std::string record(kWaypointRecordSize, kBlank);
  PutText(record, kNameAt, kWaypointNameWidth, waypoint.name_);
  PutSingle(record, kLatitudeAt, waypoint.latitude_);
  PutSingle(record, kLongitudeAt, waypoint.longitude_);
  record[kKindAt] = static_cast<char>(waypoint.kind_);
  PutText(record, kIdentAt, kWaypointIdentWidth, waypoint.ident_);
  PutText(record, kFullIdentAt, kWaypointFullIdentWidth, waypoint.full_ident_);
  PutText(record, kFrequencyAt, kWaypointFrequencyWidth, waypoint.frequency_);
  PutFlag(record, kDmeAt, waypoint.has_dme_);
  PutText(record, kLongNameAt, kWaypointLongNameWidth, waypoint.long_name_);
  PutText(record, kCityAt, kWaypointCityWidth, waypoint.city_);
  PutText(record, kStateAt, kWaypointStateWidth, waypoint.state_);
  return record;
}

WaypointRecord DecodeWaypointRecord(std::string_view bytes) {
  WaypointRecord waypoint;
  if (bytes.size() < kWaypointRecordSize) return waypoint;
  waypoint.name_ = GetText(bytes, kNameAt, kWaypointNameWidth);
  waypoint.latitude_ = GetSingle(bytes, kLatitudeAt);
  waypoint.longitude_ = GetSingle(bytes, kLongitudeAt);
  waypoint.kind_ = KindFromLetter(bytes[kKindAt]);
  waypoint.ident_ = GetText(bytes, kIdentAt, kWaypointIdentWidth);
  waypoint.full_ident_ = GetText(bytes, kFullIdentAt, kWaypointFullIdentWidth);
  waypoint.frequency_ = GetText(bytes, kFrequencyAt, kWaypointFrequencyWidth);
  waypoint.has_dme_ = GetFlag(bytes, kDmeAt);
  waypoint.long_name_ = GetText(bytes, kLongNameAt, kWaypointLongNameWidth);
  waypoint.city_ = GetText(bytes, kCityAt, kWaypointCityWidth);
  waypoint.state_ = GetText(bytes, kStateAt, kWaypointStateWidth);
  waypoint.valid_ = true;
  return waypoint;
}

}  // namespace vx::library
