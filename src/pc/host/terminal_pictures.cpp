#include "pc/host/terminal_pictures.h"

#include "pc/host/sixel_image.h"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

namespace pc::host {

namespace {

// The kitty graphics query (a one-pixel image that is checked, not shown)
// and then the primary device attributes, which every terminal answers: the
// kitty answer, if any, comes first.
constexpr std::string_view kQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\\x1b[c";
constexpr std::string_view kKittyOk = "_Gi=31;OK";
// Attribute 4 in the device attributes answer: sixel graphics.
constexpr std::string_view kAttributesStart = "\x1b[?";
constexpr int kSixelAttribute = 4;
// Terminals on this machine answer within a millisecond (xterm and tmux,
// measured; the Linux console answers from the kernel as the query is
// written; kitty from its input thread). A loaded machine or a slow link gets
// a good margin; a terminal that never answers costs this once per chain.
constexpr auto kAnswerTimeout = std::chrono::milliseconds(50);
constexpr size_t kMaxAnswer = 512;
// The answer handed on to the next program of a chain, as its setting word.
constexpr char kChainVariable[] = "VX_TERMINAL_PICTURES";

// Braille patterns: U+2800 plus the bits of the dots set. Without dots, a
// space is written instead, which copies and reads as one.
constexpr char32_t kBrailleBase = 0x2800;
constexpr std::string_view kSixelScrollingOff = "\x1b[?80h";
constexpr std::string_view kSixelScrollingOn = "\x1b[?80l";

bool HasSixelAttribute(std::string_view answer) {
  size_t at = answer.find(kAttributesStart);
  if (at == std::string_view::npos) return false;
  size_t end = answer.find('c', at);
  if (end == std::string_view::npos) return false;
  std::string_view params =
      answer.substr(at + kAttributesStart.size(), end - at - kAttributesStart.size());
  int value = 0;
  bool any = false;
  for (char c : params) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
      any = true;
    } else {
      if (any && value == kSixelAttribute) return true;
      value = 0;
      any = false;
    }
  }
  return any && value == kSixelAttribute;
}

// The whole device attributes answer has arrived.
bool AnswerComplete(std::string_view answer) {
  size_t at = answer.find(kAttributesStart);
  return at != std::string_view::npos && answer.find('c', at) != std::string_view::npos;
}

// Braille has 2 x 4 dots a cell.
constexpr int kDotsAcross = 2;
constexpr int kDotsDown = 4;
constexpr uint32_t kBlack = 0x000000;
constexpr char32_t kFullBlock = U'\u2588';
constexpr uint8_t kBlankAttr = 0x07;
// The bit of each dot of a braille cell, by row then column.
constexpr std::array<std::array<int, kDotsAcross>, kDotsDown> kBrailleBit = {
    {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}}};

// The picture at one pixel a braille dot. Averaging would dim a line one
// pixel wide to grey; instead a dot takes the colour that stands out in its
// area: the most common one other than the area's ground, if any.
Image DotPicture(const Image& picture, int columns, int rows) {
  Image dots(columns * kDotsAcross, rows * kDotsDown);
  std::vector<std::pair<uint32_t, int>> counts;
  for (int dy = 0; dy < dots.height; ++dy) {
    int y0 = dy * picture.height / dots.height;
    int y1 = std::max(y0 + 1, (dy + 1) * picture.height / dots.height);
    for (int dx = 0; dx < dots.width; ++dx) {
      int x0 = dx * picture.width / dots.width;
      int x1 = std::max(x0 + 1, (dx + 1) * picture.width / dots.width);
      counts.clear();
      for (int y = y0; y < y1 && y < picture.height; ++y)
        for (int x = x0; x < x1 && x < picture.width; ++x) {
          uint32_t c = picture.Get(x, y);
          auto it = std::find_if(counts.begin(), counts.end(),
                                 [c](const auto& e) { return e.first == c; });
          if (it == counts.end())
            counts.emplace_back(c, 1);
          else
            ++it->second;
        }
      if (counts.empty()) continue;
      std::sort(counts.begin(), counts.end(),
                [](const auto& a, const auto& b) { return a.second > b.second; });
      dots.Set(dx, dy, counts.size() > 1 ? counts[1].first : counts[0].first);
    }
  }
  return dots;
}

