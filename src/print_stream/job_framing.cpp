#include "print_stream/job_framing.h"

#include <cstdio>

namespace print_stream {

namespace {
constexpr uint8_t kEsc = 27;
constexpr uint8_t kFormFeed = 12;
constexpr uint8_t kNul = 0;
constexpr uint8_t kFirstPrintable = 32;
constexpr uint8_t kDelete = 127;
// PCL: a data count above this is no command a printer takes.
constexpr int64_t kMostPclData = 32767;
constexpr int kMostDigits = 9;
constexpr size_t kCountBytes = 2;
constexpr int kUnsigned8 = 8;

bool IsParameterChar(uint8_t c) { return c >= 0x60 && c <= 0x7E; }
bool IsTerminationChar(uint8_t c) { return c >= 0x40 && c <= 0x5E; }
bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool IsValueChar(uint8_t c) { return IsDigit(c) || c == '+' || c == '-' || c == '.'; }
// The introducers of parameterised PCL commands that ESC/P does not use
// for commands of its own.
bool IsPclIntroducer(uint8_t c) { return c == '&' || c == ')' || c == '%'; }
char Upper(uint8_t c) { return static_cast<char>(IsParameterChar(c) ? c - 0x20 : c); }

std::string ByteName(uint8_t c) {
  char text[16];
  if (c > kFirstPrintable && c < kDelete)
    std::snprintf(text, sizeof text, "%c", c);
  else
    std::snprintf(text, sizeof text, "%02Xh", c);
  return text;
}

// ESC/P commands with a fixed number of parameter bytes after the letter.
size_t FixedParameters(uint8_t c) {
  switch (c) {
    case '3':
    case 'A':
    case 'J':
    case 'j':
    case '+':
    case 'Q':
    case 'l':
    case 'N':
    case 'C':
    case '!':
    case '-':
    case 'W':
    case 'w':
    case 'x':
    case 'k':
    case 'S':
    case 'U':
    case 'p':
    case 'r':
    case 't':
    case 'R':
    case 'a':
    case 'I':
    case '/':
    case 'q':
    case ' ':
    case 's':
    case 'i':
    case 'm':
      return 1;
    case '$':
    case '\\':
    case '?':
    case 'c':
    case 'e':
    case 'f':
      return 2;
    case 'X':
    case ':':
      return 3;
    default:
      return 0;
  }
}

bool IsBitImage(uint8_t c) { return c == 'K' || c == 'L' || c == 'Y' || c == 'Z'; }

// Bytes a dot column of ESC * m takes: 8-dot modes 1, 24-dot modes 3,
// 48-dot modes 6.
size_t BytesPerColumn(uint8_t mode) {
  if (mode >= 71) return 6;
  if (mode >= 32) return 3;
  return 1;
}
}  // namespace

ByteRole JobFraming::Feed(uint8_t byte) {
  ++offset_;
  if (state_ == State::kText) return Begin(byte);
  command_.bytes.push_back(static_cast<char>(byte));
  switch (state_) {
    case State::kEscape:
      return Escape(byte);
    case State::kStar:
      if (IsParameterChar(byte)) {
        StartPcl();
        command_.group = static_cast<char>(byte);
        return ByteRole::kInCommand;
      }
      if (command_.introducer == '*') count_unit_ = BytesPerColumn(byte);
      state_ = State::kCount;
      return ByteRole::kInCommand;
    case State::kParen:
      if (byte == 's' || byte == 'f') {
        StartPcl();
        command_.group = static_cast<char>(byte);
        return ByteRole::kInCommand;
      }
      if (IsValueChar(byte)) {  // a symbol set, ESC (8U
        StartPcl();
        return Pcl(byte);
      }
      count_unit_ = 1;  // ESC/P2: ESC ( c n1 n2 data
      state_ = State::kCount;
      return ByteRole::kInCommand;
    case State::kParameters:
      // ESC C 0 n: the page length in inches, one byte more.
      if (command_.introducer == 'C' && byte == kNul && command_.bytes.size() == 3)
        return ByteRole::kInCommand;
      if (--parameters_left_ == 0) return End();
      return ByteRole::kInCommand;
    case State::kCount:
      return Counted(byte);
    case State::kData:
      if (--data_left_ == 0) return End();
      return ByteRole::kInCommand;
    case State::kListToNul:
      return byte == kNul ? End() : ByteRole::kInCommand;
    case State::kPclGroup:
      if (IsParameterChar(byte)) {
        command_.group = static_cast<char>(byte);
        state_ = State::kPclValue;
        return ByteRole::kInCommand;
      }
      if (IsValueChar(byte) || IsTerminationChar(byte)) {  // ESC %-12345X has no group
        state_ = State::kPclValue;
        return Pcl(byte);
      }
      return Fault("malformed PCL command: ESC " +
                   ByteName(static_cast<uint8_t>(command_.introducer)) + " " + ByteName(byte));
    case State::kPclValue:
      return Pcl(byte);
    case State::kPclData:
      if (--data_left_ > 0) return ByteRole::kInCommand;
      state_ = State::kPclValue;
      return pcl_ended_ ? End() : ByteRole::kInCommand;
    case State::kText:
      break;
  }
  return ByteRole::kText;
}

ByteRole JobFraming::Begin(uint8_t byte) {
  if (byte == kFormFeed) return ByteRole::kFormFeed;
  if (byte != kEsc) return ByteRole::kText;
  command_ = Command{};
  command_.offset = offset_ - 1;
  command_.bytes.push_back(static_cast<char>(byte));
  state_ = State::kEscape;
  return ByteRole::kInCommand;
}

ByteRole JobFraming::Escape(uint8_t byte) {
  command_.introducer = static_cast<char>(byte);
  command_.data_at = 2;
  if (IsBitImage(byte)) {
    count_unit_ = 1;
    state_ = State::kCount;
  } else if (byte == '^') {  // ESC ^ m n1 n2: 9-pin dots of two bytes a column
    count_unit_ = 2;
    state_ = State::kStar;
  } else if (byte == '*') {
    state_ = State::kStar;
  } else if (byte == '(') {
    state_ = State::kParen;
  } else if (byte == 'B' || byte == 'D') {
    state_ = State::kListToNul;
  } else if (IsPclIntroducer(byte)) {
    StartPcl();
    state_ = State::kPclGroup;
  } else if ((parameters_left_ = FixedParameters(byte)) > 0) {
    state_ = State::kParameters;
  } else {
    return End();
  }
  return ByteRole::kInCommand;
}

void JobFraming::StartPcl() {
  command_.pcl = true;
  state_ = State::kPclValue;
  value_negative_ = false;
  value_ = 0;
  digits_ = 0;
  in_fraction_ = false;
  pcl_ended_ = false;
}

ByteRole JobFraming::Pcl(uint8_t byte) {
  if ((byte == '+' || byte == '-') && digits_ == 0 && !in_fraction_ && !value_negative_) {
    value_negative_ = byte == '-';
    return ByteRole::kInCommand;
  }
  if (IsDigit(byte)) {
    if (in_fraction_) return ByteRole::kInCommand;
    if (++digits_ > kMostDigits) return Fault("PCL command with an over-long number");
    value_ = value_ * 10 + (byte - '0');
    return ByteRole::kInCommand;
  }
  if (byte == '.' && !in_fraction_) {
    in_fraction_ = true;
    return ByteRole::kInCommand;
  }
  if (IsParameterChar(byte) || IsTerminationChar(byte)) return PclPartEnd(byte);
  std::string name = "ESC " + ByteName(static_cast<uint8_t>(command_.introducer));
  if (command_.group) name += " " + ByteName(static_cast<uint8_t>(command_.group));
  return Fault("malformed PCL command: " + name + " ends in " + ByteName(byte));
}

ByteRole JobFraming::PclPartEnd(uint8_t parameter) {
  PclPart part{Upper(parameter), value_negative_ ? -value_ : value_, 0, 0};
  value_negative_ = false;
  value_ = 0;
  digits_ = 0;
  in_fraction_ = false;
  pcl_ended_ = IsTerminationChar(parameter);
  bool has_data = part.parameter == 'W' ||
                  (command_.introducer == '&' && command_.group == 'p' && part.parameter == 'X');
  if (has_data && part.value > kMostPclData)
    return Fault("PCL data of " + std::to_string(part.value) + " bytes");
  if (has_data && part.value > 0) {
    part.data_at = command_.bytes.size();
    part.data_size = static_cast<size_t>(part.value);
    data_left_ = part.data_size;
    command_.parts.push_back(part);
    state_ = State::kPclData;
    return ByteRole::kInCommand;
  }
  part.data_at = command_.bytes.size();
  command_.parts.push_back(part);
  return pcl_ended_ ? End() : ByteRole::kInCommand;
}

ByteRole JobFraming::Counted(uint8_t) {
  size_t have = command_.bytes.size() - command_.data_at;
  // The mode byte of ESC * m and ESC ^ m comes before the count.
  size_t mode = command_.introducer == '*' || command_.introducer == '^' ? 1 : 0;
  if (command_.introducer == '(') mode = 1;  // ESC ( c: its command letter
  if (have < mode + kCountBytes) return ByteRole::kInCommand;
  size_t low = static_cast<uint8_t>(command_.bytes[command_.data_at + mode]);
  size_t high = static_cast<uint8_t>(command_.bytes[command_.data_at + mode + 1]);
  command_.data_at += mode + kCountBytes;
  data_left_ = (low | high << kUnsigned8) * count_unit_;
  if (data_left_ == 0) return End();
  state_ = State::kData;
  return ByteRole::kInCommand;
}

ByteRole JobFraming::End() {
  // Counted commands have set where their data starts; the others have none.
  if (state_ != State::kData && state_ != State::kCount) command_.data_at = command_.bytes.size();
  state_ = State::kText;
  return ByteRole::kCommandEnd;
}

ByteRole JobFraming::Fault(std::string why) {
  command_.fault = std::move(why);
  return End();
}

std::string JobFraming::CutCommand() const {
  std::string name = "ESC " + ByteName(static_cast<uint8_t>(command_.introducer));
  switch (state_) {
    case State::kText:
      return "";
    case State::kEscape:
      return "an ESC command";
    case State::kStar:
    case State::kParen:
    case State::kPclGroup:
    case State::kPclValue:
      return command_.pcl ? "a PCL command" : name + " before its count";
    case State::kParameters:
      return name + " before its parameters";
    case State::kListToNul:
      return name + " before its closing NUL";
    case State::kCount:
      if (IsBitImage(static_cast<uint8_t>(command_.introducer)) || command_.introducer == '*')
        return name + " (bit image) before its dot count";
      return name + " before its count";
    case State::kData: {
      size_t there = command_.bytes.size() - command_.data_at;
      size_t announced = there + data_left_;
      if (command_.introducer == '(')
        return name + ": " + std::to_string(announced) + " bytes announced, " +
               std::to_string(there) + " there";
      return name + " (bit image): " + std::to_string(announced / count_unit_) +
             " dot columns announced, " + std::to_string(there / count_unit_) + " there";
    }
    case State::kPclData: {
      const PclPart& part = command_.parts.back();
      std::string pcl = "ESC " + std::string(1, command_.introducer) +
                        (command_.group ? std::string(1, command_.group) : "") +
                        std::to_string(part.value) + part.parameter;
      bool row = command_.introducer == '*' && command_.group == 'b';
      return pcl + (row ? " (raster row): " : " (data): ") +
             std::to_string(part.data_size - data_left_) + " bytes there";
    }
  }
  return "";
}

}  // namespace print_stream
