#include "workers.h"

#include <algorithm>

namespace vx::nav {

unsigned Workers::OwnThreadsForCores() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return cores - 1;
}

Workers::Workers(unsigned threads) {
  threads_.reserve(threads);
  for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
}

Workers::~Workers() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (auto& thread : threads_) thread.join();
  // A job started and never waited for still runs, here.
  for (auto& job : queue_) RunJob(*job);
}

Workers::Task::~Task() {
  if (!job_) return;
  try {
    workers_->Wait(job_);
  } catch (...) {  // NOLINT(bugprone-empty-catch): what it threw is not asked for
  }
}

void Workers::Task::Wait() {
  const JobHandle job = std::move(job_);
  if (job) workers_->Wait(job);
}

Workers::Task Workers::Start(std::function<void()> work) {
  auto job = std::make_shared<Job>(std::move(work));
  {
    const std::lock_guard lock(mutex_);
    queue_.push_back(job);
  }
  queued_.notify_one();
  return Task(*this, std::move(job));
}

void Workers::RunJob(Job& job) {
  try {
    job.work_();
  } catch (...) {
    job.thrown_ = std::current_exception();
  }
}

void Workers::Wait(const JobHandle& job) {
  std::unique_lock lock(mutex_);
  if (job->state_ == Job::State::kQueued) {
    queue_.erase(std::find(queue_.begin(), queue_.end(), job));
    job->state_ = Job::State::kRunning;
    lock.unlock();
    RunJob(*job);
    lock.lock();
    job->state_ = Job::State::kDone;
  }
  finished_.wait(lock, [&] { return job->state_ == Job::State::kDone; });
  if (job->thrown_) std::rethrow_exception(job->thrown_);
}

void Workers::Work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) return;
    JobHandle job = queue_.front();
    queue_.pop_front();
    job->state_ = Job::State::kRunning;
    lock.unlock();
    RunJob(*job);
    lock.lock();
    job->state_ = Job::State::kDone;
    finished_.notify_all();
  }
}

}  // namespace vx::nav
