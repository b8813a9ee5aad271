#include <gtest/gtest.h>

#include <random>

#include "serial_fixture.h"

namespace {

using serial_testing::SerialTest;

constexpr size_t kBytesEachWay = 100000;
// Closer than this to the next tick, a send is started just before it; the
// loop polls in steps no longer, so that every tick gives it a turn.
constexpr int64_t kNearTickMicros = 100;

std::string RandomBytes(size_t n, std::mt19937& random) {
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(random() & 0xFF);
  return s;
}

class Stress : public SerialTest {};

// Both directions at once at 38,400 baud. The program reads in pieces of
// every size and queues pieces of text while the ring is at most half full;
// before every tick a send is started just before the tick is due, so that
// the tick arrives while the send's service pass is under way.
TEST_F(Stress, NoInterruptIsLostOrHandledTwice) {
  std::mt19937 random(1987);
  std::string incoming = RandomBytes(kBytesEachWay, random);
  std::string outgoing = RandomBytes(kBytesEachWay, random);
  Open(-384);
  line_->Send(incoming);

  std::string received;
  size_t queued = 0;
  int ticks_in_send = 0;
  int sends = 0;  // also picks how long before the tick a send starts
  pc::Memory& memory = machine_->memory();
  auto bios_ticks = [&] { return memory.Read32(pc::bda::kSegment, pc::bda::kTickCount); };
  for (int turn = 0; turn < 4000000 && (received.size() < kBytesEachWay ||
                                        line_->Transmitted().size() < kBytesEachWay);
       ++turn) {
    machine_->PollUntil(machine_->clock().NowMicros() + kNearTickMicros);
    std::string buffer(1 + random() % 300, '\0');
    int count = 0, status = 1;
    driver_.ReadString(kCom1, buffer, count, status);
    ASSERT_EQ(status, 0);
    received.append(buffer, 0, static_cast<size_t>(count));

    if (queued == kBytesEachWay) continue;
    int64_t now = machine_->clock().NowMicros();
    int64_t next_tick = pc::Clock::TicksToMicros(machine_->clock().Ticks() + 1);
    bool tick_near = next_tick - now < kNearTickMicros;
    int sent = 0, pending = 0;
    driver_.GetTxCounts(kCom1, sent, pending, status);
    if (tick_near)
      machine_->clock().Advance(next_tick - now - (1 + sends % 3));
    else if (pending > 1024 || random() % 3 != 0)
      continue;
    size_t n = std::min<size_t>(1 + random() % 40, kBytesEachWay - queued);
    uint32_t before = bios_ticks();
    driver_.SendString(kCom1, outgoing.substr(queued, n), status);
    ASSERT_EQ(status, 0);
    ticks_in_send += bios_ticks() != before;
    ++sends;
    queued += n;
  }

  ASSERT_EQ(received.size(), kBytesEachWay);
  EXPECT_TRUE(received == incoming) << "received bytes differ";
  ASSERT_EQ(line_->Transmitted().size(), kBytesEachWay);
  EXPECT_TRUE(line_->Transmitted() == outgoing) << "transmitted bytes differ";
  int breaks, framing, parity, overruns, status;
  driver_.GetLineErrors(kCom1, breaks, framing, parity, overruns, status);
  EXPECT_EQ(overruns, 0);
  EXPECT_EQ(machine_->serial().Port(kCom1)->OverwrittenCharacters(), 0);
  EXPECT_EQ(machine_->pic().InService(), 0);
  // Nearly every tick of the run (about 470) came inside a send.
  EXPECT_GT(ticks_in_send, 400) << ticks_in_send;
}

}  // namespace
