#include "pc/host/terminal_display.h"

#include <curses.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <iostream>
#include <optional>

#include "pc/host/cp437.h"
#include "pc/host/picture.h"
#include "pc/host/screenshot.h"
#include "pc/host/terminal_glyphs.h"
#include "pc/host/terminal_keys.h"
#include "pc/host/terminal_pictures.h"
#include "pc/host/terminal_restore.h"

namespace pc::host {

namespace {

constexpr int kRows = TextVideo::kRows;
constexpr int kColumns = TextVideo::kColumns;
// Long enough for the rest of an Alt or cursor key sequence to arrive, short
// enough that Esc alone feels immediate.
constexpr int kEscapeDelayMs = 25;
constexpr uint8_t kCtrlC = 3;
// Keys read but not yet taken; more than a burst of typing or a route string
// pasted whole (200 characters), so only a flood is lost.
constexpr size_t kMaxPendingKeys = 1024;
// A burst of tones rings the bell once, not for seconds afterwards.
constexpr auto kBellInterval = std::chrono::milliseconds(250);

// Attribute byte: foreground in the low nibble (bit 3 bright), background in
// bits 4..6, blink in bit 7.
constexpr int kForegroundMask = 0x0F;
constexpr int kBrightBit = 0x08;
constexpr int kBaseColourMask = 0x07;
constexpr int kBackgroundShift = 4;
constexpr int kBrightColourOffset = 8;
constexpr int kColourCombinations = 16 * 8;

// PC colour numbers 0..7 in curses' numbering.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

enum class ColourDepth { kNone, kEight, kSixteen };

struct Cell {
  uint8_t ch = 0;
  uint8_t attr = 0;
  char32_t symbol = 0;  // a picture's symbol, shown in place of ch
  bool operator==(const Cell&) const = default;
};

bool BigEnough(int columns, int rows) { return columns >= kColumns && rows >= kRows; }

std::string SizeMessage(int columns, int rows) {
  return "This program needs a terminal of at least 80 x 25; this one is " +
         std::to_string(columns) + " x " + std::to_string(rows) + ".";
}

// Shown in place of the screen while the terminal is too small; short enough
// to fit a narrow one.
std::string ShrunkNote(int columns, int rows) {
  return "Please enlarge the terminal to 80 x 25 (now " + std::to_string(columns) + " x " +
         std::to_string(rows) + ").";
}

// What endwin would send, for the signal handler that cannot call it.
std::string LeaveSequence() {
  std::string out;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    const char* s = tigetstr(name);
    if (s != nullptr && s != reinterpret_cast<const char*>(-1)) out += s;
  }
  return out;
}

// Where the picture of a graphics screen would be, this terminal can only say
// that it is there; the texts printed over it stand in their cells. The note
// keeps to the map's side of the charts, clear of their lists.
constexpr int kNoteRow = 12;
constexpr int kNoteColumn = 3;
constexpr uint8_t kNoteAttr = 0x70;

std::string PictureNote(const ScreenView& video) {
  const GraphicsVideo& g = video.graphics();
  return " " + std::to_string(g.Width()) + " x " + std::to_string(g.Height()) +
         " picture: not shown in this terminal ";
}

Cell WithPictureNote(const ScreenView& video, int row, int column, Cell cell) {
  if (row != kNoteRow || column < kNoteColumn) return cell;
  std::string note = PictureNote(video);
  size_t at = static_cast<size_t>(column - kNoteColumn);
  if (at >= note.size()) return cell;
  return Cell{static_cast<uint8_t>(note[at]), kNoteAttr};
}

// Where a screenshot went stands this long on the bottom row, white on red,
// over whatever the program shows there.
constexpr auto kShotNoteTime = std::chrono::seconds(2);
constexpr uint8_t kShotNoteAttr = 0x4F;

// While a graphics screen is shown: its picture redrawn at most this often,
// so that a program drawing line by line is not slowed down by it.
constexpr auto kPictureInterval = std::chrono::milliseconds(100);
// A cell size for images when the terminal does not tell its own: small, so
// that the picture never runs off the screen.
constexpr std::pair<int, int> kFallbackCellPixels = {6, 12};

class TerminalDisplay final : public Display, public KeySource {
 public:
  // answer: what the terminal said it shows, when it was asked (here or by
  // the program before in a chain) rather than told by a setting.
  TerminalDisplay(SCREEN* screen, std::unique_ptr<TerminalRestore> restore, PictureMode pictures,
                  std::optional<PictureMode> answer);
  ~TerminalDisplay() override;
  TerminalDisplay(const TerminalDisplay&) = delete;
  TerminalDisplay& operator=(const TerminalDisplay&) = delete;

