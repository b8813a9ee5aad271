#pragma once
#include <cstdint>

namespace pc {

// DOS error codes as INT 21h returns them.
namespace dos_error {
constexpr int kNone = 0;
constexpr int kInvalidFunction = 1;
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kNoMoreFiles = 18;
constexpr int kFailOnInt24 = 83;
}  // namespace dos_error

// Device error codes passed to the critical-error handler (INT 24h, DI).
namespace critical_error {
constexpr uint8_t kWriteProtect = 0;
constexpr uint8_t kUnknownUnit = 1;
constexpr uint8_t kDriveNotReady = 2;
}  // namespace critical_error

// What a critical-error handler answers in AL.
namespace critical_action {
constexpr uint8_t kIgnore = 0;
constexpr uint8_t kRetry = 1;
constexpr uint8_t kAbort = 2;
constexpr uint8_t kFail = 3;
}  // namespace critical_action

// File attribute bits.
namespace file_attr {
constexpr uint8_t kReadOnly = 0x01;
constexpr uint8_t kHidden = 0x02;
constexpr uint8_t kSystem = 0x04;
constexpr uint8_t kDirectory = 0x10;
constexpr uint8_t kArchive = 0x20;
}  // namespace file_attr

// Interrupt numbers and INT 21h functions the programs use.
namespace int_no {
constexpr uint8_t kTimer = 0x08;
constexpr uint8_t kUserTick = 0x1C;
constexpr uint8_t kTerminate = 0x20;
constexpr uint8_t kDos = 0x21;
constexpr uint8_t kCriticalError = 0x24;
constexpr uint8_t kDosIdle = 0x28;
}  // namespace int_no

namespace dos_fn {
constexpr uint8_t kTerminateOld = 0x00;
constexpr uint8_t kSetVector = 0x25;
constexpr uint8_t kGetDate = 0x2A;
constexpr uint8_t kGetTime = 0x2C;
constexpr uint8_t kGetVector = 0x35;
constexpr uint8_t kExec = 0x4B;  // AL = 0: load and execute
constexpr uint8_t kTerminate = 0x4C;
constexpr uint8_t kGetReturnCode = 0x4D;
}  // namespace dos_fn

// The parameter block of load-and-execute (ES:BX).
namespace exec_block {
constexpr uint16_t kEnvironment = 0;  // word: segment, 0 = the parent's
constexpr uint16_t kCommandTail = 2;  // far pointer: length byte, text, CR
}  // namespace exec_block

// The disk transfer area of find-first/find-next: 43 bytes.
namespace dta {
constexpr uint16_t kSize = 43;
constexpr uint16_t kSearchSlot = 0;  // ours: which search this area belongs to
constexpr uint16_t kAttribute = 21;
constexpr uint16_t kTime = 22;
constexpr uint16_t kDate = 24;
constexpr uint16_t kFileSize = 26;
constexpr uint16_t kName = 30;  // 13 bytes, ends with a character 0
constexpr uint16_t kNameBytes = 13;
}  // namespace dta

}  // namespace pc