// One cell of dots: every dot that is not black is set, in the colour most
// of them have; all eight set is a full block.
SymbolCell BrailleCell(const Image& dots, int column, int row) {
  int bits = 0;
  std::array<std::pair<uint32_t, int>, kDotsAcross * kDotsDown> counts{};
  size_t colours = 0;
  for (int y = 0; y < kDotsDown; ++y)
    for (int x = 0; x < kDotsAcross; ++x) {
      uint32_t c = dots.Get(column * kDotsAcross + x, row * kDotsDown + y);
      if (c == kBlack) continue;
      bits |= kBrailleBit[static_cast<size_t>(y)][static_cast<size_t>(x)];
      auto end = counts.begin() + static_cast<std::ptrdiff_t>(colours);
      auto it = std::find_if(counts.begin(), end, [c](const auto& e) { return e.first == c; });
      if (it == end)
        counts[colours++] = {c, 1};
      else
        ++it->second;
    }
  if (bits == 0) return SymbolCell{U' ', kBlankAttr};
  auto most =
      std::max_element(counts.begin(), counts.begin() + static_cast<std::ptrdiff_t>(colours),
                       [](const auto& a, const auto& b) { return a.second < b.second; });
  constexpr int kAllDots = 0xFF;
  return SymbolCell{bits == kAllDots ? kFullBlock : kBrailleBase + static_cast<char32_t>(bits),
                    NearestPcColour(most->first)};
}

}  // namespace

bool ParsePictureMode(std::string_view text, std::optional<PictureMode>& mode) {
  if (text == "auto")
    mode.reset();
  else if (text == "sixel")
    mode = PictureMode::kSixel;
  else if (text == "kitty")
    mode = PictureMode::kKitty;
  else if (text == "symbols")
    mode = PictureMode::kSymbols;
  else if (text == "text")
    mode = PictureMode::kText;
  else
    return false;
  return true;
}

std::string_view PictureModeName(PictureMode mode) {
  switch (mode) {
    case PictureMode::kSixel:
      return "sixel";
    case PictureMode::kKitty:
      return "kitty";
    case PictureMode::kSymbols:
      return "symbols";
    case PictureMode::kText:
      break;
  }
  return "text";
}

std::optional<PictureMode> PicturesFromChain() {
  const char* text = std::getenv(kChainVariable);
  if (text == nullptr) return std::nullopt;
  std::optional<PictureMode> mode;
  bool ok = ParsePictureMode(text, mode);
  // Only for the program that follows directly.
  unsetenv(kChainVariable);
  return ok ? mode : std::nullopt;
}

void HandPicturesOn(PictureMode mode) {
  setenv(kChainVariable, std::string(PictureModeName(mode)).c_str(), 1);
}

