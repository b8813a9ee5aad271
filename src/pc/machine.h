#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

#include "pc/clock.h"
#include "pc/console.h"
#include "pc/crt_status.h"
#include "pc/display.h"
#include "pc/dos.h"
#include "pc/graphics.h"
#include "pc/graphics_video.h"
#include "pc/host_services.h"
#include "pc/interrupts.h"
#include "pc/io_bus.h"
#include "pc/keyboard.h"
#include "pc/memory.h"
#include "pc/pic_8259.h"
#include "pc/printer.h"
#include "pc/screen_state.h"
#include "pc/screen_view.h"
#include "pc/serial_ports.h"
#include "pc/speaker.h"
#include "pc/text_video.h"
#include "pc/video_bios.h"
#include "pc/video_card.h"

namespace pc {

// The stand-in PC. It owns every device and service; program code reaches
// the real machine only through it.
class Machine {
 public:
  Machine(Clock::Kind clock_kind, std::unique_ptr<Display> display,
          std::unique_ptr<PrinterTarget> printer_target, HostServices host);
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  Memory& memory() { return memory_; }
  IoBus& bus() { return bus_; }
  Clock& clock() { return clock_; }
  Interrupts& interrupts() { return interrupts_; }
  Keyboard& keyboard() { return keyboard_; }
  TextVideo& video() { return video_; }
  GraphicsVideo& graphics_video() { return graphics_video_; }
  Graphics& graphics() { return graphics_; }
  // What the display shows: the text page or the picture.
  ScreenView Screen() const { return ScreenView(video_, graphics_video_); }
  Console& console() { return console_; }
  Speaker& speaker() { return speaker_; }
  Dos& dos() { return dos_; }
  Printer& printer() { return printer_; }
  Display& display() { return *display_; }
  // The display adapter: which graphics modes exist, where text lives, what
  // the BIOS and the status ports answer.
  void SetVideoCard(VideoCard card);
  VideoCard video_card() const { return graphics_video_.Card(); }
  VideoBios& video_bios() { return video_bios_; }
  CrtStatus& crt_status() { return crt_status_; }
  Pic8259& pic() { return pic_; }
  SerialPorts& serial() { return serial_; }

  // Port I/O, as IN and OUT instructions. Each is an instruction boundary:
  // devices catch up with the clock and pending interrupts are taken first.
  uint8_t In(uint16_t port);
  void Out(uint16_t port, uint8_t value);
  // The short pause a program makes between accesses to one device; the
  // only time that passes in virtual time without a poll.
  void IoDelay();

  // CLI and STI. Enabling is a boundary too.
  void DisableInterrupts() { interrupts_.SetEnabled(false); }
  void EnableInterrupts();
  bool InterruptsEnabled() const { return interrupts_.Enabled(); }

  // One turn of a polling loop: the machine waits for the next thing due (a
  // timer tick, a UART event, a key, bytes on a host serial line), delivers
  // it, collects keys and shows the screen. On the real clock it sleeps on
  // the host until then; on the virtual clock time goes straight there,
  // though while a line that keeps real time is open no faster than real
  // time.
  void Poll();
  // The same, waiting no later than the given time of the machine's clock.
  void PollUntil(int64_t micros);
  // Poll, then the next key if one is waiting.
  std::optional<KeyPress> PollKey();
  // Shows the screen now (before a chain, at exit).
  void Present();

  // A block of conventional memory for a program's own data areas.
  FarPointer Allocate(uint16_t bytes);

 private:
  // The BIOS handler of IRQ 0.
  void TimerTick(Registers& regs);
  void Boundary();
  void DeliverInterrupts();
  // When the next thing is due that the machine itself knows of.
  int64_t NextDue() const;
  // Sleeps on the host for up to micros, or until a key or serial bytes
  // come; the real time slept.
  int64_t WaitOnHost(int64_t micros);
  void PresentIfDue();
  // The screen differs from what the display was last given.
  bool ScreenChanged() const {
    return !presented_ || ScreenState::Of(memory_, Screen()) != *presented_;
  }

  HostServices host_;
  Memory memory_;
  IoBus bus_;
  Clock clock_;
  Interrupts interrupts_;
  Pic8259 pic_;
  SerialPorts serial_;
  Keyboard keyboard_;
  TextVideo video_;
  GraphicsVideo graphics_video_;
  Console console_;
  Graphics graphics_;
  Speaker speaker_;
  Dos dos_;
  Printer printer_;
  VideoBios video_bios_;
  CrtStatus crt_status_;
  std::unique_ptr<Display> display_;
  int64_t ticks_raised_ = 0;
  uint16_t next_free_segment_;
  std::chrono::steady_clock::time_point last_present_;
  std::optional<ScreenState> presented_;
};

}  // namespace pc
