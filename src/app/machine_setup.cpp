#include "app/machine_setup.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>

#include "app/known_settings.h"
#include "pc/host/headless_display.h"
#include "pc/host/host_file.h"
#include "pc/host/host_services.h"
#include "pc/host/printer_targets.h"
#include "pc/host/serial_lines.h"
#include "pc/host/terminal_display.h"
#include "pc/host/user_folders.h"
#include "pc/host/window_display.h"

namespace app {

namespace {

// A printer or serial target's path with "~" and "$HOME" put in:
// "file:~/printer.out", "device:$HOME/ttyS0", "pty:~/longranger".
std::string WithHome(const std::string& target) {
  for (const char* kind : {"file:", "device:", "pty:"}) {
    std::string prefix = kind;
    if (target.compare(0, prefix.size(), prefix) == 0)
      return prefix + pc::host::ExpandHome(target.substr(prefix.size()));
  }
  return target;
}

// Told by the first program of a chain; the programs it starts keep quiet.
constexpr char kSettingsToldVariable[] = "VX_SETTINGS_TOLD";

// What is wrong in the settings file is told on standard error, line by
// line, before any screen is up, and left out, so that the setting's default
// holds.
void DropFileProblems(const std::string& config, pc::Settings& settings,
                      std::vector<pc::Settings::Problem> problems) {
  for (const std::string& key : settings.Keys()) {
    int line = settings.Line(key);
    if (line == 0) continue;
    std::string problem = SettingProblem(key, *settings.Get(key));
    if (problem.empty()) continue;
    problems.push_back({line, problem + " (left out: the default holds)"});
    settings.Remove(key);
  }
  if (problems.empty() || std::getenv(kSettingsToldVariable)) return;
  std::stable_sort(problems.begin(), problems.end(),
                   [](const auto& a, const auto& b) { return a.line < b.line; });
  for (const pc::Settings::Problem& problem : problems)
    std::cerr << program_invocation_short_name << ": " << config << ", line " << problem.line
              << ": " << problem.what << "\n";
  ::setenv(kSettingsToldVariable, "1", 1);
}

bool LoadSettings(const CommandLine& cl, const FilePlaces& places, pc::Settings& settings,
                  std::string& error) {
  const std::string& config = places.config.path;
  if (std::optional<std::string> text =
          config.empty() ? std::nullopt : pc::host::ReadWholeFile(config)) {
    std::vector<pc::Settings::Problem> problems;
    settings.LoadText(*text, problems);
    DropFileProblems(config, settings, std::move(problems));
  } else if (places.config_required) {
    error = "cannot read the settings file " + config;
    return false;
  }
  for (const auto& [key, value] : cl.settings) settings.Set(key, value);
  if (cl.display) settings.Set("display.backend", *cl.display);
  if (cl.virtual_clock) settings.Set("clock.virtual", "yes");
  if (cl.keys)
    settings.Set("keys.script", *cl.keys);
  else if (const char* env = std::getenv("VX_KEYS"))
    settings.Set("keys.script", env);
  return true;
}

std::unique_ptr<pc::Display> MakeDisplay(const pc::Settings& settings, std::string& error) {
  std::string backend = settings.GetOr("display.backend", "terminal");
  if (backend == "headless") return std::make_unique<pc::host::HeadlessDisplay>();
  if (backend == "window") {
    pc::host::WindowOptions options;
    options.sound = settings.GetBool("display.sound", true);
    options.title = program_invocation_short_name;
    return pc::host::WindowDisplay::Open(options, error);
  }
  if (backend != "terminal") {
    error = "display.backend must be terminal, window or headless, not \"" + backend + "\"";
    return nullptr;
  }
  std::optional<pc::host::PictureMode> pictures;
  std::string pictures_setting = settings.GetOr("display.pictures", "auto");
  if (!pc::host::ParsePictureMode(pictures_setting, pictures)) {
    error = "display.pictures must be auto, sixel, kitty, symbols or text, not \"" +
            pictures_setting + "\"";
    return nullptr;
  }
  return pc::host::MakeTerminalDisplay(error, pictures);
}

// COM1 and COM2 from serial.com1 and serial.com2. Made before the display
// takes the terminal, so that where a pseudo-terminal is can be told.
bool MakeSerialLines(const pc::Settings& settings,
                     std::array<std::unique_ptr<pc::SerialLine>, pc::SerialPorts::kPorts>& lines,
                     std::string& error) {
  for (int com = 1; com <= pc::SerialPorts::kPorts; ++com) {
    std::string key = "serial.com" + std::to_string(com);
    std::string note;
    auto& line = lines[static_cast<size_t>(com - 1)];
    line = pc::host::MakeSerialLine(WithHome(settings.GetOr(key, "none")), error, note);
    if (!error.empty()) {
      error = key + ": " + error;
      return false;
    }
    if (!note.empty()) std::cerr << "COM" << com << " is " << note << "\n";
  }
  return true;
}

}  // namespace

std::unique_ptr<pc::Machine> SetUpMachine(const CommandLine& cl, pc::Settings& settings,
                                          std::string& error, const FilePlaces* places_given) {
  FilePlaces places;
  if (places_given) {
    places = *places_given;
  } else {
    places.config = {cl.config, "--config"};
    places.config_required = cl.config_given;
  }
  if (!LoadSettings(cl, places, settings, error)) return nullptr;

  std::optional<pc::KeyScript> script;
  if (std::optional<std::string> keys = settings.Get("keys.script")) {
    try {
      script.emplace(*keys);
    } catch (const std::invalid_argument& e) {
      error = e.what();
      return nullptr;
    }
  }
  std::unique_ptr<pc::PrinterTarget> printer =
      pc::host::MakePrinterTarget(WithHome(settings.GetOr("printer.target", "none")), error);
  if (!printer) return nullptr;
  std::array<std::unique_ptr<pc::SerialLine>, pc::SerialPorts::kPorts> lines;
  if (!MakeSerialLines(settings, lines, error)) return nullptr;
  std::unique_ptr<pc::Display> display = MakeDisplay(settings, error);
  if (!display) return nullptr;

  auto clock =
      settings.GetBool("clock.virtual", false) ? pc::Clock::Kind::kVirtual : pc::Clock::Kind::kReal;
  auto machine = std::make_unique<pc::Machine>(clock, std::move(display), std::move(printer),
                                               pc::host::RealHostServices());
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    machine->dos().MapDrive(letter, DriveChoice(places, settings, letter).path);
  machine->dos().SetWorkingFolder(places.pilot_folder.path);
  machine->keyboard().SetScript(std::move(script));
  for (int com = 1; com <= pc::SerialPorts::kPorts; ++com)
    machine->serial().Connect(com, std::move(lines[static_cast<size_t>(com - 1)]));
  return machine;
}

}  // namespace app
