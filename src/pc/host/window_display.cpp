#include "pc/host/window_display.h"

#include <SDL.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "pc/host/window_audio.h"
#include "pc/host/window_events.h"
#include "pc/host/window_keys.h"

namespace pc::host {

namespace {

// Where the window of a program that chains to its sibling was: "x y width
// height", read by the window the sibling opens.
constexpr char kPlaceVariable[] = "VX_WINDOW_PLACE";
constexpr uint8_t kCtrlC = 3;
// As in the terminal: a route string pasted whole (200 characters) fits.
constexpr size_t kMaxPendingKeys = 1024;
// The text cells' rate (a full on-off cycle of blinking text about every
// half second) and the cursor's, twice as fast.
constexpr auto kBlinkHalfPeriod = std::chrono::milliseconds(267);
constexpr auto kCursorHalfPeriod = std::chrono::milliseconds(133);
// A window with nothing drawn yet stays hidden this long at most.
constexpr auto kShowDeadline = std::chrono::milliseconds(500);
// How long the title tells where a screenshot went.
constexpr auto kTitleNoteTime = std::chrono::seconds(2);
constexpr auto kEventInterval = std::chrono::milliseconds(15);
// The border around the picture: a fortieth of the picture on each side,
// small enough that a 1280 x 960 picture fits a 1080-line desktop.
constexpr int kBorderParts = 40;
constexpr int kMonitorWidth = 640;
constexpr int kMonitorHeight = 480;
// Hercules graphics, the widest picture: the first window has room for it
// without shrinking.
constexpr int kWidestWidth = 720;
constexpr int kWidestHeight = 540;
constexpr uint8_t kBlankChar = ' ';

struct Place {
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = 0;
  int height = 0;
};

std::optional<Place> PlaceFromChain() {
  const char* text = std::getenv(kPlaceVariable);
  if (text == nullptr) return std::nullopt;
  Place place;
  bool ok =
      std::sscanf(text, "%d %d %d %d", &place.x, &place.y, &place.width, &place.height) == 4 &&
      place.width > 0 && place.height > 0;
  // Only for the window that follows directly.
  unsetenv(kPlaceVariable);
  return ok ? std::optional(place) : std::nullopt;
}

// As large as a whole step of a 640-pixel picture allows on the desktop,
// with its border, and never too small for Hercules graphics.
Place FirstPlace() {
  Place place;
  SDL_Rect usable{0, 0, kWidestWidth * 2, kWidestHeight * 2};
  SDL_GetDisplayUsableBounds(0, &usable);
  int area_width = usable.w * kBorderParts / (kBorderParts + 2);
  int area_height = usable.h * kBorderParts / (kBorderParts + 2);
  PictureRect rect = FitPicture(std::max(area_width, kMonitorWidth),
                                std::max(area_height, kMonitorHeight), kMonitorWidth);
  int width = std::max(rect.width, kWidestWidth);
  int height = std::max(rect.height, kWidestHeight);
  // Rounded up, so that the area inside the border holds the picture whole.
  place.width = (width * (kBorderParts + 2) + kBorderParts - 1) / kBorderParts;
  place.height = (height * (kBorderParts + 2) + kBorderParts - 1) / kBorderParts;
  return place;
}

bool Blank(const ScreenView& screen) {
  if (screen.IsGraphics()) return false;
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column) {
      uint8_t ch = screen.Char(row, column);
      if (ch != 0 && ch != kBlankChar) return false;
    }
  return true;
}

bool AnyBlinking(const ScreenView& screen) {
  if (screen.IsGraphics()) return false;
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column)
      if (screen.Attr(row, column) & TextVideo::kBlinkBit) return true;
  return false;
}

int SourceWidth(const ScreenView& screen) {
  return screen.IsGraphics() ? screen.graphics().Width() : kMonitorWidth;
}

}  // namespace

struct WindowDisplay::Sdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int texture_width = 0;
  int texture_height = 0;
  std::unique_ptr<WindowAudio> audio;

  ~Sdl() {
    audio.reset();
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
};

std::unique_ptr<WindowDisplay> WindowDisplay::Open(const WindowOptions& options,
                                                   std::string& error) {
  // Ctrl-C from the shell, kill and hang-up keep their usual meaning rather
  // than becoming a quit event that nobody reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = std::string("A window cannot be opened: ") + SDL_GetError();
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr)
      error += " (neither DISPLAY nor WAYLAND_DISPLAY is set; --display terminal works without)";
    error += ".";
    SDL_Quit();
    return nullptr;
  }
  auto sdl = std::make_unique<Sdl>();
  // SDL falls back to drawing into memory when there is no display: a window
  // nobody can see or type into, unless that was asked for (tests).
  const char* driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver != nullptr &&
                   (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && std::getenv("SDL_VIDEODRIVER") == nullptr) {
    error =
        "A window cannot be opened: there is no display to open it on (neither DISPLAY nor "
        "WAYLAND_DISPLAY is set; --display terminal works without).";
    return nullptr;
  }
  Place place = PlaceFromChain().value_or(FirstPlace());
  // Hidden until it has something to show: no flash of an empty window.
  sdl->window =
      SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.width, place.height,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl->window == nullptr) {
    error = std::string("A window cannot be opened: ") + SDL_GetError() + ".";
    return nullptr;
  }
  SDL_SetWindowMinimumSize(sdl->window, kMonitorWidth / 2, kMonitorHeight / 2);
  sdl->renderer = SDL_CreateRenderer(sdl->window, -1, 0);
  if (sdl->renderer == nullptr)
    sdl->renderer = SDL_CreateRenderer(sdl->window, -1, SDL_RENDERER_SOFTWARE);
  if (sdl->renderer == nullptr) {
    error = std::string("The window cannot be drawn in: ") + SDL_GetError() + ".";
    return nullptr;
  }
  if (options.sound) {
    std::string audio_error;
    sdl->audio = WindowAudio::Open(audio_error);
    if (!sdl->audio) std::cerr << "no sound device: tones off (" << audio_error << ")\n";
  }
  SDL_StartTextInput();
  return std::unique_ptr<WindowDisplay>(new WindowDisplay(std::move(sdl), options));
}

