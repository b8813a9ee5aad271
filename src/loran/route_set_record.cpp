#include "loran/route_set_record.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/basic_format.h"

namespace loran {

namespace {

void PutInt16(std::string& bytes, size_t at, int16_t value) {
  uint16_t v = static_cast<uint16_t>(value);
  bytes[at] = static_cast<char>(v & 0xFF);
  bytes[at + 1] = static_cast<char>(v >> 8);
}

int16_t GetInt16(std::string_view bytes, size_t at) {
  auto byte = [&](size_t i) -> uint16_t {
    return i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
  };
  return static_cast<int16_t>(static_cast<uint16_t>(byte(at) | byte(at + 1) << 8));
}

int16_t ToInt16(float value) {
  long n = common::RoundHalfEven(value);
  n = std::clamp<long>(n, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max());
  return static_cast<int16_t>(n);
}

size_t RouteEntryAt(int route, int position) {
  return record::kRoutes + 2 * (kPositions * (route - 1) + (position - 1));
}

bool IsPad(char c) { return c == ' ' || c == '\0'; }

}  // namespace

std::string BuildRouteSetRecord(const NavaidList& navaids, const RouteTableType& routes,
                                std::string_view name) {
  std::string bytes(record::kBytes, '\0');
  for (int i = 1; i <= record::kNavaidCount; ++i)
    PutInt16(bytes, record::kNavaids + 2 * (i - 1), ToInt16(navaids[static_cast<size_t>(i)]));
  bytes.replace(record::kReserved, record::kReservedBytes, record::kReservedBytes, ' ');
  for (int r = 1; r <= kRoutes; ++r)
    for (int p = 1; p <= kPositions; ++p)
      PutInt16(bytes, RouteEntryAt(r, p), routes[static_cast<size_t>(r)][static_cast<size_t>(p)]);
  std::string field(name.substr(0, record::kNameBytes));
  field.resize(record::kNameBytes, ' ');
  bytes.replace(record::kName, record::kNameBytes, field);
  return bytes;
}

std::string DeletedRouteSetRecord() {
  std::string bytes(record::kBytes, '\0');
  bytes.replace(record::kReserved, record::kReservedBytes, record::kReservedBytes, ' ');
  bytes.replace(record::kName, record::kNameBytes, record::kNameBytes, ' ');
  return bytes;
}

std::string RecordName(std::string_view record) {
  if (record.size() <= record::kName) return "";
  std::string_view name = record.substr(record::kName, record::kNameBytes);
  while (!name.empty() && IsPad(name.front())) name.remove_prefix(1);
  while (!name.empty() && IsPad(name.back())) name.remove_suffix(1);
  return std::string(name);
}

RouteTableType RecordRouteTable(std::string_view record) {
  RouteTableType routes{};
  for (int r = 1; r <= kRoutes; ++r)
    for (int p = 1; p <= kPositions; ++p)
      routes[static_cast<size_t>(r)][static_cast<size_t>(p)] = GetInt16(record, RouteEntryAt(r, p));
  return routes;
}

}  // namespace loran