  void Present(const ScreenView& screen) override;
  std::optional<int64_t> MicrosToOwnChange() const override;
  KeySource* Keys() override { return this; }
  void Beep(int frequency) override;
  void Suspend() override;
  void SaveScreenshot(const ScreenView& screen) override;
  std::optional<KeyPress> PollKey() override;
  // curses reads the keys from standard input.
  int WaitDescriptor() const override { return suspended_ ? -1 : STDIN_FILENO; }

 private:
  void Leave();
  void Resume();
  void Pump();
  void InterruptByCtrlC();
  void ShowTooSmall();
  void Draw(int row, int column, Cell cell);
  void PlaceCursor(const ScreenView& video);
  short PairFor(int foreground, int background);
  Cell PictureCell(const ScreenView& video, int row, int column, Cell text);
  void ShowImage(const ScreenView& video);
  void LeavePicture();

  SCREEN* screen_;
  // The signal handlers point at this object: it stays where it is.
  std::unique_ptr<TerminalRestore> restore_;
  TerminalKeyDecoder decoder_;
  std::deque<KeyPress> pending_;
  std::array<Cell, kRows * kColumns> shadow_{};
  std::array<short, kColourCombinations> pairs_{};
  short next_pair_ = 1;
  ColourDepth depth_ = ColourDepth::kNone;
  bool unicode_ = false;
  bool full_redraw_ = true;
  bool resized_ = false;
  bool note_shown_ = false;
  bool suspended_ = false;
  int cursor_shown_ = -1;  // as last given to curs_set; -1 before the first
  std::optional<std::chrono::steady_clock::time_point> last_bell_;
  // Told on the shell's screen once curses has let go of it.
  Screenshots shots_;
  std::string shot_note_;
  std::chrono::steady_clock::time_point shot_note_until_;
  // Whether the bottom row shows the note now: its coming and going are
  // changes of the display's own that the machine must present.
  bool shot_note_shown_ = false;
  PictureMode pictures_;
  std::optional<PictureMode> answer_;
  // The picture as last converted, and which state of the screen it shows.
  std::vector<SymbolCell> symbols_;
  std::optional<uint64_t> picture_changes_;
  std::chrono::steady_clock::time_point picture_time_;
  // A changed picture held back until its interval has passed.
  bool picture_behind_ = false;
  bool image_shown_ = false;
  // The image as last sent, while it is shown.
  std::string image_sent_;
  // The picture's state as last seen, and since when it has stayed so.
  std::optional<uint64_t> settling_changes_;
  std::chrono::steady_clock::time_point settling_since_;
};

TerminalDisplay::TerminalDisplay(SCREEN* screen, std::unique_ptr<TerminalRestore> restore,
                                 PictureMode pictures, std::optional<PictureMode> answer)
    : screen_(screen), restore_(std::move(restore)), pictures_(pictures), answer_(answer) {
  pairs_.fill(-1);
  // Raw: Ctrl-C, Ctrl-S and Ctrl-Z reach the program as keys.
  raw();
  noecho();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(kEscapeDelayMs);
  if (has_colors() && start_color() == OK) {
    depth_ = (COLORS >= 16 && COLOR_PAIRS > kColourCombinations) ? ColourDepth::kSixteen
                                                                 : ColourDepth::kEight;
  }
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Braille and block symbols need Unicode.
  if (pictures_ == PictureMode::kSymbols && !unicode_) pictures_ = PictureMode::kText;
  // A kitty terminal keeps images apart from the text: they go with the program.
  restore_->SetLeaveSequence(
      std::string(pictures_ == PictureMode::kKitty ? KittyDeleteImages() : "") + LeaveSequence());
  restore_->Arm();
}

TerminalDisplay::~TerminalDisplay() {
  if (!suspended_) Leave();
  delscreen(screen_);
  shots_.Report(std::cerr);
}

void TerminalDisplay::Leave() {
  LeavePicture();
  endwin();
  restore_->Disarm();
}

void TerminalDisplay::Suspend() {
  if (suspended_) return;
  Leave();
  suspended_ = true;
  // The next program runs in this terminal: it need not ask again.
  if (answer_) HandPicturesOn(*answer_);
  shots_.Report(std::cerr);
}

// Where it went is on the bottom row for a moment, and told again at the
// end; the bell says it failed.
void TerminalDisplay::SaveScreenshot(const ScreenView& screen) {
  if (!shots_.Save(RenderScreen(screen)) && !suspended_) beep();
  shot_note_ = shots_.LastNote();
  shot_note_until_ = std::chrono::steady_clock::now() + kShotNoteTime;
}

void TerminalDisplay::Resume() {
  restore_->Arm();
  suspended_ = false;
  full_redraw_ = true;
  cursor_shown_ = -1;
  clearok(curscr, TRUE);
}

// Raw mode takes Ctrl-C as a key; it does what it does in a cooked
// terminal. The handler in force decides: the terminal's restore ends the
// program, a program that leaves its own way notes it and goes on to its exit.
void TerminalDisplay::InterruptByCtrlC() {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  std::raise(SIGINT);
}

void TerminalDisplay::Pump() {
  if (suspended_) return;
  wint_t ch = 0;
  for (int rc; (rc = get_wch(&ch)) != ERR;) {
    if (rc == KEY_CODE_YES && ch == KEY_RESIZE) {
      resized_ = true;
      continue;
    }
    decoder_.Feed(rc == KEY_CODE_YES ? TerminalInput::KeyCode(static_cast<int>(ch))
                                     : TerminalInput::Char(static_cast<char32_t>(ch)));
  }
  // curses has already waited the escape delay for whatever follows an Esc.
  decoder_.Idle();
  // Keys typed at a screen nobody can see (the terminal too small) would act
  // unseen: they are dropped.
  bool visible = BigEnough(COLS, LINES);
  while (std::optional<KeyPress> k = decoder_.Take()) {
    if (*k == key::Char(kCtrlC))
      InterruptByCtrlC();
    else if (visible && pending_.size() < kMaxPendingKeys)
      pending_.push_back(*k);
  }
}

std::optional<KeyPress> TerminalDisplay::PollKey() {
  if (pending_.empty()) Pump();
  if (pending_.empty()) return std::nullopt;
  KeyPress k = pending_.front();
  pending_.pop_front();
  return k;
}

void TerminalDisplay::Beep(int frequency) {
  if (suspended_ || frequency <= 0) return;
  auto now = std::chrono::steady_clock::now();
  if (last_bell_ && now - *last_bell_ < kBellInterval) return;
  beep();
  last_bell_ = now;
}

std::optional<int64_t> TerminalDisplay::MicrosToOwnChange() const {
  if (resized_) return 0;
  auto now = std::chrono::steady_clock::now();
  auto micros_to = [now](std::chrono::steady_clock::time_point when) {
    return std::chrono::duration_cast<std::chrono::microseconds>(when - now).count();
  };
  std::optional<int64_t> due;
  bool note_wanted = !shot_note_.empty() && now < shot_note_until_;
  if (note_wanted != shot_note_shown_)
    due = 0;
  else if (shot_note_shown_)
    due = micros_to(shot_note_until_);
  if (picture_behind_) {
    int64_t picture = micros_to(std::max(picture_time_, settling_since_) + kPictureInterval);
    due = due ? std::min(*due, picture) : picture;
  }
  return due;
}

void TerminalDisplay::Present(const ScreenView& video) {
  if (suspended_) Resume();
  picture_behind_ = false;
  Pump();
  if (resized_) {
    resized_ = false;
    note_shown_ = false;
    full_redraw_ = true;
    clearok(curscr, TRUE);
  }
  if (!BigEnough(COLS, LINES)) {
    ShowTooSmall();
    return;
  }
  if (!video.IsGraphics()) LeavePicture();
  // Drawing anew clears an image from the screen too.
  if (full_redraw_) image_shown_ = false;
  if (full_redraw_) erase();
  bool shot_note = !shot_note_.empty() && std::chrono::steady_clock::now() < shot_note_until_;
  shot_note_shown_ = shot_note;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      Cell cell{video.Char(row, column), video.Attr(row, column)};
      if (video.IsGraphics()) cell = PictureCell(video, row, column, cell);
      if (shot_note && row == kRows - 1) {
        size_t at = static_cast<size_t>(column);
        cell = Cell{static_cast<uint8_t>(at < shot_note_.size() ? shot_note_[at] : ' '),
                    kShotNoteAttr};
      }
      Cell& shown = shadow_[static_cast<size_t>(row * kColumns + column)];
      if (full_redraw_ || cell != shown) {
        Draw(row, column, cell);
        shown = cell;
      }
    }
  }
  full_redraw_ = false;
  PlaceCursor(video);
  refresh();
  if (video.IsGraphics()) ShowImage(video);
}

