#include "library/intersection_record.h"

#include "library/record_fields.h"

namespace vx::library {
namespace {

constexpr std::size_t kNameAt = 0;
constexpr std::size_t kLatitudeAt = 5;
constexpr std::size_t kLongitudeAt = 9;

}  // namespace

std::string EncodeIntersectionRecord(const IntersectionRecord& intersection) {
  std::string record(kIntersectionRecordSize, kBlank);
  PutText(record, kNameAt, kIntersectionNameWidth, intersection.name_);
  PutSingle(record, kLatitudeAt, intersection.latitude_);
  PutSingle(record, kLongitudeAt, intersection.longitude_);
  return record;
}

IntersectionRecord DecodeIntersectionRecord(std::string_view bytes) {
  IntersectionRecord intersection;
  if (bytes.size() < kIntersectionRecordSize) return intersection;
  intersection.name_ = GetText(bytes, kNameAt, kIntersectionNameWidth);
  intersection.latitude_ = GetSingle(bytes, kLatitudeAt);
  intersection.longitude_ = GetSingle(bytes, kLongitudeAt);
  intersection.valid_ = true;
  return intersection;
}

}  // namespace vx::library
