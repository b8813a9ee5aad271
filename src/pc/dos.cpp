#include "pc/dos.h"

#include <cctype>
#include <ctime>

namespace pc {

namespace {

std::string Upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

bool SameName(std::string_view a, std::string_view b) { return Upper(a) == Upper(b); }

// DOS wildcards: '*' any run of characters, '?' one character, no case.
bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern == "*.*") pattern = "*";
  size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || std::toupper(static_cast<unsigned char>(pattern[p])) ==
                                  std::toupper(static_cast<unsigned char>(name[n])))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

std::string_view CutAtNul(std::string_view path) {
  size_t nul = path.find('\0');
  return nul == std::string_view::npos ? path : path.substr(0, nul);
}

// What DOS refuses in a name: its own separators and wildcards, and the
// characters below a blank. A name of a device (any extension) is the
// device, never a file on the disk.
constexpr std::string_view kRefusedInNames = "\"*+,/:;<=>?[\\]|";
constexpr std::string_view kDeviceNames[] = {"CON",  "PRN",  "AUX",  "NUL",  "COM1", "COM2",
                                             "COM3", "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};

// 0, or the DOS error for a name that cannot be a file's.
int NameProblem(std::string_view name) {
  for (char c : name)
    if (static_cast<unsigned char>(c) < ' ' || kRefusedInNames.find(c) != std::string_view::npos)
      return dos_error::kPathNotFound;
  std::string base = Upper(name.substr(0, name.find('.')));
  for (std::string_view device : kDeviceNames)
    if (base == device) return dos_error::kAccessDenied;
  return 0;
}

// A DOS file name fits 8.3 and so the 13 bytes of the transfer area.
constexpr size_t kLongestDosName = 12;
constexpr size_t kLongestDosPath = 128;
constexpr uint8_t kExecLoadAndRun = 0x00;

// A program named in DOS form ("C:\VX\VXRT.EXE") is one of our siblings.
std::string SiblingName(std::string_view dos_path) {
  size_t cut = dos_path.find_last_of("\\/:");
  std::string_view name = cut == std::string_view::npos ? dos_path : dos_path.substr(cut + 1);
  std::string lower = Lower(name);
  for (std::string_view ext : {".exe", ".com"})
    if (lower.size() > ext.size() && lower.ends_with(ext)) lower.resize(lower.size() - ext.size());
  return lower;
}

std::vector<std::string> SplitTail(std::string_view tail) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < tail.size()) {
    while (i < tail.size() && (tail[i] == ' ' || tail[i] == '\t')) ++i;
    size_t start = i;
    while (i < tail.size() && tail[i] != ' ' && tail[i] != '\t') ++i;
    if (i > start) words.emplace_back(tail.substr(start, i - start));
  }
  return words;
}

}  // namespace

Dos::Dos(Memory& memory, Interrupts& interrupts, HostFiles& files, HostPrograms& programs)
    : memory_(memory), interrupts_(interrupts), files_(files), programs_(programs) {
  interrupts_.SetVector(int_no::kDos, interrupts_.Install([this](Registers& r) { Int21(r); }));
  interrupts_.SetVector(int_no::kTerminate,
                        interrupts_.Install([this](Registers&) { Terminated(0); }));
  interrupts_.SetVector(int_no::kDosIdle, interrupts_.Install([](Registers&) {}));
  // Without a program's own handler, a device error fails the call: there is
  // no one to answer an Abort, Retry, Fail prompt.
  interrupts_.SetVector(int_no::kCriticalError, interrupts_.Install([](Registers& r) {
    r.set_al(critical_action::kFail);
  }));
}

void Dos::MapDrive(char letter, std::string host_folder) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (letter < 'A' || letter > 'Z') return;
  drives_[static_cast<size_t>(letter - 'A')] = std::move(host_folder);
}

