#pragma once
// A fixed set of threads that does an import's work: the files read at once
// and, within each, the next part inflated while this one is split. However
// many files and parts there are, no more threads are started than the
// machine has cores; a thread is started only when a job finds none idle,
// so that an import of four files keeps no more than it uses.

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace vx::nav {

class Workers {
 public:
  class Job;
  class Task;

  // At most `threads` of its own; the thread that waits for a job works
  // too, so one fewer than the cores keeps every core busy and none over-full.
  explicit Workers(unsigned threads = OwnThreadsForCores());
  ~Workers();
  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  // Queues work for the next free thread.
  Task Start(std::function<void()> work);

  unsigned Threads() const { return most_threads_; }  // the most it starts
  static unsigned OwnThreadsForCores();

 private:
  using JobHandle = std::shared_ptr<Job>;
  void Wait(const JobHandle& job);
  void Work();
  static void RunJob(Job& job);

  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable finished_;
  std::deque<JobHandle> queue_;
  bool stopping_ = false;
  unsigned most_threads_;
  unsigned idle_ = 0;  // threads started and not running a job
  std::vector<std::thread> threads_;
};

class Workers::Job {
 public:
  explicit Job(std::function<void()> work) : work_(std::move(work)) {}

 private:
  friend class Workers;
  enum class State { kQueued, kRunning, kDone };
  std::function<void()> work_;
  State state_ = State::kQueued;
  std::exception_ptr thrown_;
};

// A job started; it is waited for at the latest when its task goes, so that
// nothing it uses goes before it has run.
class Workers::Task {
 public:
  Task(Workers& workers, JobHandle job) : workers_(&workers), job_(std::move(job)) {}
  Task(Task&&) = default;
  Task& operator=(Task&&) = delete;
  ~Task();
  // Until the job has run, rethrowing what it threw. A job no thread has
  // taken yet is run here: a job that waits for another never waits for a
  // thread to come free, so jobs may start and wait for jobs of their own.
  void Wait();

 private:
  Workers* workers_;
  JobHandle job_;
};

}  // namespace vx::nav
