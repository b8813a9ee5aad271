#include "pc/pic_8259.h"

#include <gtest/gtest.h>

namespace {

class Pic : public ::testing::Test {
 protected:
  void SetUp() override { bus_.Out(pc::Pic8259::kMaskPort, 0x00); }  // everything unmasked
  void Eoi() { bus_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kNonSpecificEoi); }
  pc::IoBus bus_;
  pc::Pic8259 pic_{bus_};
};

TEST(PicStart, StartsWithTheBiosMask) {
  pc::IoBus bus;
  pc::Pic8259 pic(bus);
  EXPECT_EQ(bus.In(pc::Pic8259::kMaskPort), 0xB8);  // COM1 and COM2 masked
}

TEST_F(Pic, HigherPrioritiesGoFirstAndNestOverLowerOnes) {
  pic_.Request(4);
  pic_.Request(3);
  EXPECT_EQ(pic_.Acknowledge(), 3);
  EXPECT_EQ(pic_.Acknowledge(), std::nullopt);  // 4 waits for 3's end of interrupt
  pic_.Request(0);
  EXPECT_EQ(pic_.Acknowledge(), 0);  // the timer nests over it
  EXPECT_EQ(pic_.InService(), 0x09);
  Eoi();  // the highest in service
  EXPECT_EQ(pic_.InService(), 0x08);
  Eoi();
  EXPECT_EQ(pic_.Acknowledge(), 4);
}

TEST_F(Pic, ASpecificEndOfInterruptEndsOnlyItsLevel) {
  pic_.Request(4);
  ASSERT_EQ(pic_.Acknowledge(), 4);
  bus_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kSpecificEoi | 0);
  EXPECT_EQ(pic_.InService(), 0x10);
  bus_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kSpecificEoi | 4);
  EXPECT_EQ(pic_.InService(), 0);
}

TEST_F(Pic, AMaskedRequestWaitsForTheUnmask) {
  bus_.Out(pc::Pic8259::kMaskPort, 0x10);
  pic_.Request(4);
  EXPECT_EQ(pic_.Acknowledge(), std::nullopt);
  bus_.Out(pc::Pic8259::kMaskPort, 0x00);
  EXPECT_EQ(pic_.Acknowledge(), 4);
}

TEST_F(Pic, LinesAreEdgeTriggered) {
  pic_.SetLine(4, true);
  ASSERT_EQ(pic_.Acknowledge(), 4);
  Eoi();
  EXPECT_EQ(pic_.Acknowledge(), std::nullopt);  // still high, but no new edge
  pic_.SetLine(4, false);
  pic_.SetLine(4, true);
  EXPECT_EQ(pic_.Acknowledge(), 4);
  Eoi();
  // A line that falls before the processor takes it asks for nothing.
  pic_.SetLine(3, true);
  pic_.SetLine(3, false);
  EXPECT_EQ(pic_.Acknowledge(), std::nullopt);
}

TEST_F(Pic, TheCommandPortReadsRequestsOrInService) {
  pic_.Request(3);
  pic_.Request(4);
  ASSERT_EQ(pic_.Acknowledge(), 3);
  EXPECT_EQ(bus_.In(pc::Pic8259::kCommandPort), 0x10);
  bus_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kReadInService);
  EXPECT_EQ(bus_.In(pc::Pic8259::kCommandPort), 0x08);
  bus_.Out(pc::Pic8259::kCommandPort, pc::Pic8259::kReadRequests);
  EXPECT_EQ(bus_.In(pc::Pic8259::kCommandPort), 0x10);
}

}  // namespace
