// The window on SDL's offscreen video driver: what it draws, read back from
// its renderer, against the pictures --dump-picture makes; its keys; its
// sound in the disk audio driver's file; closing it.
#include "pc/host/window_display.h"
#include "pc/host/host_services.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "pc/host/window_audio.h"
#include "pc/video_modes.h"
#include "support/test_machine.h"

namespace {

using pc::KeyPress;
using pc::host::Image;
using pc::host::RenderScreen;
using pc::host::UndoScaling;
using pc::host::WindowDisplay;
namespace key = pc::key;

class WindowDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Drawing in memory needs no GL: SDL would load the system's GL libraries
    // to try, and what they keep shows as leaks in a sanitizer build.
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  }
  std::unique_ptr<WindowDisplay> Open(bool sound = false) {
    std::string error;
    pc::host::WindowOptions options;
    options.sound = sound;
    options.title = "test";
    auto display = WindowDisplay::Open(options, error);
    EXPECT_NE(display, nullptr) << error;
    return display;
  }
  // The window's picture of the screen equals the dump's, once unscaled,
  // and has the 4:3 shape.
  void ExpectShownAsDumped(WindowDisplay& display) {
    display.Present(machine_->Screen());
    std::optional<Image> shown = display.Capture(machine_->Screen());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->width * 3, shown->height * 4);
    Image dumped = RenderScreen(machine_->Screen());
    EXPECT_GE(shown->width, dumped.width);
    EXPECT_EQ(UndoScaling(*shown, dumped.width, dumped.height).rgb, dumped.rgb);
  }

  std::unique_ptr<pc::Machine> machine_ = testing_support::MakeMachine();
};

TEST_F(WindowDisplayTest, DrawsTextAndEachGraphicsModeAsTheDumpHasThem) {
  auto display = Open();
  ASSERT_TRUE(display);
  machine_->console().Color(14, 1);
  machine_->console().Cls();
  machine_->console().Locate(3, 5);
  machine_->console().Print("ROUTE \xC9\xCD\xBB 123");
  machine_->video().Put(10, 40, 'B', 0x8C);  // blinking: shown in the picture
  machine_->console().Border(2);
  ExpectShownAsDumped(*display);

  machine_->SetVideoCard(pc::VideoCard::kVga);
  for (int mode : {pc::video_mode::kEga640x350, pc::video_mode::kCga640, pc::video_mode::kCga320,
                   pc::video_mode::kVga640x480}) {
    SCOPED_TRACE(mode);
    ASSERT_TRUE(machine_->graphics().Screen(mode));
    machine_->graphics().Line(0, 0, 300, 190, 3);
    machine_->graphics().Circle(150, 100, 60, 1);
    machine_->console().Locate(2, 2);
    machine_->console().Print("N 47.5");
    ExpectShownAsDumped(*display);
  }
  machine_->SetVideoCard(pc::VideoCard::kHercules);
  ASSERT_TRUE(machine_->graphics().Screen(pc::kHerculesGraphics));
  machine_->graphics().Circle(360, 174, 100, 1);
  ExpectShownAsDumped(*display);
  // Back to text: the text screen, whole.
  machine_->graphics().TextScreen();
  machine_->console().Print("AGAIN");
  ExpectShownAsDumped(*display);
}

void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

SDL_Event KeyDown(SDL_Keycode sym, uint16_t mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = sym;
  e.key.keysym.mod = mod;
  return e;
}

SDL_Event Text(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text, sizeof e.text.text);
  return e;
}

TEST_F(WindowDisplayTest, KeysAndTypedTextReachTheProgramOnceEach) {
  auto display = Open();
  ASSERT_TRUE(display);
  Push(KeyDown(SDLK_a));
  Push(Text("a"));
  Push(KeyDown(SDLK_a, KMOD_SHIFT));
  Push(Text("A"));
  Push(KeyDown(SDLK_q, KMOD_LALT));
  Push(Text("q"));  // some systems type the letter with Alt too: not twice
  Push(KeyDown(SDLK_F2));
  Push(KeyDown(SDLK_RETURN));
  std::vector<KeyPress> got;
  while (std::optional<KeyPress> k = display->PollKey()) got.push_back(*k);
  EXPECT_EQ(got, (std::vector<KeyPress>{key::Char('a'), key::Char('A'), key::Extended(key::kAltQ),
                                        key::Extended(key::kF1 + 1), key::Char(key::kEnter)}));
}