// What a cell of a graphics screen shows: the text printed there, else the
// picture's symbol; under an image, nothing; in text only, the note.
Cell TerminalDisplay::PictureCell(const ScreenView& video, int row, int column, Cell text) {
  switch (pictures_) {
    case PictureMode::kText:
      return WithPictureNote(video, row, column, text);
    case PictureMode::kSixel:
    case PictureMode::kKitty:
      return Cell{' ', 0};
    case PictureMode::kSymbols:
      break;
  }
  if (video.graphics().Text(row, column).written) return text;
  auto now = std::chrono::steady_clock::now();
  uint64_t changes = video.graphics().Changes();
  if (picture_changes_ != changes &&
      (!picture_changes_ || now - picture_time_ >= kPictureInterval)) {
    symbols_ = PictureSymbols(RenderScreen(video), kColumns, kRows);
    picture_changes_ = changes;
    picture_time_ = now;
  }
  if (picture_changes_ != changes) picture_behind_ = true;
  if (symbols_.empty()) return Cell{' ', 0};
  const SymbolCell& symbol = symbols_[static_cast<size_t>(row * kColumns + column)];
  return Cell{' ', symbol.attr, symbol.ch};
}

// The image goes over the cells curses has drawn blank, the cursor put back
// where curses left it.
void TerminalDisplay::ShowImage(const ScreenView& video) {
  if (pictures_ != PictureMode::kSixel && pictures_ != PictureMode::kKitty) return;
  auto now = std::chrono::steady_clock::now();
  uint64_t changes = video.graphics().Changes();
  if (image_shown_ && picture_changes_ == changes) return;
  // A picture still being drawn is not sent: only one that has stayed as it
  // is for an interval, so a redraw of the same chart sends nothing.
  if (changes != settling_changes_) {
    settling_changes_ = changes;
    settling_since_ = now;
  }
  if (now - settling_since_ < kPictureInterval ||
      (image_shown_ && now - picture_time_ < kPictureInterval)) {
    picture_behind_ = true;
    return;
  }
  std::pair<int, int> cell = CellPixels(STDOUT_FILENO).value_or(kFallbackCellPixels);
  std::string out =
      "\x1b"
      "7\x1b[1;1H";
  std::string image =
      PictureImage(RenderScreen(video), pictures_, kColumns, kRows, cell.first, cell.second);
  picture_changes_ = changes;
  picture_time_ = now;
  // Drawn again the same (R on the chart): the terminal shows it already.
  if (image_shown_ && image == image_sent_) return;
  if (pictures_ == PictureMode::kKitty) out += KittyDeleteImages();
  out += image;
  out +=
      "\x1b"
      "8";
  fwrite(out.data(), 1, out.size(), stdout);
  fflush(stdout);
  image_sent_ = std::move(image);
  image_shown_ = true;
}

