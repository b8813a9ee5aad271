#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pc {

// The known name a mistyped one was most likely meant to be: the fewest
// letters added, dropped, changed or swapped (without case), if that is at
// most a third of the name's length; nothing when no name is that close.
std::optional<std::string> NearestName(std::string_view typed,
                                       const std::vector<std::string>& known);

// "NAME: no such setting; did you mean NEAREST?", or without a near one
// "NAME: no such setting (see HINT)".
std::string NoSuchSetting(std::string_view typed, const std::vector<std::string>& known,
                          std::string_view hint);

}  // namespace pc
