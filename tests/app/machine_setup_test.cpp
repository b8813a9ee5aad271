#include "app/machine_setup.h"

#include <gtest/gtest.h>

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
  return machine.memory().Read16(pc::bda::kSegment, static_cast<uint16_t>(pc::bda::kComBase + 2 * (com - 1)));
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

}  // namespace
