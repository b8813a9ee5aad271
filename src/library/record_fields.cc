#include "library/record_fields.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace vx::library {
namespace {

constexpr char kYes = 'Y';
constexpr char kNo = 'N';
constexpr std::size_t kSingleSize = 4;
constexpr unsigned kBitsPerByte = 8;
constexpr std::uint32_t kByteMask = 0xFF;

}  // namespace

void PutText(std::string& record, std::size_t offset, std::size_t width, std::string_view text) {
  if (record.size() < offset + width) record.resize(offset + width, kBlank);
  for (std::size_t i = 0; i < width; ++i) {
    record[offset + i] = i < text.size() ? text[i] : kBlank;
  }
}

std::string GetText(std::string_view record, std::size_t offset, std::size_t width) {
  std::string text(width, kBlank);
  for (std::size_t i = 0; i < width && offset + i < record.size(); ++i) {
    text[i] = record[offset + i];
  }
  return text;
}

void PutSingle(std::string& record, std::size_t offset, float value) {
  if (record.size() < offset + kSingleSize) record.resize(offset + kSingleSize, kBlank);
  const auto bits = std::bit_cast<std::uint32_t>(value);
  for (std::size_t i = 0; i < kSingleSize; ++i) {
    record[offset + i] = static_cast<char>((bits >> (kBitsPerByte * i)) & kByteMask);
  }
}

float GetSingle(std::string_view record, std::size_t offset) {
  if (offset + kSingleSize > record.size()) return 0.0F;
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < kSingleSize; ++i) {
    const auto byte = static_cast<std::uint8_t>(record[offset + i]);
    bits |= static_cast<std::uint32_t>(byte) << (kBitsPerByte * i);
  }
  const auto value = std::bit_cast<float>(bits);
  return std::isfinite(value) ? value : 0.0F;
}

void PutFlag(std::string& record, std::size_t offset, bool value) {
  PutText(record, offset, 1, value ? std::string_view(&kYes, 1) : std::string_view(&kNo, 1));
}

bool GetFlag(std::string_view record, std::size_t offset) {
  return offset < record.size() && record[offset] == kYes;
}

}  // namespace vx::library
