#include "library/vor_name_record.h"

#include "library/record_fields.h"

namespace vx::library {
namespace {

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kCityAt = 24;
constexpr std::size_t kStateAt = 48;

}  // namespace

std::string EncodeVorNameRecord(const VorNameRecord& names) {
  std::string record(kVorNameRecordSize, kBlank);
  PutText(record, kNameAt, kVorNameWidth, names.name_);
  PutText(record, kCityAt, kCityWidth, names.city_);
  PutText(record, kStateAt, kStateWidth, names.state_);
  return record;
}

VorNameRecord DecodeVorNameRecord(std::string_view bytes) {
  VorNameRecord names;
  if (bytes.size() < kVorNameRecordSize) return names;
  names.name_ = GetText(bytes, kNameAt, kVorNameWidth);
  names.city_ = GetText(bytes, kCityAt, kCityWidth);
  names.state_ = GetText(bytes, kStateAt, kStateWidth);
  names.valid_ = true;
  return names;
}

}  // namespace vx::library
