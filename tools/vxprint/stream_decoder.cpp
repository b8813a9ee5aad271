#include "stream_decoder.h"

#include <algorithm>
#include <cstdio>

namespace vxprint {

namespace {
constexpr char kEsc = 27;
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kLineFeed = 10;
constexpr char kFormFeed = 12;
constexpr char kReturn = 13;
constexpr uint8_t kFirstPrintable = 32;
constexpr uint8_t kDelete = 127;
constexpr int kTabColumns = 8;
// ESC/P units.
constexpr int64_t kLineFeedUnit = kUnitsPerInch / 216;
constexpr int kBitImageDpiX = 60;
constexpr int kBitImageDpiY = 72;
constexpr int64_t kEighthInch = kUnitsPerInch / 8;
// PCL.
constexpr int kDefaultResolution = 75;
constexpr int kResolutions[] = {75, 100, 150, 200, 300};
constexpr int64_t kMostRowBytes = 32767;
constexpr int kMostDigits = 9;

std::string ByteName(char c) {
  char text[16];
  auto u = static_cast<unsigned char>(c);
  if (u > kFirstPrintable && u < kDelete)
    std::snprintf(text, sizeof text, "'%c'", c);
  else
    std::snprintf(text, sizeof text, "%02Xh", u);
  return text;
}

bool IsParameterChar(char c) { return c >= 0x60 && c <= 0x7E; }
bool IsTerminationChar(char c) { return c >= 0x40 && c <= 0x5E; }
char Upper(char c) { return IsParameterChar(c) ? static_cast<char>(c - 0x20) : c; }
}  // namespace

void StreamDecoder::Feed(std::string_view bytes) {
  if (error_) return;
  pending_.append(bytes);
  Decode();
}

void StreamDecoder::Finish() {
  finishing_ = true;
  if (!error_) Decode();
  if (!page_.Empty()) NewSheet();
}

std::vector<Page> StreamDecoder::TakePages() {
  std::vector<Page> pages;
  pages.swap(done_);
  return pages;
}

void StreamDecoder::Decode() {
  while (pos_ < pending_.size()) {
    size_t used = 0;
    Step step = DecodeOne(used);
    if (step == Step::kBad) break;
    if (step == Step::kNeedMore) {
      if (finishing_) Bad("the stream ends inside " + cut_off_);
      break;
    }
    pos_ += used;
  }
  pending_.erase(0, pos_);
  pending_offset_ += pos_;
  pos_ = 0;
}

StreamDecoder::Step StreamDecoder::Bad(std::string message) {
  error_ = StreamError{pending_offset_ + pos_, std::move(message)};
  return Step::kBad;
}

StreamDecoder::Step StreamDecoder::NeedMore(std::string what) {
  cut_off_ = std::move(what);
  return Step::kNeedMore;
}

StreamDecoder::Step StreamDecoder::DecodeOne(size_t& used) {
  char c = Rest()[0];
  used = 1;
  switch (c) {
    case kEsc:
      return DecodeEscape(used);
    case kReturn:
      x_ = 0;
      break;
    case kLineFeed:
      MoveDown(line_spacing_);
      break;
    case kFormFeed:
      NewSheet();
      x_ = 0;
      y_ = 0;
      break;
    case kTab:
      x_ = (x_ / (kTabColumns * kCharacterWidth) + 1) * kTabColumns * kCharacterWidth;
      break;
    case kBackspace:
      x_ = std::max<int64_t>(0, x_ - kCharacterWidth);
      break;
    default:
      // Other control codes are ones these printers ignore.
      if (static_cast<uint8_t>(c) >= kFirstPrintable && static_cast<uint8_t>(c) != kDelete)
        Text(static_cast<uint8_t>(c));
      break;
  }
  return Step::kDone;
}

StreamDecoder::Step StreamDecoder::DecodeEscape(size_t& used) {
  std::string_view rest = Rest();
  if (rest.size() < 2) return NeedMore("an ESC command");
  used = 2;
  switch (rest[1]) {
    case '3':
      if (rest.size() < 3) return NeedMore("ESC 3 (line spacing)");
      line_spacing_ = static_cast<uint8_t>(rest[2]) * kLineFeedUnit;
      used = 3;
      return Step::kDone;
    case '2':
    case '@':
      line_spacing_ = kTextLine;
      return Step::kDone;
    case '0':
      line_spacing_ = kEighthInch;
      return Step::kDone;
    case 'K':
      return DecodeBitImage(used);
    case 'E':
      if (!page_.Empty()) NewSheet();
      Reset();
      return Step::kDone;
    case '*':
      return DecodePcl(used);
    default:
      return Bad("unsupported printer command ESC " + ByteName(rest[1]));
  }
}

StreamDecoder::Step StreamDecoder::DecodeBitImage(size_t& used) {
  std::string_view rest = Rest();
  if (rest.size() < 4) return NeedMore("ESC K (bit image) before its dot count");
  size_t low = static_cast<uint8_t>(rest[2]), high = static_cast<uint8_t>(rest[3]);
  size_t count = low | high << 8;
  if (rest.size() < 4 + count)
    return NeedMore("ESC K (bit image): " + std::to_string(count) + " dot columns announced, " +
                    std::to_string(rest.size() - 4) + " there");
  if (count > 0) {
    DotRun run{x_, y_, kBitImageDpiX, kBitImageDpiY, true, std::string(rest.substr(4, count))};
    page_.dots.push_back(std::move(run));
    x_ += static_cast<int64_t>(count) * (kUnitsPerInch / kBitImageDpiX);
  }
  used = 4 + count;
  return Step::kDone;
}

// ESC * group, then value and parameter character pairs; a lower-case
// character joins the next pair to the same group, an upper-case one ends
// the command. A row transfer's bytes follow its W (or w).
StreamDecoder::Step StreamDecoder::DecodePcl(size_t& used) {
  std::string_view rest = Rest();
  const char* what = "a PCL command";
  if (rest.size() < 3) return NeedMore(what);
  char group = rest[2];
  if (!IsParameterChar(group)) return Bad("malformed PCL command: ESC * " + ByteName(group));
  struct Part {
    char command;
    int64_t value;
    size_t data_at;
  };
  std::vector<Part> parts;
  size_t at = 3;
  for (;;) {
    bool negative = false;
    if (at < rest.size() && (rest[at] == '+' || rest[at] == '-')) negative = rest[at++] == '-';
    int64_t value = 0;
    int digits = 0;
    while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') {
      if (++digits > kMostDigits) return Bad("PCL command with an over-long number");
      value = value * 10 + (rest[at++] - '0');
    }
    if (at < rest.size() && rest[at] == '.') {
      ++at;
      while (at < rest.size() && rest[at] >= '0' && rest[at] <= '9') ++at;
    }
    if (at >= rest.size()) return NeedMore(what);
    char c = rest[at++];
    if (!IsParameterChar(c) && !IsTerminationChar(c))
      return Bad("malformed PCL command: ESC * " + std::string(1, group) + " ends in " +
                 ByteName(c));
    if (negative) value = -value;
    Part part{Upper(c), value, at};
    if (group == 'b' && part.command == 'W') {
      if (value < 0 || value > kMostRowBytes)
        return Bad("PCL raster row of " + std::to_string(value) + " bytes");
      if (rest.size() - at < static_cast<size_t>(value))
        return NeedMore("ESC *b" + std::to_string(value) +
                        "W (raster row): " + std::to_string(rest.size() - at) + " bytes there");
      at += static_cast<size_t>(value);
    }
    parts.push_back(part);
    if (IsTerminationChar(c)) break;
  }
  for (const Part& part : parts) {
    std::string_view data = part.command == 'W'
                                ? rest.substr(part.data_at, static_cast<size_t>(part.value))
                                : std::string_view();
    if (PclCommand(group, part.command, part.value, data) == Step::kBad) return Step::kBad;
  }
  used = at;
  return Step::kDone;
}

