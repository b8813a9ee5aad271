#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "loran/route_set_file.h"
#include "loran/route_set_record.h"
#include "loran_session.h"

namespace {

using Clock = std::chrono::steady_clock;

class TornSaveTest : public loran_testing::LoranSession {
 protected:
  std::string MakeRecord(int16_t first_point, const std::string& name) {
    loran::NavaidList navaids{};
    for (int i = 1; i <= 100; ++i)
      navaids[static_cast<size_t>(i)] = static_cast<float>(1500 + i + first_point);
    loran::RouteTableType routes{};
    for (int r = 1; r <= 9; ++r)
      for (int p = 1; p <= 9; ++p)
        routes[static_cast<size_t>(r)][static_cast<size_t>(p)] =
            static_cast<int16_t>(first_point + p);
    return loran::BuildRouteSetRecord(navaids, routes, name);
  }
};

// A child saves position 5 again and again, alternating two sets, and is
// killed at a random moment; the file must then hold one set or the other,
// with every other record as it was.
TEST_F(TornSaveTest, AKilledSaveLeavesTheOldRecordOrTheNew) {
  const std::string old_record = MakeRecord(10, "OLD SET"), new_record = MakeRecord(20, "NEW SET");
  std::string original;
  for (int n = 1; n <= 8; ++n)
    original += MakeRecord(static_cast<int16_t>(n), "SET " + std::to_string(n));
  original.replace(4 * 400, 400, old_record);
  loran::RouteSetFile file(machine_->dos());

  // How long one save takes here, so the kills fall across whole saves.
  dir_.Write("vxazl.dat", original);
  auto start = Clock::now();
  constexpr int kTimedSaves = 10;
  for (int i = 0; i < kTimedSaves; ++i)
    ASSERT_TRUE(file.WriteRecord(5, i % 2 ? old_record : new_record));
  auto one_save = std::max<Clock::duration>((Clock::now() - start) / kTimedSaves,
                                            std::chrono::microseconds(20));

  std::random_device device;
  unsigned seed = device();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int64_t> moment(
      0, std::chrono::duration_cast<std::chrono::microseconds>(4 * one_save).count());

  int saw_old = 0, saw_new = 0, rounds = 0;
  // Long enough for the rounds on a loaded machine; most runs end at 200 rounds.
  auto deadline = Clock::now() + std::chrono::seconds(10);
  for (; rounds < 200 && Clock::now() < deadline; ++rounds) {
    dir_.Write("vxazl.dat", original);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      char go = 1;
      if (::write(ready[1], &go, 1) != 1) ::_exit(2);
      for (int i = 0;; ++i) file.WriteRecord(5, i % 2 ? old_record : new_record);
    }
    ::close(ready[1]);
    char go = 0;
    ASSERT_EQ(::read(ready[0], &go, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    std::string after = File("vxazl.dat");
    ASSERT_EQ(after.size(), original.size()) << "round " << rounds;
    std::string record = after.substr(4 * 400, 400);
    ASSERT_TRUE(record == old_record || record == new_record) << "round " << rounds;
    (record == old_record ? saw_old : saw_new)++;
    ASSERT_EQ(after.substr(0, 1600), original.substr(0, 1600)) << "round " << rounds;
    ASSERT_EQ(after.substr(2000), original.substr(2000)) << "round " << rounds;
  }
  RecordProperty("rounds", rounds);
  RecordProperty("old", saw_old);
  RecordProperty("new", saw_new);
  EXPECT_GT(rounds, 20);
}

}  // namespace