PictureMode DetectPictureMode(int in_fd, int out_fd) {
  if (::write(out_fd, kQuery.data(), kQuery.size()) != static_cast<ssize_t>(kQuery.size()))
    return PictureMode::kSymbols;
  std::string answer;
  auto until = std::chrono::steady_clock::now() + kAnswerTimeout;
  while (!AnswerComplete(answer) && answer.size() < kMaxAnswer) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd in{in_fd, POLLIN, 0};
    if (::poll(&in, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[128];
    ssize_t n = ::read(in_fd, buffer, sizeof buffer);
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
  }
  if (answer.find(kKittyOk) != std::string::npos) return PictureMode::kKitty;
  if (HasSixelAttribute(answer)) return PictureMode::kSixel;
  return PictureMode::kSymbols;
}

PictureMode AskTerminalForPictures(int in_fd, int out_fd) {
  termios saved{};
  if (::tcgetattr(in_fd, &saved) != 0) return PictureMode::kSymbols;
  termios raw = saved;
  // The answer is read as it comes and never echoed.
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  // A Ctrl-C or kill while the answer is awaited waits until the terminal is
  // back as it was.
  sigset_t stop{};
  sigemptyset(&stop);
  for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&stop, signal_number);
  sigset_t before{};
  sigprocmask(SIG_BLOCK, &stop, &before);
  PictureMode mode = PictureMode::kSymbols;
  if (::tcsetattr(in_fd, TCSANOW, &raw) == 0) {
    mode = DetectPictureMode(in_fd, out_fd);
    ::tcsetattr(in_fd, TCSANOW, &saved);
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  return mode;
}

std::optional<std::pair<int, int>> CellPixels(int out_fd) {
  struct winsize size {};
  if (::ioctl(out_fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0 ||
      size.ws_xpixel == 0 || size.ws_ypixel == 0)
    return std::nullopt;
  return std::pair{size.ws_xpixel / size.ws_col, size.ws_ypixel / size.ws_row};
}

// Braille dots, or a full block where all eight are set, each cell in one
// colour on the terminal's black (a background of 8 colours would stand in
// badly for bright ones). Worked out directly: a symbol matcher would only
// find the same pattern, at many times the cost.
std::vector<SymbolCell> PictureSymbols(const Image& picture, int columns, int rows) {
  Image dots = DotPicture(picture, columns, rows);
  std::vector<SymbolCell> cells(static_cast<size_t>(columns) * rows);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < columns; ++x)
      cells[static_cast<size_t>(y) * columns + x] = BrailleCell(dots, x, y);
  return cells;
}

namespace {

// The kitty graphics protocol's largest piece of data in one sequence.
constexpr size_t kKittyChunk = 4096;

std::string Base64(const std::string& bytes) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t v = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) v |= static_cast<uint8_t>(bytes[i + 2]);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kDigits[(v >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kDigits[v & 63] : '=';
  }
  return out;
}

// The picture's RGB pixels compressed with zlib (o=z), which a chart of
// lines on black shrinks to a small part, shown scaled over columns x rows
// cells; the terminal is asked not to answer (q=2).
std::string KittyImage(const Image& picture, int columns, int rows) {
  uLongf size = compressBound(static_cast<uLong>(picture.rgb.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, picture.rgb.data(),
                static_cast<uLong>(picture.rgb.size()), Z_BEST_SPEED) != Z_OK)
    return "";
  packed.resize(size);
  std::string data = Base64(packed);
  std::string out;
  for (size_t at = 0; at < data.size() || at == 0; at += kKittyChunk) {
    bool last = at + kKittyChunk >= data.size();
    out += "\x1b_G";
    if (at == 0)
      out += "a=T,f=24,o=z,q=2,s=" + std::to_string(picture.width) +
             ",v=" + std::to_string(picture.height) + ",c=" + std::to_string(columns) +
             ",r=" + std::to_string(rows) + ",";
    out += last ? "m=0;" : "m=1;";
    out += data.substr(at, kKittyChunk);
    out += "\x1b\\";
  }
  return out;
}

}  // namespace

std::string PictureImage(const Image& picture, PictureMode mode, int columns, int rows,
                         int cell_width, int cell_height) {
  if (mode == PictureMode::kKitty) return KittyImage(picture, columns, rows);
  // A sixel image that reaches the last row would scroll the screen: sixel
  // scrolling is off while it is drawn (the image then starts at the top left).
  return std::string(kSixelScrollingOff) +
         SixelImage(picture, columns * cell_width, rows * cell_height) +
         std::string(kSixelScrollingOn);
}

std::string_view KittyDeleteImages() { return "\x1b_Ga=d\x1b\\"; }

}  // namespace pc::host