std::string Dos::DriveFolder(char letter) const {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (letter < 'A' || letter > 'Z') return "";
  return drives_[static_cast<size_t>(letter - 'A')];
}

Dos::Resolved Dos::Resolve(std::string_view path) const {
  path = CutAtNul(path);
  Resolved r;
  std::string current = working_folder_;
  if (path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]))) {
    r.drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    const std::string& folder = drives_[static_cast<size_t>(r.drive - 'A')];
    if (folder.empty() || !files_.IsDirectory(folder)) {
      r.drive_not_ready = true;
      return r;
    }
    current = folder;
    path.remove_prefix(2);
  }
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view part = path.substr(start, end - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();  // never above the drive's root
    } else if (!part.empty() && part != ".") {
      if (int problem = NameProblem(part); problem != 0 && r.error == 0) r.error = problem;
      parts.emplace_back(part);
    }
    start = end + 1;
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    std::string host_name;
    for (const std::string& entry : files_.ListDirectory(current))
      if (SameName(entry, parts[i])) {
        host_name = entry;
        break;
      }
    bool last = i + 1 == parts.size();
    if (host_name.empty()) {
      if (!last && r.error == 0) r.error = dos_error::kPathNotFound;
      host_name = Lower(parts[i]);  // a new file gets the name in small letters
    }
    current += "/" + host_name;
  }
  r.host_path = current;
  return r;
}

int Dos::CriticalError(char drive, uint8_t device_error) {
  Registers regs;
  regs.set_ah(0x38);  // disk error while reading; fail, retry and ignore allowed
  regs.set_al(static_cast<uint8_t>(drive >= 'A' ? drive - 'A' : 0));
  regs.di = device_error;
  interrupts_.Call(int_no::kCriticalError, regs);
  // Retry would find the same empty drive, and a program is never aborted
  // from under its own feet: every answer fails the call.
  return dos_error::kFailOnInt24;
}

std::optional<std::string> Dos::HostPath(std::string_view path, int& error) {
  Resolved r = Resolve(path);
  if (r.drive_not_ready) {
    error = CriticalError(r.drive, critical_error::kDriveNotReady);
    return std::nullopt;
  }
  error = r.error;
  if (error != 0) return std::nullopt;
  return r.host_path;
}

std::optional<DosFile> Dos::Open(std::string_view path, OpenMode mode, int& error) {
  std::optional<std::string> host_path = HostPath(path, error);
  if (!host_path) return std::nullopt;
  HostFiles::Mode host_mode = HostFiles::Mode::kRead;
  switch (mode) {
    case OpenMode::kRead:
      host_mode = HostFiles::Mode::kRead;
      break;
    case OpenMode::kReadWrite:
      host_mode = HostFiles::Mode::kReadWrite;
      break;
    case OpenMode::kCreate:
      host_mode = HostFiles::Mode::kCreate;
      break;
    case OpenMode::kAppend:
      host_mode = HostFiles::Mode::kAppend;
      break;
  }
  int err = 0;
  std::unique_ptr<HostFileHandle> file = files_.Open(*host_path, host_mode, err);
  if (!file) {
    error = mode == OpenMode::kRead && !files_.Exists(*host_path) ? dos_error::kFileNotFound
                                                                  : dos_error::kAccessDenied;
    return std::nullopt;
  }
  error = 0;
  return DosFile(std::move(file));
}

bool Dos::FileExists(std::string_view path) {
  int error = 0;
  std::optional<std::string> host_path = HostPath(path, error);
  return host_path && files_.Exists(*host_path) && !files_.IsDirectory(*host_path);
}

int Dos::Replace(std::string_view from, std::string_view to) {
  int error = 0;
  std::optional<std::string> a = HostPath(from, error);
  if (!a) return error;
  std::optional<std::string> b = HostPath(to, error);
  if (!b) return error;
  return files_.RenameFile(*a, *b) ? 0 : dos_error::kAccessDenied;
}

