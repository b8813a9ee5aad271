#include "receiver.h"

#include <gtest/gtest.h>

namespace {

std::string Bytes(const std::vector<rxsim::Reply>& replies) {
  std::string out;
  for (const auto& r : replies) out.push_back(static_cast<char>(r.byte));
  return out;
}

// Feeds the text; everything that came back.
std::string Feed(rxsim::Receiver& rx, const std::string& text) {
  std::string out;
  for (char c : text) out += Bytes(rx.Take(static_cast<uint8_t>(c)));
  return out;
}

TEST(Receiver, AnswersTheAttentionEchoesTheCommandAndRecordsIt) {
  rxsim::Receiver rx({});
  std::vector<std::string> told;
  rx.OnCommand([&told](const std::string& c) { told.push_back(c); });
  EXPECT_EQ(Feed(rx, "$"), "OK\r");
  EXPECT_EQ(Feed(rx, "SDSEM,02\r"), "SDSEM,02\r");
  EXPECT_EQ(rx.Commands(), std::vector<std::string>{"SDSEM,02"});
  EXPECT_EQ(told, rx.Commands());
}

TEST(Receiver, IgnoresBytesOutsideACommandAndDropsOneCutShort) {
  rxsim::Receiver rx({});
  EXPECT_EQ(Feed(rx, "XY\r"), "");
  EXPECT_EQ(Feed(rx, "$SDS"), "OK\rSDS");
  EXPECT_EQ(Feed(rx, "$AB\r"), "OK\rAB\r");
  EXPECT_EQ(rx.Commands(), std::vector<std::string>{"AB"});
}

TEST(Receiver, MisbehavesAsTold) {
  struct Case {
    const char* what;
    rxsim::Behaviour behaviour;
    std::string back;
  };
  rxsim::Behaviour none, five, wrong, limited, delayed;
  none.answer_bytes = 0;
  five.answer_bytes = 5;
  wrong.wrong_echo_every = 2;
  limited.echo_limit = 3;
  delayed.echo_delay_micros = 7000;
  const Case cases[] = {{"no answer", none, "ABCD\r"},
                        {"a longer answer", five, "OK\rOKABCD\r"},
                        {"every second echo wrong", wrong, "OK\rA?C?\r"},
                        {"echoes stop after three", limited, "OK\rABC"},
                        {"slow echoes", delayed, "OK\rABCD\r"}};
  for (const Case& c : cases) {
    rxsim::Receiver rx(c.behaviour);
    EXPECT_EQ(Feed(rx, "$ABCD\r"), c.back) << c.what;
    EXPECT_EQ(rx.Commands(), std::vector<std::string>{"ABCD"}) << c.what;
  }
  rxsim::Receiver rx(delayed);
  rx.Take('$');
  auto echo = rx.Take('A');
  ASSERT_EQ(echo.size(), 1u);
  EXPECT_EQ(echo[0].delay_micros, 7000);
}

TEST(Receiver, HangsUpAfterItsCommands) {
  rxsim::Behaviour b;
  b.hang_up_after = 1;
  rxsim::Receiver rx(b);
  EXPECT_EQ(Feed(rx, "$A\r"), "OK\rA\r");
  EXPECT_TRUE(rx.HungUp());
  EXPECT_EQ(Feed(rx, "$B\r"), "");
  EXPECT_EQ(rx.Commands().size(), 1u);
}

}  // namespace
