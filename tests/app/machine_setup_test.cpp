#include "app/machine_setup.h"
#include "app/known_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/run_program.h"
#include "support/test_machine.h"

namespace {

// A machine from settings alone: headless, virtual clock, no settings file.
std::unique_ptr<pc::Machine> FromSettings(std::vector<std::pair<std::string, std::string>> set,
                                          std::string& error) {
  testing_support::TempDir dir;
  app::CommandLine cl;
  cl.config = dir.Str() + "/vx.ini";
  cl.display = "headless";
  cl.virtual_clock = true;
  cl.settings = std::move(set);
  pc::Settings settings;
  return app::SetUpMachine(cl, settings, error);
}

uint16_t ComBase(pc::Machine& machine, int com) {
  return machine.memory().Read16(pc::bda::kSegment,
                                 static_cast<uint16_t>(pc::bda::kComBase + 2 * (com - 1)));
}

TEST(SerialSettings, PortsAreThereOnlyWhereALineIsSet) {
  std::string error;
  auto machine = FromSettings({}, error);
  ASSERT_TRUE(machine) << error;
  EXPECT_EQ(ComBase(*machine, 1), 0);
  EXPECT_EQ(ComBase(*machine, 2), 0);

  machine = FromSettings({{"serial.com2", "pty"}}, error);
  ASSERT_TRUE(machine) << error;
  EXPECT_EQ(ComBase(*machine, 1), 0);
  EXPECT_EQ(ComBase(*machine, 2), 0x2F8);
}

TEST(SerialSettings, ASettingNotUnderstoodIsReported) {
  std::string error;
  EXPECT_FALSE(FromSettings({{"serial.com1", "modem"}}, error));
  EXPECT_NE(error.find("serial.com1"), std::string::npos);
}

TEST(SerialSettings, AMissingDeviceIsAPortWhoseLineNeverAnswers) {
  // Only the form is checked at start: the device is looked for when a
  // program opens the port.
  std::string error;
  auto machine = FromSettings({{"serial.com2", "device:/nonexistent/ttyUSB7"}}, error);
  ASSERT_TRUE(machine) << error;
  EXPECT_EQ(ComBase(*machine, 2), 0x2F8);
}

TEST(DisplaySettings, ABackendOrPictureModeNotUnderstoodIsReported) {
  testing_support::TempDir dir;
  struct Case {
    std::vector<std::pair<std::string, std::string>> set;
    const char* message;
  } cases[] = {
      {{{"display.backend", "vga"}},
       "display.backend must be terminal, window or headless, not \"vga\""},
      {{{"display.pictures", "ascii"}},
       "display.pictures must be auto, sixel, kitty, symbols or text, not \"ascii\""},
  };
  for (const Case& c : cases) {
    app::CommandLine cl;
    cl.config = dir.Str() + "/vx.ini";
    cl.settings = c.set;
    pc::Settings settings;
    std::string error;
    EXPECT_FALSE(app::SetUpMachine(cl, settings, error));
    EXPECT_EQ(error, c.message);
  }
}

TEST(DisplaySettings, AWindowWithoutADisplayIsAClearMessage) {
  testing_support::TempDir dir;
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("SDL_VIDEODRIVER");
  // Bounded: a window nobody can see would wait for keys for ever.
  auto run = testing_support::RunProgram(
      "/usr/bin/timeout", {"30", testing_support::BinFolder() + "/vxrt", "--display", "window"},
      dir.Str());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.out.find("vxrt: A window cannot be opened"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("--display terminal works without"), std::string::npos) << run.out;
}

}  // namespace

namespace {

TEST(KnownSettings, AMistypedNameOrAValueNotTakenIsSaidWithWhatIsMeant) {
  struct Case {
    const char* key;
    const char* value;
    const char* problem;
  } cases[] = {
      {"printer.target", "command:lp -o raw", ""},
      {"Printer.Target", "FILE:out.prn", ""},
      {"drives.D", "/anywhere", ""},
      {"clock.virtual", "yes", ""},
      {"serial.com2", "pty:longranger", ""},
      {"keys.script", "{AltQ}", ""},
      {"printer.targte", "file:x", "printer.targte: no such setting; did you mean printer.target?"},
      {"dispaly.sound", "no", "dispaly.sound: no such setting; did you mean display.sound?"},
      {"nosection", "1", "nosection: no such setting (see the README's settings)"},
      {"drives.DD", "x", "drives.DD: no such setting; did you mean drives.d?"},
      {"clock.virtual", "maybe", "clock.virtual takes yes or no, not \"maybe\""},
      {"display.sound", "loud", "display.sound takes yes or no, not \"loud\""},
      {"printer.target", "lpt1",
       "printer.target takes none, file:PATH, device:PATH or command:COMMAND, not \"lpt1\""},
      {"display.backend", "x11", "display.backend takes terminal, window or headless, not \"x11\""},
      {"serial.com1", "modem",
       "serial.com1 takes none, device:PATH, pty or pty:LINKPATH, not \"modem\""},
  };
  for (const Case& c : cases) EXPECT_EQ(app::SettingProblem(c.key, c.value), c.problem) << c.key;
  EXPECT_NE(app::SettingProblem("keys.script", "{Nope}"), "");
}

}  // namespace
