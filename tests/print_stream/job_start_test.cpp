// Finding the start of the next job inside the data of a cut one.
#include "print_stream/job_start.h"

#include <gtest/gtest.h>

namespace {

using print_stream::FindJobStart;

const std::string kEsc = "\x1b";
constexpr size_t kNone = std::string::npos;

TEST(JobStart, TheStartsOfThePrintsAreFoundInsideData) {
  std::string dots(50, '\x00');
  dots[7] = '\x1b';  // an ESC by itself in the picture is no job start
  struct Case {
    std::string next_job;
    size_t at;
  } cases[] = {
      {kEsc + "3\x18\r\n" + kEsc + "K\x90\x01", 50},  // a dot-matrix picture
      {kEsc + "*t100R" + kEsc + "*r1A", 50},          // a laser picture
      {kEsc + "@" + kEsc + "3\x18", 50},              // a reset first
      {kEsc + "E" + kEsc + "*t75R", 50},
      {kEsc + "%-12345X@PJL", 50},
      {"plain text", kNone},  // text has no mark
      {kEsc + "@A", kNone},   // a reset alone: too likely in dots
      {kEsc + "3\x18"
              "A",
       kNone},
      {kEsc + "@" + kEsc + "*t1 0R", kNone},  // what follows reads as no command
      {kEsc + "E" + kEsc + "q", kNone},       // nor sets a job up
      {kEsc + "*t100Q", kNone},
  };
  for (const Case& c : cases) EXPECT_EQ(FindJobStart(dots + c.next_job), c.at) << c.next_job;
}

}  // namespace
