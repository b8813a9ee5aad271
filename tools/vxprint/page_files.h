#pragma once
#include <string>

#include "page.h"

namespace vxprint {

// Pages as PNG files page-0001.png, page-0002.png, ... in a folder, the
// numbers going on after the pages already there, so that one print never
// overwrites another.
class PageFiles {
 public:
  explicit PageFiles(std::string folder) : folder_(std::move(folder)) {}

  // Makes the folder if need be and finds the first free number; false
  // with the reason in error when the folder cannot be used.
  bool Open(std::string& error);
  // The file's path, or empty with the reason in error.
  std::string Write(const Page& page, std::string& error);

 private:
  std::string folder_;
  int next_ = 1;
};

}  // namespace vxprint
