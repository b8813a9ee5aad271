#include "loran/control_file.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

#include "common/basic_format.h"
#include "loran/whole_file_write.h"

namespace loran {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// No control file is longer than its 50 short lines; stop reading well past that.
constexpr size_t kMostBytes = 4096;

// A whole number written the way the program writes numbers to a file.
std::string NumberField(int64_t value) {
  return (value < 0 ? "-" : " ") + std::to_string(value < 0 ? -value : value) + " ";
}

// The numbers of the text, as an input statement reads them: items between
// blanks, commas and line ends. Stops at the first item that is not a number.
std::vector<double> Numbers(std::string_view text, size_t wanted) {
  std::vector<double> numbers;
  size_t i = 0;
  auto separator = [](char c) {
    return c == ' ' || c == ',' || c == '\r' || c == '\n' || c == '\t';
  };
  while (numbers.size() < wanted) {
    while (i < text.size() && separator(text[i])) ++i;
    if (i >= text.size()) break;
    size_t start = i;
    while (i < text.size() && !separator(text[i])) ++i;
    std::string_view item = text.substr(start, i - start);
    size_t k = 0;
    if (item[k] == '-' || item[k] == '+') ++k;
    size_t digits = 0, points = 0;
    for (; k < item.size(); ++k) {
      if (item[k] >= '0' && item[k] <= '9')
        ++digits;
      else if (item[k] == '.' && points == 0)
        ++points;
      else
        return numbers;
    }
    if (digits == 0) return numbers;
    numbers.push_back(std::strtod(std::string(item).c_str(), nullptr));
  }
  return numbers;
}

template <typename Int>
std::optional<Int> Whole(double value) {
  double rounded = static_cast<double>(common::RoundHalfEven(value));
  if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
    return std::nullopt;
  return static_cast<Int>(rounded);
}

}  // namespace

std::string ControlFile::Text(int16_t PortNumber, int32_t EchoWait) {
  std::string text = NumberField(PortNumber);
  text += kLineEnd;
  text += NumberField(EchoWait);
  text += kLineEnd;
  for (int line = 3; line <= kLines; ++line) {
    text += ' ';
    text += kLineEnd;
  }
  return text;
}

ControlFile::ReadResult ControlFile::Read(int16_t& PortNumber, int32_t& EchoWait) {
  int error = 0;
  std::optional<pc::DosFile> file = dos_.Open(kFileName, pc::Dos::OpenMode::kRead, error);
  if (!file) return ReadResult::kUnreadable;
  size_t size = static_cast<size_t>(std::min<uint64_t>(file->Size(), kMostBytes));
  std::string text = file->Read(size);
  if (text.size() != size) return ReadResult::kUnreadable;
  std::vector<double> numbers = Numbers(text, 2);
  if (numbers.size() < 2) return ReadResult::kNoNumbers;
  std::optional<int16_t> port = Whole<int16_t>(numbers[0]);
  std::optional<int32_t> wait = Whole<int32_t>(numbers[1]);
  if (!port || !wait) return ReadResult::kNoNumbers;
  PortNumber = *port;
  EchoWait = *wait;
  return ReadResult::kRead;
}

bool ControlFile::Write(int16_t PortNumber, int32_t EchoWait) {
  return WriteFileWhole(dos_, kFileName, Text(PortNumber, EchoWait));
}

}  // namespace loran