// Back in text: no image may stay behind the text screen.
void TerminalDisplay::LeavePicture() {
  if (picture_changes_ || image_shown_) {
    if (pictures_ == PictureMode::kKitty) {
      fwrite(KittyDeleteImages().data(), 1, KittyDeleteImages().size(), stdout);
      fflush(stdout);
    }
    full_redraw_ = true;
    clearok(curscr, TRUE);
  }
  picture_changes_.reset();
  symbols_.clear();
  image_shown_ = false;
}

void TerminalDisplay::ShowTooSmall() {
  if (note_shown_) return;
  erase();
  mvaddnstr(0, 0, ShrunkNote(COLS, LINES).c_str(), COLS);
  curs_set(0);
  cursor_shown_ = 0;
  refresh();
  note_shown_ = true;
  // Once it is large enough again, everything is drawn anew.
  full_redraw_ = true;
}

void TerminalDisplay::PlaceCursor(const ScreenView& video) {
  int row = video.CursorRow();
  int column = video.CursorColumn();
  bool on_screen = row >= 0 && row < kRows && column >= 0 && column < kColumns;
  int shown = video.CursorVisible() && on_screen ? 1 : 0;
  if (shown != cursor_shown_) {
    curs_set(shown);
    cursor_shown_ = shown;
  }
  if (on_screen) move(row, column);
}

