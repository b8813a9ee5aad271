#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pc/dos_codes.h"
#include "pc/dos_file.h"
#include "pc/host_files.h"
#include "pc/host_programs.h"
#include "pc/interrupts.h"
#include "pc/memory.h"

namespace pc {

struct DosDate {
  int year, month, day, weekday;
};

// The DOS services the programs use: files on mapped drives, find-first and
// find-next through the disk transfer area, the critical-error path, and the
// INT 21h functions that drivers watch (vectors, termination).
class Dos {
 public:
  enum class OpenMode { kRead, kReadWrite, kCreate, kAppend };

  Dos(Memory& memory, Interrupts& interrupts, HostFiles& files, HostPrograms& programs);

  // A drive letter stands for a host folder; an empty folder unmaps it.
  // Paths without a drive letter are relative to the working folder.
  void MapDrive(char letter, std::string host_folder);
  // The host folder of a drive; empty when it is mapped to none.
  std::string DriveFolder(char letter) const;
  // The host folder that paths without a drive letter start from: the DOS
  // current directory ("." the process's own working folder).
  void SetWorkingFolder(std::string host_folder) { working_folder_ = std::move(host_folder); }
  const std::string& WorkingFolder() const { return working_folder_; }

  // error: 0, a DOS error code, or kFailOnInt24 after a failed critical error.
  std::optional<DosFile> Open(std::string_view path, OpenMode mode, int& error);
  bool FileExists(std::string_view path);
  // Puts from in place of to, replacing it.
  int Replace(std::string_view from, std::string_view to);
  // Writes a file whole: the old one stays until the new one is complete
  // and on the disk. 0 or a DOS error code (errno then says why).
  int WriteWhole(std::string_view path, std::string_view bytes);
  int Delete(std::string_view path);

  FarPointer Dta() const { return dta_; }
  void SetDta(FarPointer area) { dta_ = area; }
  // 0 when found (the transfer area holds the result), else a DOS error code.
  int FindFirst(std::string_view pattern, uint8_t attribute);
  int FindNext();

  // Through INT 21h, so hooks see them.
  void SetVector(uint8_t number, FarPointer address);
  FarPointer GetVector(uint8_t number);
  void Terminate(uint8_t code);
  DosDate Today();

  std::optional<int> TerminatedWith() const { return terminated_with_; }
  // Programs started through load-and-execute that have not yet ended.
  int RunningChildren() const { return running_children_; }
  // Where a DOS path lands on the host, or nullopt (with the error).
  std::optional<std::string> HostPath(std::string_view path, int& error);

 private:
  struct Resolved {
    std::string host_path;
    int error = 0;
    bool drive_not_ready = false;
    char drive = 0;
  };
  Resolved Resolve(std::string_view path) const;
  // Asks the critical-error handler; returns the DOS error the caller sees.
  int CriticalError(char drive, uint8_t device_error);
  void Int21(Registers& regs);
  void Exec(Registers& regs);
  // A termination: the running child's, or else the program's own.
  void Terminated(uint8_t code);
  std::string ReadAsciiz(FarPointer at, size_t limit) const;
  void FillDta(const std::string& folder, const std::string& name);

  struct Search {
    std::string folder;
    std::vector<std::string> names;
    size_t next = 0;
  };

  Memory& memory_;
  Interrupts& interrupts_;
  HostFiles& files_;
  HostPrograms& programs_;
  std::array<std::string, 26> drives_;
  std::string working_folder_ = ".";
  FarPointer dta_{0x0100, 0x0080};  // the program segment prefix's own area
  std::vector<Search> searches_;
  std::optional<int> terminated_with_;
  int running_children_ = 0;
  uint8_t child_return_code_ = 0;
};

}  // namespace pc
