#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page.h"
#include "print_stream/job_framing.h"

namespace vxprint {

// Where and why a stream could not be read.
struct StreamError {
  size_t offset = 0;  // of the command's first byte
  int page = 1;       // the sheet it was on, from 1
  std::string message;
};

// Reads a printer stream as it arrives, in pieces of any size: ESC/P (ESC 3
// n, ESC K bit images, ESC @, ESC 2, ESC 0), PCL (ESC E, ESC *t#R,
// ESC *r#A, ESC *b#W rows, ESC *b0M, ESC *rB, ESC *rC) and plain text with
// CR, LF, FF, tab and backspace. Each form feed puts out a page. At the
// first command it cannot read the decoder stops and keeps what it has.
// A job cut short inside a bit image or a raster row, whose count then
// swallowed the start of the next job, is noted as a cut and the decoder
// goes on with that next job.
class StreamDecoder {
 public:
  void Feed(std::string_view bytes);
  // The end of the stream: a page in progress comes out, and a command cut
  // off by the end is an error.
  void Finish();
  // The pages put out since the last call.
  std::vector<Page> TakePages();
  const std::optional<StreamError>& Error() const { return error_; }
  // The jobs found cut so far, in stream order.
  const std::vector<StreamError>& Cuts() const { return cuts_; }

 private:
  void Decode();
  void TextByte(uint8_t ch);
  void Interpret(const print_stream::Command& command);
  void BitImage(const print_stream::Command& command);
  void Pcl(const print_stream::Command& command);
  bool PclCommand(size_t offset, char group, char command, int64_t value, std::string_view data);
  // False, and the stream taken up again at the next job, when data holds
  // the start of one.
  bool Whole(const print_stream::Command& command, std::string_view data, const std::string& name);
  void Bad(size_t offset, std::string message);
  void Text(uint8_t ch);
  void MoveDown(int64_t units);
  void Reset();

  void NewSheet();

  print_stream::JobFraming framing_;
  std::string input_;  // bytes fed and not yet read, from next_ on
  size_t next_ = 0;
  std::optional<StreamError> error_;
  std::vector<StreamError> cuts_;
  std::vector<Page> done_;
  int sheets_ = 0;  // put out so far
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
  std::vector<StreamError> cuts;
};
DecodedStream DecodePrintStream(std::string_view bytes);

}  // namespace vxprint
