#include "text_source.h"

#include <fcntl.h>
#include <isa-l/igzip_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace vx::nav {
namespace {

constexpr std::size_t kInputChunk = std::size_t{1} << 17;
constexpr unsigned char kGzipMagic[] = {0x1f, 0x8b};
constexpr const char* kDamaged = "cannot inflate (damaged?)";

const char* InflateMessage(int code) {
  switch (code) {
    case ISAL_INVALID_BLOCK:
      return "invalid compressed block";
    case ISAL_INVALID_SYMBOL:
      return "invalid compressed code";
    case ISAL_INVALID_LOOKBACK:
      return "invalid distance back";
    case ISAL_INVALID_WRAPPER:
      return "invalid gzip header";
    case ISAL_UNSUPPORTED_METHOD:
      return "unknown compression method";
    case ISAL_INCORRECT_CHECKSUM:
      return "incorrect check of the text (damaged?)";
    default:
      return kDamaged;
  }
}

}  // namespace

std::unique_ptr<TextSource> TextSource::Open(const std::filesystem::path& path,
                                             std::string& error) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = "cannot open " + path.string();
    return nullptr;
  }
  std::unique_ptr<TextSource> source(new TextSource(path, fd));
  // Two bytes tell a gzip file from a plain one, as gzip and zlib tell them.
  while (source->Available() < sizeof kGzipMagic && !source->at_file_end_) {
    if (!source->Refill(error)) return nullptr;
  }
  const unsigned char* at = source->input_.data() + source->input_at_;
  if (source->Available() >= sizeof kGzipMagic && at[0] == kGzipMagic[0] &&
      at[1] == kGzipMagic[1]) {
    source->inflate_ = std::make_unique<inflate_state>();
    isal_inflate_init(source->inflate_.get());
    source->inflate_->crc_flag = ISAL_GZIP;
  }
  return source;
}

TextSource::TextSource(const std::filesystem::path& path, int fd)
    : path_(path), fd_(fd), input_(kInputChunk) {}

TextSource::~TextSource() { close(fd_); }

std::string TextSource::Failure(const std::string& what) const {
  return path_.string() + ": " + what;
}

bool TextSource::Refill(std::string& error) {
  // What is left moves to the front, the file's next bytes go behind it.
  std::copy(input_.begin() + static_cast<long>(input_at_),
            input_.begin() + static_cast<long>(input_end_), input_.begin());
  input_end_ -= input_at_;
  input_at_ = 0;
  if (input_end_ == input_.size()) return true;  // full: nothing read, no end seen
  for (;;) {
    const ssize_t got = read(fd_, input_.data() + input_end_, input_.size() - input_end_);
    if (got > 0) {
      input_end_ += static_cast<std::size_t>(got);
      stored_read_ += got;
      return true;
    }
    if (got == 0) {
      at_file_end_ = true;
      return true;
    }
    if (errno != EINTR) {
      error = Failure(std::strerror(errno));
      return false;
    }
  }
}

long TextSource::Read(std::span<char> into, std::string& error) {
  return inflate_ ? ReadGzip(into, error) : ReadPlain(into, error);
}

long TextSource::ReadPlain(std::span<char> into, std::string& error) {
  std::size_t filled = 0;
  while (filled < into.size()) {
    if (Available() == 0) {
      if (at_file_end_) break;
      if (!Refill(error)) return -1;
      continue;
    }
    const std::size_t take = std::min(Available(), into.size() - filled);
    std::copy_n(input_.data() + input_at_, take, into.data() + filled);
    input_at_ += take;
    filled += take;
  }
  return static_cast<long>(filled);
}

long TextSource::ReadGzip(std::span<char> into, std::string& error) {
  inflate_state& state = *inflate_;
  state.next_out = reinterpret_cast<std::uint8_t*>(into.data());
  state.avail_out = static_cast<std::uint32_t>(into.size());
  while (state.avail_out > 0 && !text_ended_) {
    if (state.block_state == ISAL_BLOCK_FINISH) {
      bool failed = false;
      if (!NextMember(error, failed)) {
        if (failed) return -1;
        text_ended_ = true;
      }
      continue;
    }
    if (Available() == 0 && !at_file_end_) {
      if (!Refill(error)) return -1;
      continue;
    }
    const std::size_t input_before = Available();
    const std::uint32_t output_before = state.avail_out;
    state.next_in = input_.data() + input_at_;
    state.avail_in = static_cast<std::uint32_t>(input_before);
    const int result = isal_inflate(&state);
    input_at_ = static_cast<std::size_t>(state.next_in - input_.data());
    if (result < 0) {
      error = Failure(InflateMessage(result));
      return -1;
    }
    // No step taken: the member needs more than the input holds.
    if (state.block_state != ISAL_BLOCK_FINISH && Available() == input_before &&
        state.avail_out == output_before) {
      if (at_file_end_) {
        error = Failure("file ends too early (damaged?)");
        return -1;
      }
      if (input_at_ == 0 && input_end_ == input_.size()) {
        error = Failure(kDamaged);
        return -1;
      }
      if (!Refill(error)) return -1;
    }
  }
  return static_cast<long>(into.size() - state.avail_out);
}

bool TextSource::NextMember(std::string& error, bool& failed) {
  while (Available() < sizeof kGzipMagic && !at_file_end_) {
    if (!Refill(error)) {
      failed = true;
      return false;
    }
  }
  const unsigned char* at = input_.data() + input_at_;
  if (Available() < sizeof kGzipMagic || at[0] != kGzipMagic[0] || at[1] != kGzipMagic[1]) {
    return false;  // the end, or bytes that start no member
  }
  isal_inflate_reset(inflate_.get());
  inflate_->crc_flag = ISAL_GZIP;
  return true;
}

}  // namespace vx::nav
