#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// The options every program takes; see Usage().
struct CommandLine {
  std::string config = "vx.ini";
  bool config_given = false;
  std::string block = "worksheet.blk";
  bool block_given = false;
  std::optional<std::string> display;
  std::optional<std::string> keys;
  bool virtual_clock = false;
  std::optional<std::string> dump_screen;
  std::optional<std::string> dump_picture;
  bool no_chain = false;
  bool help = false;
  bool version = false;
  std::vector<std::pair<std::string, std::string>> settings;  // --set
  std::vector<std::string> arguments;                         // the rest

  // The same options for the next program of a chain, with the unread keys.
  std::vector<std::string> ForChain(const std::optional<std::string>& remaining_keys) const;
};

// nullopt with a message for options it does not know.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);

std::string Usage(const std::string& program, const std::string& summary,
                  const std::string& arguments_help);

}  // namespace app