int Dos::WriteWhole(std::string_view path, std::string_view bytes) {
  int error = 0;
  std::optional<std::string> host_path = HostPath(path, error);
  if (!host_path) return error;
  return files_.WriteWhole(*host_path, bytes) ? 0 : dos_error::kAccessDenied;
}

int Dos::Delete(std::string_view path) {
  int error = 0;
  std::optional<std::string> host_path = HostPath(path, error);
  if (!host_path) return error;
  if (!files_.Exists(*host_path)) return dos_error::kFileNotFound;
  return files_.RemoveFile(*host_path) ? 0 : dos_error::kAccessDenied;
}

void Dos::FillDta(const std::string& folder, const std::string& name) {
  std::string host_path = folder + "/" + name;
  bool directory = files_.IsDirectory(host_path);
  memory_.Write8(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kAttribute),
                 directory ? file_attr::kDirectory : file_attr::kArchive);
  memory_.Write16(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kTime), 0);
  memory_.Write16(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kDate), 0);
  uint32_t size = 0;
  int err = 0;
  if (!directory)
    if (auto f = files_.Open(host_path, HostFiles::Mode::kRead, err))
      size = static_cast<uint32_t>(f->Size());
  memory_.Write32(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kFileSize), size);
  std::string dos_name = Upper(name);
  for (uint16_t i = 0; i < dta::kNameBytes; ++i)
    memory_.Write8(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kName + i),
                   i < dos_name.size() ? static_cast<uint8_t>(dos_name[i]) : 0);
}

int Dos::FindFirst(std::string_view pattern, uint8_t attribute) {
  pattern = CutAtNul(pattern);
  size_t cut = pattern.find_last_of("\\/:");
  std::string_view folder_part = cut == std::string_view::npos ? "" : pattern.substr(0, cut + 1);
  std::string_view name_part = cut == std::string_view::npos ? pattern : pattern.substr(cut + 1);
  // "A:" alone names the drive's root; nothing names the working folder.
  std::string folder_path = folder_part.empty() ? std::string(".") : std::string(folder_part);
  if (folder_path.back() == ':') folder_path.push_back('.');
  Resolved r = Resolve(folder_path);
  if (r.drive_not_ready) return CriticalError(r.drive, critical_error::kDriveNotReady);
  if (r.error != 0 || !files_.IsDirectory(r.host_path)) return dos_error::kPathNotFound;

  Search search{r.host_path, {}, 0};
  for (const std::string& name : files_.ListDirectory(r.host_path)) {
    if (name.size() > kLongestDosName || !Matches(name_part, name)) continue;
    bool directory = files_.IsDirectory(r.host_path + "/" + name);
    if (directory && !(attribute & file_attr::kDirectory)) continue;
    search.names.push_back(name);
  }
  if (search.names.empty()) return dos_error::kFileNotFound;
  searches_.push_back(std::move(search));
  memory_.Write16(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kSearchSlot),
                  static_cast<uint16_t>(searches_.size()));
  return FindNext();
}

int Dos::FindNext() {
  uint16_t slot =
      memory_.Read16(dta_.segment, static_cast<uint16_t>(dta_.offset + dta::kSearchSlot));
  if (slot == 0 || slot > searches_.size()) return dos_error::kNoMoreFiles;
  Search& search = searches_[slot - 1];
  if (search.next >= search.names.size()) return dos_error::kNoMoreFiles;
  FillDta(search.folder, search.names[search.next++]);
  return 0;
}

void Dos::SetVector(uint8_t number, FarPointer address) {
  Registers regs;
  regs.set_ah(dos_fn::kSetVector);
  regs.set_al(number);
  regs.ds = address.segment;
  regs.dx = address.offset;
  interrupts_.Call(int_no::kDos, regs);
}

