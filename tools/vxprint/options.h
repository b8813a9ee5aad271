#pragma once
#include <optional>
#include <string>
#include <vector>

namespace vxprint {

struct Options {
  std::string input;  // a file, or "-" for standard input
  std::string pages;  // the folder for the PNG pages
  bool help = false;
};

// nullopt with the reason in error for a bad command line.
std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error);
std::string UsageText();

}  // namespace vxprint
