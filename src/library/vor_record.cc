#include "library/vor_record.h"

#include "library/record_fields.h"

namespace vx::library {
namespace {

// Offsets counted from 0; the DME flag must be byte 18 counted from 1.
constexpr std::size_t kIdentAt = 0;
constexpr std::size_t kLatitudeAt = 3;
constexpr std::size_t kLongitudeAt = 7;
constexpr std::size_t kFrequencyAt = 11;
constexpr std::size_t kDmeAt = 17;

}  // namespace

std::string EncodeVorRecord(const VorRecord& vor) {
  std::string record(kVorRecordSize, kBlank);
  PutText(record, kIdentAt, kVorIdentWidth, vor.ident_);
  PutSingle(record, kLatitudeAt, vor.latitude_);
  PutSingle(record, kLongitudeAt, vor.longitude_);
  PutText(record, kFrequencyAt, kVorFrequencyWidth, vor.frequency_);
  PutFlag(record, kDmeAt, vor.has_dme_);
  return record;
}

VorRecord DecodeVorRecord(std::string_view bytes) {
  VorRecord vor;
  if (bytes.size() < kVorRecordSize) return vor;
  vor.ident_ = GetText(bytes, kIdentAt, kVorIdentWidth);
  vor.latitude_ = GetSingle(bytes, kLatitudeAt);
  vor.longitude_ = GetSingle(bytes, kLongitudeAt);
  vor.frequency_ = GetText(bytes, kFrequencyAt, kVorFrequencyWidth);
  vor.has_dme_ = GetFlag(bytes, kDmeAt);
  vor.valid_ = true;
  return vor;
}

}  // namespace vx::library
