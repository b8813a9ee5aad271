#include "worksheet/rows/worksheet_own.h"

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

constexpr size_t kTagSize = 4;
constexpr size_t kSectionHead = kTagSize + 4;

bool IsOurs(const std::vector<uint8_t>& area) {
  WorksheetOwnData ignored;
  return DecodeWorksheetOwn(area, ignored);
}

uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<uint32_t>(in[at] | in[at + 1] << 8 | in[at + 2] << 16) |
         static_cast<uint32_t>(in[at + 3]) << 24;
}

struct Section {
  size_t start, end;  // the whole section, head included
};

// The sections after the marks, as far as they are whole.
std::vector<std::pair<std::vector<uint8_t>, Section>> Sections(const std::vector<uint8_t>& area) {
  std::vector<std::pair<std::vector<uint8_t>, Section>> out;
  if (!IsOurs(area)) return out;
  for (size_t at = kSize; at + kSectionHead <= area.size();) {
    uint64_t end = at + kSectionHead + uint64_t{Get32(area, at + kTagSize)};
    if (end > area.size()) break;
    out.push_back({std::vector<uint8_t>(area.begin() + static_cast<long>(at),
                                        area.begin() + static_cast<long>(at + kTagSize)),
                   Section{at, static_cast<size_t>(end)}});
    at = static_cast<size_t>(end);
  }
  return out;
}

bool TagIs(const std::vector<uint8_t>& tag, std::string_view wanted) {
  return std::equal(tag.begin(), tag.end(), wanted.begin(), wanted.end());
}
}  // namespace

void PutWorksheetOwnMarks(std::vector<uint8_t>& area, const WorksheetOwnData& own) {
  std::vector<uint8_t> marks = EncodeWorksheetOwn(own);
  if (IsOurs(area))
    std::copy(marks.begin(), marks.end(), area.begin());
  else
    area = std::move(marks);
}

std::vector<uint8_t> OwnSection(const std::vector<uint8_t>& area, std::string_view tag) {
  for (const auto& [t, s] : Sections(area))
    if (TagIs(t, tag))
      return std::vector<uint8_t>(area.begin() + static_cast<long>(s.start + kSectionHead),
                                  area.begin() + static_cast<long>(s.end));
  return {};
}

void PutOwnSection(std::vector<uint8_t>& area, std::string_view tag,
                   const std::vector<uint8_t>& bytes) {
  if (!IsOurs(area)) area = EncodeWorksheetOwn(WorksheetOwnData{});
  std::vector<uint8_t> out(area.begin(), area.begin() + static_cast<long>(kSize));
  auto append = [&out](const uint8_t* from, const uint8_t* to) { out.insert(out.end(), from, to); };
  for (const auto& [t, s] : Sections(area))
    if (!TagIs(t, tag)) append(area.data() + s.start, area.data() + s.end);
  out.insert(out.end(), tag.begin(), tag.end());
  uint32_t size = static_cast<uint32_t>(bytes.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(size >> (8 * i)));
  append(bytes.data(), bytes.data() + bytes.size());
  area = std::move(out);
}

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
