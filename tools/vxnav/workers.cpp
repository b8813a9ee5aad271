#include "workers.h"

#include <algorithm>
#include <system_error>

namespace vx::nav {

unsigned Workers::OwnThreadsForCores() {
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  return cores - 1;
}

Workers::Workers(unsigned threads) : most_threads_(threads) { threads_.reserve(threads); }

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
    // Each queued job has an idle thread to wake, or one more is started.
    // Where none can be, the job's waiter runs it.
    if (queue_.size() > idle_ && threads_.size() < most_threads_) {
      try {
        threads_.emplace_back([this] { Work(); });
        ++idle_;
      } catch (const std::system_error&) {  // NOLINT(bugprone-empty-catch): the waiter runs it
      }
    }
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
    --idle_;
    JobHandle job = queue_.front();
    queue_.pop_front();
    job->state_ = Job::State::kRunning;
    lock.unlock();
    RunJob(*job);
    lock.lock();
    job->state_ = Job::State::kDone;
    ++idle_;  // before its waiter hears, who may start the next job at once
    finished_.notify_all();
  }
}

}  // namespace vx::nav
