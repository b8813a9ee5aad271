// The import's workers: a fixed set of threads however many jobs there are,
// started only as jobs need them, jobs that wait for jobs of their own never
// stand still, and what a job throws reaches the one that waits for it.

#include "workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <stdexcept>

namespace vx::nav {
namespace {

TEST(Workers, NoMoreThreadsThanTheCores) {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  EXPECT_LT(Workers().Threads(), cores);
  EXPECT_EQ(Workers::OwnThreadsForCores() + 1, cores);
}

// Hundreds of jobs, as a large input has parts, run on the workers' own
// threads and the waiter's, never on a thread of their own.
TEST(Workers, ManyJobsRunOnTheSameFewThreads) {
  Workers workers(2);
  std::mutex mutex;
  std::set<std::thread::id> ran_on;
  std::vector<Workers::Task> tasks;
  for (int i = 0; i < 300; ++i) {
    tasks.push_back(workers.Start([&] {
      const std::lock_guard lock(mutex);
      ran_on.insert(std::this_thread::get_id());
    }));
  }
  for (auto& task : tasks) task.Wait();
  EXPECT_LE(ran_on.size(), 3U);
}

// Jobs one after another need one thread, however many the workers may
// start: an idle thread takes the next job before another is started.
TEST(Workers, AThreadIsStartedOnlyWhenNoneIsIdle) {
  Workers workers(8);
  std::set<std::thread::id> ran_on;
  for (int i = 0; i < 50; ++i) {
    workers.Start([&] { ran_on.insert(std::this_thread::get_id()); }).Wait();
  }
  // One worker, and the waiter for a job no thread had taken yet.
  EXPECT_LE(ran_on.size(), 2U);
}

// More jobs that each wait for an inner job than there are threads: the
// inner ones run on the waiter where no thread is free. With no threads of
// their own, every job runs on its waiter.
TEST(Workers, JobsThatWaitForJobsFinishWhateverTheThreads) {
  for (const unsigned threads : {0u, 1u, 3u}) {
    Workers workers(threads);
    std::atomic<int> inner_done{0};
    std::vector<Workers::Task> outer;
    for (int i = 0; i < 8; ++i) {
      outer.push_back(workers.Start([&] {
        auto inner = workers.Start([&] { ++inner_done; });
        inner.Wait();
      }));
    }
    for (auto& task : outer) task.Wait();
    EXPECT_EQ(inner_done, 8) << threads << " threads";
  }
}

TEST(Workers, WhatAJobThrowsReachesItsWaiter) {
  for (const unsigned threads : {0u, 2u}) {
    Workers workers(threads);
    auto task = workers.Start([] { throw std::runtime_error("no room"); });
    EXPECT_THROW(task.Wait(), std::runtime_error) << threads << " threads";
  }
}

// A task that goes unwaited (its starter returned early) still runs before
// what it uses goes.
TEST(Workers, ATaskNotWaitedForRunsBeforeItGoes) {
  Workers workers(0);
  bool ran = false;
  {
    auto task = workers.Start([&] { ran = true; });
  }
  EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace vx::nav
