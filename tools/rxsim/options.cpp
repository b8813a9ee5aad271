#include "options.h"

#include <charconv>
#include <cmath>

namespace rxsim {

namespace {

constexpr long kMicrosPerMilli = 1000;

bool ParseLong(const std::string& text, long lowest, long& value) {
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= lowest;
}

bool ParseMillis(const std::string& text, int64_t& micros) {
  size_t used = 0;
  double ms = 0;
  try {
    ms = std::stod(text, &used);
  } catch (const std::exception&) {
    return false;
  }
  if (used != text.size() || !(ms >= 0) || ms > 1e9) return false;
  micros = static_cast<int64_t>(std::llround(ms * kMicrosPerMilli));
  return true;
}

}  // namespace

std::string UsageText() {
  return "Usage: rxsim [options]\n"
         "Plays the Long Ranger receiver on a pseudo-terminal and prints its path.\n"
         "  --baud N            pace the answers at N baud, 10 bits a character (4800)\n"
         "  --log FILE          write every command received to FILE, one a line\n"
         "  --raw FILE          write every byte from the host to FILE as it came\n"
         "  --link PATH         make PATH a symbolic link to the pseudo-terminal\n"
         "  --help              this text\n"
         "  --version           the version and the commit it was built from\n"
         "Ways to misbehave:\n"
         "  --answer N          answer the attention character with N bytes (3);\n"
         "                      fewer than 3 is a short answer, 0 none at all\n"
         "  --wrong-echo N      echo every N-th byte wrongly (1: every byte)\n"
         "  --echo-delay MS     wait MS milliseconds before each echo\n"
         "  --echo-limit N      stop echoing after N bytes\n"
         "  --hang-up-after N   drop the line after N commands\n"
         "Ends on Ctrl-C or SIGTERM, or after hanging up.\n"
         "\nExit status:\n"
         "  0 ended, 1 a log, the pseudo-terminal or the link could not be made,\n"
         "  2 a bad command line.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments, std::string& error) {
  Options options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
      continue;
    }
    if (i + 1 >= arguments.size()) {
      error = flag.rfind("--", 0) == 0 ? flag + " needs a value" : "unknown argument " + flag;
      return std::nullopt;
    }
    const std::string& value = arguments[++i];
    long n = 0;
    auto number = [&](long lowest) {
      if (ParseLong(value, lowest, n)) return true;
      error = flag + " takes a whole number of at least " + std::to_string(lowest) + ", not \"" +
              value + "\"";
      return false;
    };
    if (flag == "--baud") {
      if (!number(50)) return std::nullopt;
      options.baud = static_cast<int>(std::min(n, 1000000L));
    } else if (flag == "--log") {
      options.log_path = value;
    } else if (flag == "--raw") {
      options.raw_path = value;
    } else if (flag == "--link") {
      options.link_path = value;
    } else if (flag == "--answer") {
      if (!number(0)) return std::nullopt;
      options.behaviour.answer_bytes = static_cast<int>(std::min(n, 1000L));
    } else if (flag == "--wrong-echo") {
      if (!number(1)) return std::nullopt;
      options.behaviour.wrong_echo_every = static_cast<int>(std::min(n, 1000000L));
    } else if (flag == "--echo-delay") {
      if (!ParseMillis(value, options.behaviour.echo_delay_micros)) {
        error = "--echo-delay takes milliseconds, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (flag == "--echo-limit") {
      if (!number(0)) return std::nullopt;
      options.behaviour.echo_limit = n;
    } else if (flag == "--hang-up-after") {
      if (!number(0)) return std::nullopt;
      options.behaviour.hang_up_after = n;
    } else {
      error = "unknown option " + flag;
      return std::nullopt;
    }
  }
  return options;
}

}  // namespace rxsim