WindowDisplay::WindowDisplay(std::unique_ptr<Sdl> sdl, const WindowOptions& options)
    : sdl_(std::move(sdl)),
      title_(options.title),
      opened_(std::chrono::steady_clock::now()),
      event_fd_(WindowEventDescriptor(sdl_->window)) {}

WindowDisplay::~WindowDisplay() {
  if (sdl_->audio) sdl_->audio->Drain();
}

// Ctrl-C does what it does in the terminal: SIGINT, whose handler decides.
void WindowDisplay::InterruptByCtrlC() {
  sigset_t interrupt;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  sigprocmask(SIG_UNBLOCK, &interrupt, nullptr);
  std::raise(SIGINT);
}

void WindowDisplay::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        // Gone from the screen at once; the program ends at its next look
        // at the keyboard, its own way.
        closed_ = true;
        SDL_HideWindow(sdl_->window);
        break;
      case SDL_WINDOWEVENT:
        // Uncovered, resized or moved to another screen: drawn anew.
        shown_.reset();
        break;
      case SDL_KEYDOWN: {
        std::optional<KeyPress> key = WindowKey(event.key.keysym.sym, event.key.keysym.mod);
        drop_text_ = key && (event.key.keysym.mod & (KMOD_CTRL | KMOD_ALT)) != 0;
        if (!key) break;
        if (*key == key::Char(kCtrlC))
          InterruptByCtrlC();
        else if (pending_.size() < kMaxPendingKeys)
          pending_.push_back(*key);
        break;
      }
      case SDL_TEXTINPUT:
        if (drop_text_) break;
        for (KeyPress key : WindowText(event.text.text))
          if (pending_.size() < kMaxPendingKeys) pending_.push_back(key);
        break;
      default:
        break;
    }
  }
}

std::optional<KeyPress> WindowDisplay::PollKey() {
  if (pending_.empty()) Pump();
  if (closed_) throw QuitRequest{QuitRequest::kWindowClosed};
  if (pending_.empty()) return std::nullopt;
  KeyPress key = pending_.front();
  pending_.pop_front();
  return key;
}

FrameMoment WindowDisplay::MomentNow(const ScreenView& screen) const {
  auto since = std::chrono::steady_clock::now() - opened_;
  FrameMoment moment;
  moment.blink_on = !AnyBlinking(screen) || (since / kBlinkHalfPeriod) % 2 == 0;
  moment.cursor_on = screen.CursorVisible() && (since / kCursorHalfPeriod) % 2 == 0;
  return moment;
}

WindowDisplay::Shown WindowDisplay::Describe(const ScreenView& screen, FrameMoment moment) const {
  Shown shown;
  shown.cells.reserve(TextVideo::kRows * TextVideo::kColumns);
  for (int row = 0; row < TextVideo::kRows; ++row)
    for (int column = 0; column < TextVideo::kColumns; ++column)
      shown.cells.push_back(
          static_cast<uint16_t>(screen.Char(row, column) | screen.Attr(row, column) << 8));
  shown.graphics = screen.IsGraphics();
  if (shown.graphics) shown.graphics_changes = screen.graphics().Changes();
  shown.cursor_row = screen.CursorRow();
  shown.cursor_column = screen.CursorColumn();
  shown.cursor_visible = screen.CursorVisible();
  shown.blinking = AnyBlinking(screen);
  shown.border = screen.Border();
  shown.moment = moment;
  SDL_GetRendererOutputSize(sdl_->renderer, &shown.width, &shown.height);
  return shown;
}