// Closing the window is the program's own way out, met where it looks at the
// keyboard; Ctrl-C raises SIGINT as in the terminal, so the program's handler decides.
TEST_F(WindowDisplayTest, ClosingTheWindowEndsTheProgramItsWayAndCtrlCIsSigint) {
  auto display = Open();
  ASSERT_TRUE(display);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  display->Present(machine_->Screen());  // seen while drawing: no throw there
  try {
    display->PollKey();
    ADD_FAILURE() << "no QuitRequest";
  } catch (const pc::QuitRequest& request) {
    EXPECT_EQ(request.signal_number, pc::QuitRequest::kWindowClosed);
  }
  display.reset();

  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::signal(SIGINT, [](int) { std::_Exit(42); });
        auto window = Open();
        Push(KeyDown(SDLK_c, KMOD_LCTRL));
        window->PollKey();
      },
      ::testing::ExitedWithCode(42), "");
}

TEST_F(WindowDisplayTest, WithoutADisplayToOpenItOnTheUserIsTold) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_EQ(WindowDisplay::Open({}, error), nullptr);
  EXPECT_NE(error.find("A window cannot be opened"), std::string::npos) << error;
  EXPECT_NE(error.find("DISPLAY"), std::string::npos) << error;
}

// The sound libraries below SDL write many lines of their own when there is
// no device (ALSA without a card); the window says it in one.
TEST_F(WindowDisplayTest, NoSoundDeviceIsOneLine) {
  for (const char* driver : {"alsa", "no-such-driver"}) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    std::unique_ptr<WindowDisplay> display = Open(/*sound=*/true);
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(display);
    // With a sound card there is nothing to say.
    if (said.empty()) continue;
    EXPECT_EQ(said.rfind("no sound device: tones off (", 0), 0u) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST_F(WindowDisplayTest, ATonePlaysAsASquareWaveOfItsPeriodAndLength) {
  testing_support::TempDir dir;
  std::string raw = dir.Str() + "/audio.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  {
    std::unique_ptr<WindowDisplay> display = Open(/*sound=*/true);
    ASSERT_TRUE(display);
    // The speaker as a program sounds it, on a machine whose screen is the
    // window: divisor 1193 (1000 Hz) into timer channel 2, the gate and the
    // speaker on at port 61h for 9 ticks (half a second) of the virtual clock.
    pc::Machine machine(pc::Clock::Kind::kVirtual, std::move(display),
                        std::make_unique<testing_support::FakePrinter>(),
                        pc::host::RealHostServices());
    constexpr uint16_t kDivisor = 1193;
    machine.Out(pc::Speaker::kTimerControl, 0xB6);  // channel 2, low then high byte, square wave
    machine.Out(pc::Speaker::kTimerChannel2, kDivisor & 0xFF);
    machine.Out(pc::Speaker::kTimerChannel2, kDivisor >> 8);
    uint8_t port = machine.In(pc::Speaker::kSystemControl);
    machine.Out(pc::Speaker::kSystemControl,
                port | pc::Speaker::kGateBit | pc::Speaker::kSpeakerDataBit);
    machine.clock().Advance(pc::Clock::TicksToMicros(9));
    machine.Out(pc::Speaker::kSystemControl, port);
    ASSERT_EQ(machine.speaker().Tones().size(), 1u);
    ASSERT_EQ(machine.speaker().Tones()[0].ticks, 9);
  }  // the window lets queued sound finish before it goes
  std::ifstream in(raw, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  auto first = std::find_if(samples.begin(), samples.end(), [](int16_t s) { return s != 0; });
  ASSERT_NE(first, samples.end()) << "no sound in " << samples.size() << " samples";
  // Runs of equal samples: half periods of 24 samples at 48 kHz, high and low in turn.
  std::vector<std::pair<int16_t, int>> runs;
  for (auto it = first; it != samples.end(); ++it) {
    if (runs.empty() || runs.back().first != *it) runs.emplace_back(*it, 0);
    ++runs.back().second;
  }
  ASSERT_GE(runs.size(), 3u);
  ASSERT_EQ(runs.back().first, 0);  // silence after the tone
  runs.pop_back();
  int total = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    total += runs[i].second;
    EXPECT_EQ(runs[i].first,
              i % 2 == 0 ? pc::host::ToneQueue::kAmplitude : -pc::host::ToneQueue::kAmplitude);
    if (i + 1 < runs.size()) {
      EXPECT_EQ(runs[i].second, 24) << "half period " << i;
    }
  }
  EXPECT_EQ(total, int64_t{9} * 65536 * 48000 / 1193182);
}

}  // namespace
