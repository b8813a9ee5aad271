#include "options.h"

namespace vxprint {

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  bool have_input = false;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--help" || a == "-h") {
      options.help = true;
      return options;
    }
    if (a == "--pages") {
      if (i + 1 >= arguments.size()) {
        error = "--pages needs a folder";
        return std::nullopt;
      }
      options.pages = arguments[++i];
    } else if (a.starts_with("--pages=")) {
      options.pages = a.substr(8);
    } else if (a.size() > 1 && a[0] == '-') {
      error = "unknown option " + a;
      return std::nullopt;
    } else if (have_input) {
      error = "one printer stream at a time, not " + options.input + " and " + a;
      return std::nullopt;
    } else {
      options.input = a;
      have_input = true;
    }
  }
  if (!have_input) {
    error = "no printer stream given (a file, or - for standard input)";
    return std::nullopt;
  }
  if (options.pages.empty()) {
    error = "no folder for the pages given (--pages DIR)";
    return std::nullopt;
  }
  return options;
}

std::string UsageText() {
  return "Usage: vxprint FILE|- --pages DIR\n"
         "\n"
         "Print preview: reads what the planner and the LORAN programmer send to\n"
         "the printer and draws every sheet as a PNG file in DIR (page-0001.png,\n"
         "page-0002.png, ..., numbered on after the pages already there).\n"
         "\n"
         "  FILE          a printer stream, as [printer] target = file:FILE keeps it\n"
         "  -             standard input: with [printer] target =\n"
         "                command:vxprint - --pages DIR every print becomes pages\n"
         "                as it arrives\n"
         "  --pages DIR   the folder for the pages, made if it is missing\n"
         "  --help        this text\n"
         "  --version     the version and the commit it was built from\n"
         "\n"
         "Reads ESC/P dot-matrix streams (ESC K bit images drawn at 60 x 72 dots an\n"
         "inch, ESC 3 line spacing, ESC @) and PCL raster streams (ESC *t#R, ESC\n"
         "*r1A, ESC *b#W rows, ESC *rB, ESC E), and plain text at 10 characters and\n"
         "6 lines an inch in the 8 x 16 PC font. A form feed ends a page. A stream\n"
         "that is cut off or holds a command vxprint does not know is reported with\n"
         "its page and byte offset; the pages before it are written all the same.\n"
         "A job cut short inside a bit image or a raster row is reported too, and\n"
         "the next job is read from its start (ESC @ or ESC E and a setup command,\n"
         "ESC %-12345X, ESC *t#R, or ESC 3 n and CR) found inside the cut data.\n"
         "\n"
         "Exit status:\n"
         "  0 when the whole stream was read, 1 for a bad or cut stream or a page\n"
         "  that could not be written, 2 for a bad command line.\n";
}

}  // namespace vxprint
