#include "print_stream/job_start.h"

#include <string>

#include "print_stream/job_framing.h"

namespace print_stream {

namespace {
constexpr char kEsc = 27;
constexpr char kReturn = 13;
constexpr char kUniversalExit[] = "\x1b%-12345X";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The shape of a job's first command at the start of bytes.
bool LooksLikeJobStart(std::string_view bytes) {
  if (bytes.size() < 3 || bytes[0] != kEsc) return false;
  char c = bytes[1];
  // A reset, then a command that sets a job up: the four bytes together are
  // too rare in dot data to be chance.
  if (c == '@' || c == 'E')
    return bytes[2] == kEsc && bytes.size() >= 4 &&
           std::string_view("3*&(%E@").find(bytes[3]) != std::string_view::npos;
  if (c == '3') return bytes.size() >= 4 && bytes[3] == kReturn;
  if (c == '%') return bytes.starts_with(kUniversalExit);
  if (c == '*' && bytes[2] == 't') {
    size_t at = 3;
    while (at < bytes.size() && IsDigit(bytes[at])) ++at;
    return at > 3 && at < bytes.size() && bytes[at] == 'R';
  }
  return false;
}

// Whether the bytes read as commands that a printer takes.
bool ReadsWithoutFault(std::string_view bytes) {
  JobFraming framing;
  for (char c : bytes)
    if (framing.Feed(static_cast<uint8_t>(c)) == ByteRole::kCommandEnd &&
        !framing.LastCommand().fault.empty())
      return false;
  return true;
}
}  // namespace

size_t FindJobStart(std::string_view data) {
  for (size_t at = data.find(kEsc); at != std::string_view::npos; at = data.find(kEsc, at + 1))
    if (LooksLikeJobStart(data.substr(at)) && ReadsWithoutFault(data.substr(at))) return at;
  return std::string_view::npos;
}

}  // namespace print_stream