short TerminalDisplay::PairFor(int foreground, int background) {
  short& pair = pairs_[static_cast<size_t>(background * 16 + foreground)];
  if (pair >= 0) return pair;
  // Out of pairs: the terminal's own colours, still readable.
  if (next_pair_ >= COLOR_PAIRS) return 0;
  short fg = static_cast<short>(kCursesColour[foreground & kBaseColourMask] +
                                ((foreground & kBrightBit) ? kBrightColourOffset : 0));
  if (init_pair(next_pair_, fg, kCursesColour[background]) == ERR) return 0;
  pair = next_pair_++;
  return pair;
}

void TerminalDisplay::Draw(int row, int column, Cell cell) {
  int foreground = cell.attr & kForegroundMask;
  int background = (cell.attr >> kBackgroundShift) & kBaseColourMask;
  attr_t attrs = (cell.attr & TextVideo::kBlinkBit) ? A_BLINK : A_NORMAL;
  short pair = 0;
  switch (depth_) {
    case ColourDepth::kSixteen:
      pair = PairFor(foreground, background);
      break;
    case ColourDepth::kEight:
      pair = PairFor(foreground & kBaseColourMask, background);
      if (foreground & kBrightBit) attrs |= A_BOLD;
      break;
    case ColourDepth::kNone:
      if (foreground & kBrightBit) attrs |= A_BOLD;
      if (background != 0) attrs |= A_REVERSE;
      break;
  }
  if (unicode_) {
    wchar_t text[2] = {static_cast<wchar_t>(cell.symbol ? cell.symbol : Cp437ToUnicode(cell.ch)),
                       L'\0'};
    // A character the terminal shows double-width would shift the rest of the row.
    if (wcwidth(text[0]) != 1) text[0] = L'?';
    cchar_t glyph;
    setcchar(&glyph, text, attrs, pair, nullptr);
    mvadd_wch(row, column, &glyph);
  } else {
    mvaddch(row, column, FallbackGlyph(cell.ch) | attrs | static_cast<chtype>(COLOR_PAIR(pair)));
  }
}

}  // namespace

std::unique_ptr<Display> MakeTerminalDisplay(std::string& error,
                                             std::optional<PictureMode> pictures) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "This program needs a terminal; its input or output is redirected.";
    return nullptr;
  }
  // Checked before curses starts, so that a refusal leaves the screen alone.
  struct winsize size {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      !BigEnough(size.ws_col, size.ws_row)) {
    error = SizeMessage(size.ws_col, size.ws_row);
    return nullptr;
  }
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') {
    error = "This program needs to know the terminal type, but TERM is not set.";
    return nullptr;
  }
  auto restore = std::make_unique<TerminalRestore>();
  if (!restore->Capture(STDIN_FILENO, STDOUT_FILENO)) {
    error = "The terminal's settings cannot be read.";
    return nullptr;
  }
  std::optional<PictureMode> answer;
  if (!pictures) {
    answer = PicturesFromChain();
    if (!answer) answer = AskTerminalForPictures(STDIN_FILENO, STDOUT_FILENO);
    pictures = answer;
  }
  // Only the character type: a user's decimal comma must not reach number formatting.
  std::setlocale(LC_CTYPE, "");
  SCREEN* screen = newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    error = std::string("This terminal type is not known: \"") + term + "\".";
    return nullptr;
  }
  // Without cursor addressing (TERM=dumb and the like) nothing but a scroll
  // of text could be shown.
  std::string refusal;
  const char* cursor_address = tigetstr("cup");
  if (cursor_address == nullptr || cursor_address == reinterpret_cast<const char*>(-1))
    refusal = std::string("TERM=") + term +
              " cannot place the cursor; a full-screen terminal "
              "is needed.";
  else if (!BigEnough(COLS, LINES))
    refusal = SizeMessage(COLS, LINES);
  if (!refusal.empty()) {
    error = refusal;
    endwin();
    delscreen(screen);
    return nullptr;
  }
  return std::make_unique<TerminalDisplay>(screen, std::move(restore), *pictures, answer);
}

}  // namespace pc::host
