#include "pc/host/screen_dump.h"

#include "pc/host/cp437.h"

namespace pc::host {

std::vector<std::string> ScreenRows(const ScreenView& video) {
  std::vector<std::string> rows;
  for (int row = 0; row < TextVideo::kRows; ++row) {
    std::string line;
    for (int column = 0; column < TextVideo::kColumns; ++column)
      line += Cp437ToUtf8(video.Char(row, column));
    rows.push_back(std::move(line));
  }
  return rows;
}

std::vector<std::string> AttributeRows(const ScreenView& video) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::vector<std::string> rows;
  for (int row = 0; row < TextVideo::kRows; ++row) {
    std::string line;
    for (int column = 0; column < TextVideo::kColumns; ++column) {
      uint8_t a = video.Attr(row, column);
      line += kHex[a >> 4];
      line += kHex[a & 15];
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

std::string ScreenDump(const ScreenView& video) {
  std::string out;
  for (const std::string& row : ScreenRows(video)) out += row + "\n";
  out += "\n";
  for (const std::string& row : AttributeRows(video)) out += row + "\n";
  return out;
}

}  // namespace pc::host
