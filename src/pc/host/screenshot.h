#pragma once
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "pc/host/picture.h"

namespace pc::host {

// The file a screenshot taken at this local time gets: screen-20261224-141502.png,
// then screen-20261224-141502-2.png and on for more within the same second.
std::string ScreenshotName(const std::tm& local_time, int attempt);

// Saves screenshots into the working folder, never over an existing file, and
// keeps a line for each to tell the user once the screen is theirs again.
class Screenshots {
 public:
  // The name it was saved under, or nothing when it could not be saved.
  std::optional<std::string> Save(const Image& picture);
  // The line kept for the last Save.
  const std::string& LastNote() const { return last_note_; }
  // Writes the kept lines and forgets them.
  void Report(std::ostream& out);

 private:
  std::vector<std::string> notes_;
  std::string last_note_;
};

}  // namespace pc::host
