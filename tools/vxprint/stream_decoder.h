#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page.h"

namespace vxprint {

// Where and why a stream could not be read.
struct StreamError {
  size_t offset = 0;  // of the command's first byte
  std::string message;
};

// Reads a printer stream as it arrives, in pieces of any size: ESC/P (ESC 3
// n, ESC K bit images, ESC @, ESC 2, ESC 0), PCL (ESC E, ESC *t#R,
// ESC *r#A, ESC *b#W rows, ESC *b0M, ESC *rB, ESC *rC) and plain text with
// CR, LF, FF, tab and backspace. Each form feed puts out a page. At the
// first command it cannot read the decoder stops and keeps what it has.
class StreamDecoder {
 public:
  void Feed(std::string_view bytes);
  // The end of the stream: a page in progress comes out, and a command cut
  // off by the end is an error.
  void Finish();
  // The pages put out since the last call.
  std::vector<Page> TakePages();
  const std::optional<StreamError>& Error() const { return error_; }

 private:
  enum class Step { kDone, kNeedMore, kBad };

  void Decode();
  Step DecodeOne(size_t& used);
  Step DecodeEscape(size_t& used);
  Step DecodeBitImage(size_t& used);
  Step DecodePcl(size_t& used);
  Step PclCommand(char group, char command, int64_t value, std::string_view data);
  Step Bad(std::string message);
  Step NeedMore(std::string what);
  std::string_view Rest() const { return std::string_view(pending_).substr(pos_); }
  void Text(uint8_t ch);
  void MoveDown(int64_t units);
  void Reset();

  void NewSheet();

  std::string pending_;  // bytes not yet decoded from pos_ on
  size_t pos_ = 0;
  size_t pending_offset_ = 0;  // the stream offset of pending_[0]
  std::string cut_off_;        // what the command waiting for more bytes is
  bool finishing_ = false;
  std::optional<StreamError> error_;
  std::vector<Page> done_;
  Page page_;
  int64_t x_ = 0;
  int64_t y_ = 0;
  int64_t line_spacing_ = kTextLine;
  int resolution_ = 75;  // PCL raster dots an inch
  bool raster_ = false;
  int64_t raster_left_ = 0;
};

// The whole stream at once: the pages, and the error if it had one.
struct DecodedStream {
  std::vector<Page> pages;
  std::optional<StreamError> error;
};
DecodedStream DecodePrintStream(std::string_view bytes);

}  // namespace vxprint