FarPointer Dos::GetVector(uint8_t number) {
  Registers regs;
  regs.set_ah(dos_fn::kGetVector);
  regs.set_al(number);
  interrupts_.Call(int_no::kDos, regs);
  return FarPointer{regs.es, regs.bx};
}

void Dos::Terminate(uint8_t code) {
  Registers regs;
  regs.set_ah(dos_fn::kTerminate);
  regs.set_al(code);
  interrupts_.Call(int_no::kDos, regs);
}

DosDate Dos::Today() {
  Registers regs;
  regs.set_ah(dos_fn::kGetDate);
  interrupts_.Call(int_no::kDos, regs);
  return DosDate{regs.cx, regs.dx >> 8, regs.dx & 0xFF, regs.al()};
}

void Dos::Int21(Registers& regs) {
  switch (regs.ah()) {
    case dos_fn::kSetVector:
      interrupts_.SetVector(regs.al(), FarPointer{regs.ds, regs.dx});
      break;
    case dos_fn::kGetVector: {
      FarPointer v = interrupts_.Vector(regs.al());
      regs.es = v.segment;
      regs.bx = v.offset;
      break;
    }
    case dos_fn::kGetDate: {
      std::time_t now = std::time(nullptr);
      std::tm local{};
      localtime_r(&now, &local);
      regs.cx = static_cast<uint16_t>(local.tm_year + 1900);
      regs.dx = static_cast<uint16_t>((local.tm_mon + 1) << 8 | local.tm_mday);
      regs.set_al(static_cast<uint8_t>(local.tm_wday));
      break;
    }
    case dos_fn::kTerminate:
      Terminated(regs.al());
      break;
    case dos_fn::kTerminateOld:
      Terminated(0);
      break;
    case dos_fn::kExec:
      Exec(regs);
      break;
    case dos_fn::kGetReturnCode:
      regs.ax = child_return_code_;  // AH 0: ended normally
      break;
    default:
      regs.carry = true;
      break;
  }
}

void Dos::Terminated(uint8_t code) {
  if (running_children_ > 0) {
    --running_children_;
    child_return_code_ = code;
  } else {
    terminated_with_ = code;
  }
}

std::string Dos::ReadAsciiz(FarPointer at, size_t limit) const {
  std::string text;
  for (uint16_t i = 0; i < limit; ++i) {
    uint8_t c = memory_.Read8(at.segment, static_cast<uint16_t>(at.offset + i));
    if (c == 0) break;
    text.push_back(static_cast<char>(c));
  }
  return text;
}

void Dos::Exec(Registers& regs) {
  if (regs.al() != kExecLoadAndRun) {
    regs.carry = true;
    regs.ax = dos_error::kInvalidFunction;
    return;
  }
  std::string program = SiblingName(ReadAsciiz(FarPointer{regs.ds, regs.dx}, kLongestDosPath));
  auto tail_word = [&](uint16_t at) {
    return memory_.Read16(regs.es, static_cast<uint16_t>(regs.bx + exec_block::kCommandTail + at));
  };
  FarPointer tail_at{tail_word(2), tail_word(0)};
  std::string tail;
  uint8_t length = memory_.Read8(tail_at.segment, tail_at.offset);
  for (uint16_t i = 1; i <= length; ++i)
    tail.push_back(static_cast<char>(
        memory_.Read8(tail_at.segment, static_cast<uint16_t>(tail_at.offset + i))));

  std::string error;
  ++running_children_;
  int code = programs_.RunSibling(program, SplitTail(tail), error);
  if (code < 0) {
    --running_children_;
    regs.carry = true;
    regs.ax = dos_error::kFileNotFound;
    return;
  }
  // The child ends through INT 21h as it would under DOS, so that hooks in
  // the vector table see its termination and not the parent's.
  Registers end;
  end.set_ah(dos_fn::kTerminate);
  end.set_al(static_cast<uint8_t>(code));
  interrupts_.Call(int_no::kDos, end);
  regs.carry = false;
}

}  // namespace pc