bool WindowDisplay::Draw(const ScreenView& screen, FrameMoment moment, PictureRect& rect) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(sdl_->renderer, &width, &height) != 0 || width <= 0 || height <= 0)
    return false;
  if (sdl_->texture == nullptr || sdl_->texture_width != width || sdl_->texture_height != height) {
    if (sdl_->texture) SDL_DestroyTexture(sdl_->texture);
    sdl_->texture = SDL_CreateTexture(sdl_->renderer, SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_STREAMING, width, height);
    if (sdl_->texture == nullptr) return false;
    sdl_->texture_width = width;
    sdl_->texture_height = height;
  }
  rect = FitPicture(width * kBorderParts / (kBorderParts + 2),
                    height * kBorderParts / (kBorderParts + 2), SourceWidth(screen));
  rect.x = (width - rect.width) / 2;
  rect.y = (height - rect.height) / 2;
  frame_.width = width;
  frame_.height = height;
  ComposeFrame(screen, rect, moment, frame_);
  return SDL_UpdateTexture(sdl_->texture, nullptr, frame_.argb.data(),
                           width * static_cast<int>(sizeof(uint32_t))) == 0 &&
         SDL_RenderClear(sdl_->renderer) == 0 &&
         SDL_RenderCopy(sdl_->renderer, sdl_->texture, nullptr, nullptr) == 0;
}

void WindowDisplay::ShowWhenReady(const ScreenView& screen) {
  if (visible_) return;
  if (Blank(screen) && std::chrono::steady_clock::now() - opened_ < kShowDeadline) return;
  SDL_ShowWindow(sdl_->window);
  visible_ = true;
  shown_.reset();
}

std::optional<int64_t> WindowDisplay::MicrosToOwnChange() const {
  using std::chrono::steady_clock;
  steady_clock::time_point now = steady_clock::now();
  std::optional<steady_clock::duration> due;
  auto sooner = [&due](steady_clock::duration d) {
    if (!due || d < *due) due = d;
  };
  if (event_fd_ < 0) sooner(last_look_ + kEventInterval - now);
  if (!visible_) sooner(opened_ + kShowDeadline - now);
  if (shown_) {
    steady_clock::duration since = now - opened_;
    auto to_next = [since](steady_clock::duration period) { return period - since % period; };
    if (shown_->cursor_visible) sooner(to_next(kCursorHalfPeriod));
    if (shown_->blinking) sooner(to_next(kBlinkHalfPeriod));
  }
  if (!due) return std::nullopt;
  return std::chrono::duration_cast<std::chrono::microseconds>(*due).count();
}

void WindowDisplay::Present(const ScreenView& screen) {
  last_look_ = std::chrono::steady_clock::now();
  Pump();
  if (closed_) return;
  if (title_note_until_ && std::chrono::steady_clock::now() >= *title_note_until_) {
    SDL_SetWindowTitle(sdl_->window, title_.c_str());
    title_note_until_.reset();
  }
  ShowWhenReady(screen);
  FrameMoment moment = MomentNow(screen);
  Shown now = Describe(screen, moment);
  if (shown_ && *shown_ == now) return;
  PictureRect rect;
  if (!Draw(screen, moment, rect)) return;
  SDL_RenderPresent(sdl_->renderer);
  shown_ = std::move(now);
  // Events read from the X server while drawing wait in its queue, where
  // the descriptor does not show them.
  Pump();
}

std::optional<Image> WindowDisplay::Capture(const ScreenView& screen) {
  PictureRect rect;
  if (!Draw(screen, FrameMoment{true, false}, rect)) return std::nullopt;
  // Read before presenting: what the renderer holds after a present is not defined.
  Image picture(rect.width, rect.height);
  std::vector<uint32_t> argb(static_cast<size_t>(rect.width) * rect.height);
  SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
  if (SDL_RenderReadPixels(sdl_->renderer, &area, SDL_PIXELFORMAT_ARGB8888, argb.data(),
                           rect.width * static_cast<int>(sizeof(uint32_t))) != 0)
    return std::nullopt;
  for (int y = 0; y < rect.height; ++y)
    for (int x = 0; x < rect.width; ++x)
      picture.Set(x, y, argb[static_cast<size_t>(y) * rect.width + x] & 0xFFFFFF);
  // The next present draws the window's own frame again.
  shown_.reset();
  return picture;
}

void WindowDisplay::SaveScreenshot(const ScreenView& screen) {
  std::optional<Image> picture = Capture(screen);
  if (!picture) {
    std::cerr << "The screenshot could not be taken: " << SDL_GetError() << "\n";
    SDL_SetWindowTitle(sdl_->window, (title_ + " - the screenshot could not be taken").c_str());
    title_note_until_ = std::chrono::steady_clock::now() + kTitleNoteTime;
    return;
  }
  shots_.Save(*picture);
  SDL_SetWindowTitle(sdl_->window, (title_ + " - " + shots_.LastNote()).c_str());
  title_note_until_ = std::chrono::steady_clock::now() + kTitleNoteTime;
  shots_.Report(std::cerr);
}

void WindowDisplay::Beep(int frequency) {
  if (sdl_->audio) sdl_->audio->Start(frequency);
}

void WindowDisplay::BeepEnd(int64_t ticks) {
  if (sdl_->audio) sdl_->audio->End(ticks);
}

void WindowDisplay::Suspend() {
  // The window stays until the next program's replaces it, at its place.
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  SDL_GetWindowPosition(sdl_->window, &x, &y);
  SDL_GetWindowSize(sdl_->window, &width, &height);
  std::string place = std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(width) +
                      " " + std::to_string(height);
  setenv(kPlaceVariable, place.c_str(), 1);
}

}  // namespace pc::host
