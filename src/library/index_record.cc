#include "library/index_record.h"

#include "library/record_fields.h"

namespace vx::library {

std::optional<std::string> EncodeIndexRecord(std::uint32_t position) {
  if (position < 1 || position > kIndexPositionMax) return std::nullopt;
  std::string record;
  PutSingle(record, 0, static_cast<float>(position));
  return record;
}

float DecodeIndexRecord(std::string_view bytes) { return GetSingle(bytes, 0); }

}  // namespace vx::library
