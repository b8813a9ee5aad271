#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace print_stream {

// One parameter of a PCL command: ESC *b80W is group 'b' with the part
// {'W', 80} and its 80 bytes of data.
struct PclPart {
  char parameter = 0;  // upper-cased
  int64_t value = 0;
  size_t data_at = 0;  // in Command::bytes
  size_t data_size = 0;
};

// A printer command as the printer takes it, complete.
struct Command {
  size_t offset = 0;    // of its ESC in the stream
  std::string bytes;    // all of it, ESC included
  char introducer = 0;  // the byte after ESC
  bool pcl = false;     // a parameterised PCL command (ESC & ... and the like)
  char group = 0;       // PCL: the group character, 0 where there is none
  std::vector<PclPart> parts;
  // ESC/P: the fixed parameter bytes (ESC 3 n), or for a counted command the
  // bytes before its data (the mode and count bytes of ESC * m n1 n2).
  std::string_view Parameters() const { return std::string_view(bytes).substr(2, data_at - 2); }
  // The counted data of an ESC/P command (ESC K, ESC * m, ESC ( c).
  std::string_view Data() const { return std::string_view(bytes).substr(data_at); }
  std::string_view Data(const PclPart& part) const {
    return std::string_view(bytes).substr(part.data_at, part.data_size);
  }
  size_t data_at = 2;
  // Why the printer could not read it; such a command ends at the byte that
  // made no sense.
  std::string fault;
};

// What a byte is to the printer.
enum class ByteRole {
  kText,        // a character or a control code, the form feed excepted
  kFormFeed,    // a form feed that ends a page
  kInCommand,   // a byte of a command that is not complete yet
  kCommandEnd,  // the last byte of a command: LastCommand() holds it
};

// Follows a printer stream byte by byte as an ESC/P or PCL printer reads
// it: which bytes are commands, which are the counted data of a bit image
// or a raster row, and so which form feed really ends a page. A byte 0Ch in
// ESC K data or in ESC 3's parameter is a dot pattern or a line spacing,
// not a page end; a print job cut there on a 0Ch would come out garbled.
//
// ESC/P: ESC K, L, Y, Z n1 n2 and ESC * m n1 n2 bit images, ESC ( c n1 n2
// extended commands, ESC ^ m n1 n2, and the commands with fixed parameter
// bytes. PCL: ESC & * ( ) % followed by value and parameter pairs, with the
// data of every W (and of ESC &p#X). ESC * is a bit image when a mode byte
// follows it and PCL when a group letter does.
class JobFraming {
 public:
  explicit JobFraming(size_t offset = 0) : offset_(offset) {}

  ByteRole Feed(uint8_t byte);
  const Command& LastCommand() const { return command_; }
  // True between the first and the last byte of a command: a stream that
  // ends here is cut.
  bool InsideCommand() const { return state_ != State::kText; }
  // The command in progress and how far it came, for a stream cut inside it.
  std::string CutCommand() const;
  // Bytes fed so far (from the offset given at the start).
  size_t Offset() const { return offset_; }

 private:
  enum class State {
    kText,
    kEscape,      // ESC seen
    kStar,        // ESC *: a mode byte or a PCL group next
    kParen,       // ESC (: ESC/P2 extended or PCL font
    kParameters,  // fixed parameter bytes
    kCount,       // the two count bytes of a counted command
    kData,        // counted data
    kListToNul,   // ESC B and ESC D tab lists
    kPclGroup,    // after ESC & and the like: the group character
    kPclValue,    // value and parameter pairs
    kPclData,     // the data of a W part
  };

  ByteRole Begin(uint8_t byte);
  ByteRole Escape(uint8_t byte);
  ByteRole Pcl(uint8_t byte);
  ByteRole PclPartEnd(uint8_t parameter);
  ByteRole Counted(uint8_t byte);
  ByteRole End();
  ByteRole Fault(std::string why);
  void StartPcl();

  size_t offset_;
  State state_ = State::kText;
  Command command_;
  size_t parameters_left_ = 0;
  size_t count_unit_ = 1;  // bytes of data per counted unit (dot column)
  size_t data_left_ = 0;
  // PCL value in progress.
  bool value_negative_ = false;
  int64_t value_ = 0;
  int digits_ = 0;
  bool in_fraction_ = false;
  bool pcl_ended_ = false;  // the part in progress ends the command
};

}  // namespace print_stream
