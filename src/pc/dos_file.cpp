#include "pc/dos_file.h"

namespace pc {

namespace {
constexpr size_t kLineChunk = 256;
constexpr char kEndOfFileMark = 26;
}  // namespace

bool DosFile::ReadLine(std::string& line) {
  line.clear();
  bool got_line = false;
  for (;;) {
    uint64_t chunk_start = file_->Position();
    std::string chunk = file_->Read(kLineChunk);
    if (chunk.empty()) break;
    size_t end = chunk.find_first_of(std::string_view("\n\x1a", 2));
    if (end == std::string::npos) {
      line += chunk;
      got_line = true;
      continue;
    }
    line.append(chunk, 0, end);
    if (chunk[end] == kEndOfFileMark) {
      file_->Seek(file_->Size());  // the mark ends the text
      got_line = got_line || end > 0;
    } else {
      file_->Seek(chunk_start + end + 1);
      got_line = true;
    }
    break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return got_line;
}

}  // namespace pc
