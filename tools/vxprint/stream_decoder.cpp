#include "stream_decoder.h"

#include <algorithm>
#include <cstdio>

#include "print_stream/job_start.h"

namespace vxprint {

namespace {
constexpr char kBackspace = 8;
constexpr char kTab = 9;
constexpr char kLineFeed = 10;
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

std::string ByteName(char c) {
  char text[16];
  auto u = static_cast<unsigned char>(c);
  if (u > kFirstPrintable && u < kDelete)
    std::snprintf(text, sizeof text, "'%c'", c);
  else
    std::snprintf(text, sizeof text, "%02Xh", u);
  return text;
}

}  // namespace

void StreamDecoder::Feed(std::string_view bytes) {
  if (error_) return;
  input_.append(bytes);
  Decode();
}

void StreamDecoder::Finish() {
  if (!error_ && framing_.InsideCommand())
    Bad(framing_.LastCommand().offset, "the stream ends inside " + framing_.CutCommand());
  if (!page_.Empty()) NewSheet();
}

std::vector<Page> StreamDecoder::TakePages() {
  std::vector<Page> pages;
  pages.swap(done_);
  return pages;
}

// A cut job puts the rest of its bytes back in front of input_, so the loop
// reads input_ afresh each time round.
void StreamDecoder::Decode() {
  while (!error_ && next_ < input_.size()) {
    auto byte = static_cast<uint8_t>(input_[next_++]);
    switch (framing_.Feed(byte)) {
      case print_stream::ByteRole::kText:
        TextByte(byte);
        break;
      case print_stream::ByteRole::kFormFeed:
        NewSheet();
        x_ = 0;
        y_ = 0;
        break;
      case print_stream::ByteRole::kInCommand:
        break;
      case print_stream::ByteRole::kCommandEnd:
        Interpret(framing_.LastCommand());
        break;
    }
  }
  input_.clear();
  next_ = 0;
}

void StreamDecoder::Bad(size_t offset, std::string message) {
  error_ = StreamError{offset, sheets_ + 1, std::move(message)};
}

void StreamDecoder::TextByte(uint8_t c) {
  switch (c) {
    case kReturn:
      x_ = 0;
      break;
    case kLineFeed:
      MoveDown(line_spacing_);
      break;
    case kTab:
      x_ = (x_ / (kTabColumns * kCharacterWidth) + 1) * kTabColumns * kCharacterWidth;
      break;
    case kBackspace:
      x_ = std::max<int64_t>(0, x_ - kCharacterWidth);
      break;
    default:
      // Other control codes are ones these printers ignore.
      if (c >= kFirstPrintable && c != kDelete) Text(c);
      break;
  }
}

void StreamDecoder::Interpret(const print_stream::Command& command) {
  if (!command.fault.empty()) return Bad(command.offset, command.fault);
  if (command.pcl) return Pcl(command);
  switch (command.introducer) {
    case '3':
      line_spacing_ = static_cast<uint8_t>(command.Parameters()[0]) * kLineFeedUnit;
      return;
    case '2':
    case '@':
      line_spacing_ = kTextLine;
      return;
    case '0':
      line_spacing_ = kEighthInch;
      return;
    case 'K':
      return BitImage(command);
    case 'E':
      if (!page_.Empty()) NewSheet();
      Reset();
      return;
    default:
      return Bad(command.offset, "unsupported printer command ESC " + ByteName(command.introducer));
  }
}

void StreamDecoder::BitImage(const print_stream::Command& command) {
  std::string_view data = command.Data();
  if (!Whole(command, data, "ESC K (bit image)")) return;
  if (data.empty()) return;
  page_.dots.push_back(DotRun{x_, y_, kBitImageDpiX, kBitImageDpiY, true, std::string(data)});
  x_ += static_cast<int64_t>(data.size()) * (kUnitsPerInch / kBitImageDpiX);
}

bool StreamDecoder::Whole(const print_stream::Command& command, std::string_view data,
                          const std::string& name) {
  size_t start = print_stream::FindJobStart(data);
  if (start == std::string_view::npos) return true;
  size_t at = static_cast<size_t>(data.data() - command.bytes.data()) + start;
  size_t next_job = command.offset + at;
  cuts_.push_back(StreamError{command.offset, sheets_ + 1,
                              "a job cut short inside " + name +
                                  "; going on with the next job at byte " +
                                  std::to_string(next_job)});
  if (!page_.Empty()) NewSheet();
  Reset();
  input_ = command.bytes.substr(at) + input_.substr(next_);
  next_ = 0;
  framing_ = print_stream::JobFraming(next_job);
  return false;
}

void StreamDecoder::Pcl(const print_stream::Command& command) {
  if (command.introducer != '*' || command.group == 0) {
    std::string name(command.bytes.substr(1));
    return Bad(command.offset, "unsupported PCL command ESC " + name);
  }
  for (const print_stream::PclPart& part : command.parts) {
    std::string_view data = command.Data(part);
    if (part.parameter == 'W' && !Whole(command, data,
                                        "ESC *" + std::string(1, command.group) +
                                            std::to_string(part.value) + "W (raster row)"))
      return;
    if (!PclCommand(command.offset, command.group, part.parameter, part.value, data)) return;
  }
}

bool StreamDecoder::PclCommand(size_t offset, char group, char command, int64_t value,
                               std::string_view data) {
  std::string name = "ESC *" + std::string(1, group) + std::to_string(value) + command;
  auto bad = [&](std::string message) {
    Bad(offset, std::move(message));
    return false;
  };
  if (group == 't' && command == 'R') {
    if (std::find(std::begin(kResolutions), std::end(kResolutions), value) ==
        std::end(kResolutions))
      return bad(name + ": " + std::to_string(value) +
                 " dots an inch is not a PCL raster resolution");
    resolution_ = static_cast<int>(value);
    return true;
  }
  if (group == 'r' && command == 'A') {
    raster_ = true;
    raster_left_ = value == 0 ? 0 : x_;
    return true;
  }
  if (group == 'r' && (command == 'B' || command == 'C')) {
    raster_ = false;
    return true;
  }
  if (group == 'b' && command == 'M') {
    if (value != 0) return bad(name + ": compressed raster rows are not supported");
    return true;
  }
  if (group == 'b' && command == 'W') {
    if (value < 0) return bad("PCL raster row of " + std::to_string(value) + " bytes");
    // A row without a start begins the raster where the cursor is.
    if (!raster_) {
      raster_ = true;
      raster_left_ = x_;
    }
    if (!data.empty())
      page_.dots.push_back(
          DotRun{raster_left_, y_, resolution_, resolution_, false, std::string(data)});
    MoveDown(kUnitsPerInch / resolution_);
    return true;
  }
  return bad("unsupported PCL command " + name);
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
  ++sheets_;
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
  return DecodedStream{decoder.TakePages(), decoder.Error(), decoder.Cuts()};
}

}  // namespace vxprint
