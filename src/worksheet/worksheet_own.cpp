#include "worksheet/worksheet_own.h"

#include <algorithm>
#include <array>

namespace worksheet {

namespace {
constexpr std::array<uint8_t, 4> kMagic = {'V', 'X', 'R', 'T'};
constexpr uint8_t kVersion = 1;
constexpr size_t kSize = kMagic.size() + 1 + 2 + 2;

void Put16(std::vector<uint8_t>& out, int value) {
  out.push_back(static_cast<uint8_t>(value & 0xFF));
  out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

int Get16(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<int16_t>(in[at] | in[at + 1] << 8);
}
}  // namespace

std::vector<uint8_t> EncodeWorksheetOwn(const WorksheetOwnData& own) {
  std::vector<uint8_t> out(kMagic.begin(), kMagic.end());
  out.push_back(kVersion);
  Put16(out, own.departure_mark);
  Put16(out, own.destination_mark);
  return out;
}

bool DecodeWorksheetOwn(const std::vector<uint8_t>& bytes, WorksheetOwnData& own) {
  own = WorksheetOwnData{};
  if (bytes.size() < kSize || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin()) ||
      bytes[kMagic.size()] != kVersion)
    return false;
  own.departure_mark = std::max(0, Get16(bytes, kMagic.size() + 1));
  own.destination_mark = std::max(0, Get16(bytes, kMagic.size() + 3));
  return true;
}

}  // namespace worksheet
