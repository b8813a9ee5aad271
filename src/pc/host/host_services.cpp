#include "pc/host/host_services.h"

#include "pc/host/host_file.h"
#include "pc/host/host_wait.h"
#include "pc/host/process.h"

namespace pc::host {

namespace {

class OpenHostFile final : public HostFileHandle {
 public:
  explicit OpenHostFile(HostFile file) : file_(std::move(file)) {}
  std::string Read(size_t count) override { return file_.Read(count); }
  bool Write(std::string_view bytes) override { return file_.Write(bytes); }
  bool Seek(uint64_t offset) override { return file_.Seek(offset); }
  uint64_t Position() const override { return file_.Position(); }
  uint64_t Size() const override { return file_.Size(); }
  bool Sync() override { return file_.Sync(); }

 private:
  HostFile file_;
};

HostFile::Mode ModeOf(HostFiles::Mode mode) {
  switch (mode) {
    case HostFiles::Mode::kReadWrite:
      return HostFile::Mode::kReadWrite;
    case HostFiles::Mode::kCreate:
      return HostFile::Mode::kCreate;
    case HostFiles::Mode::kAppend:
      return HostFile::Mode::kAppend;
    case HostFiles::Mode::kRead:
      break;
  }
  return HostFile::Mode::kRead;
}

class RealFiles final : public HostFiles {
 public:
  std::unique_ptr<HostFileHandle> Open(const std::string& path, Mode mode,
                                       int& errno_out) override {
    std::optional<HostFile> file = HostFile::Open(path, ModeOf(mode), errno_out);
    if (!file) return nullptr;
    return std::make_unique<OpenHostFile>(std::move(*file));
  }
  bool IsDirectory(const std::string& path) const override { return host::IsDirectory(path); }
  bool Exists(const std::string& path) const override { return host::Exists(path); }
  std::vector<std::string> ListDirectory(const std::string& path) const override {
    return host::ListDirectory(path);
  }
  bool RenameFile(const std::string& from, const std::string& to) override {
    return host::RenameFile(from, to);
  }
  bool WriteWhole(const std::string& path, std::string_view bytes) override {
    return host::WriteFileAtomically(path, bytes);
  }
  bool RemoveFile(const std::string& path) override { return host::RemoveFile(path); }
};

class RealPrograms final : public HostPrograms {
 public:
  int RunSibling(const std::string& program, const std::vector<std::string>& args,
                 std::string& error) override {
    return host::RunSibling(program, args, error);
  }
};

}  // namespace

HostServices RealHostServices() {
  return HostServices{std::make_unique<RealFiles>(), std::make_unique<RealPrograms>(),
                      std::make_unique<HostWait>()};
}

}  // namespace pc::host