StreamDecoder::Step StreamDecoder::PclCommand(char group, char command, int64_t value,
                                              std::string_view data) {
  std::string name = "ESC *" + std::string(1, group) + std::to_string(value) + command;
  if (group == 't' && command == 'R') {
    if (std::find(std::begin(kResolutions), std::end(kResolutions), value) ==
        std::end(kResolutions))
      return Bad(name + ": " + std::to_string(value) +
                 " dots an inch is not a PCL raster resolution");
    resolution_ = static_cast<int>(value);
    return Step::kDone;
  }
  if (group == 'r' && command == 'A') {
    raster_ = true;
    raster_left_ = value == 0 ? 0 : x_;
    return Step::kDone;
  }
  if (group == 'r' && (command == 'B' || command == 'C')) {
    raster_ = false;
    return Step::kDone;
  }
  if (group == 'b' && command == 'M') {
    if (value != 0) return Bad(name + ": compressed raster rows are not supported");
    return Step::kDone;
  }
  if (group == 'b' && command == 'W') {
    // A row without a start begins the raster where the cursor is.
    if (!raster_) {
      raster_ = true;
      raster_left_ = x_;
    }
    if (!data.empty())
      page_.dots.push_back(
          DotRun{raster_left_, y_, resolution_, resolution_, false, std::string(data)});
    MoveDown(kUnitsPerInch / resolution_);
    return Step::kDone;
  }
  return Bad("unsupported PCL command " + name);
}

void StreamDecoder::Text(uint8_t ch) {
  page_.text.push_back(TextChar{x_, y_, ch});
  x_ += kCharacterWidth;
}

// Continuous paper and a laser printer alike go on to the next sheet.
void StreamDecoder::MoveDown(int64_t units) {
  y_ += units;
  while (y_ >= kPageLength) {
    NewSheet();
    y_ -= kPageLength;
  }
}

void StreamDecoder::NewSheet() {
  done_.push_back(std::move(page_));
  page_ = Page{};
}

void StreamDecoder::Reset() {
  x_ = 0;
  y_ = 0;
  line_spacing_ = kTextLine;
  resolution_ = kDefaultResolution;
  raster_ = false;
  raster_left_ = 0;
}

DecodedStream DecodePrintStream(std::string_view bytes) {
  StreamDecoder decoder;
  decoder.Feed(bytes);
  decoder.Finish();
  return DecodedStream{decoder.TakePages(), decoder.Error()};
}

}  // namespace vxprint
