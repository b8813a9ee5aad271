#include "worksheet/chain/route_set_file.h"

namespace worksheet {

namespace {
constexpr int kPositions = 40;
constexpr size_t kRecordSize = 400;
constexpr size_t kPointBytes = 2 * kRouteSetPoints;
}  // namespace

std::array<int, kRouteSetPoints + 1> ReadRouteSetPoints(pc::Machine& machine, int position) {
  std::array<int, kRouteSetPoints + 1> points{};
  if (position < 1 || position > kPositions) return points;
  int error = 0;
  std::optional<pc::DosFile> file =
      machine.dos().Open(kRouteSetFile, pc::Dos::OpenMode::kRead, error);
  if (!file) return points;
  file->Seek(static_cast<uint64_t>(position - 1) * kRecordSize);
  std::string bytes = file->Read(kPointBytes);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    auto lo = static_cast<uint8_t>(bytes[i]);
    auto hi = static_cast<uint8_t>(bytes[i + 1]);
    points[i / 2 + 1] = static_cast<int16_t>(lo | hi << 8);
  }
  return points;
}

}  // namespace worksheet
