// WorkerPool: a fixed set of threads that share out numbered tasks, and the choice of how many
// threads a run uses (one per core, or SUITE_THREADS).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string_view>
#include <thread>
#include <vector>

namespace centroids {

/// Threads that stay for the whole clustering, so a pass costs two wake-ups rather than thread
/// starts. std::thread rather than OpenMP: it is part of the standard library that every build
/// already has, needs no compiler switch, and the work splits into a few large tasks that a simple
/// shared counter hands out.
class WorkerPool {
 public:
  /// A pool of `threads` threads in all: the caller of run() and threads - 1 workers. When the
  /// system refuses to start a worker, the pool keeps those it has.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int size() const { return static_cast<int>(workers.size()) + 1; }

  /// Calls task(0) to task(count - 1), each once, on the pool's threads in any order, and returns
  /// when all have returned. An exception from a task is thrown again here (the first one).
  void run(int count, const std::function<void(int)>& task);

 private:
  void work();
  void drain();  // runs tasks of the current job until none is left

  std::vector<std::thread> workers;
  std::mutex mutex;
  std::condition_variable wake;  // a new job, or the end
  std::condition_variable idle;  // every worker finished the job
  const std::function<void(int)>* job = nullptr;
  int taskCount = 0;
  std::atomic<int> nextTask{0};
  int busyWorkers = 0;
  std::uint64_t generation = 0;  // counts the jobs, so a worker takes each one once
  bool stopping = false;
  std::exception_ptr failure;
};

/// The most threads a run uses.
inline constexpr int kMaxThreads = 1024;

/// The value of SUITE_THREADS as a thread count: a whole number from 1 to kMaxThreads in decimal
/// digits, nothing else; otherwise nothing.
std::optional<int> parseThreadCount(std::string_view value);

/// The threads of a run: `setting` (SUITE_THREADS, null when unset) when it is a valid count, else
/// one per core (`cores`, at least 1, at most kMaxThreads). An empty value counts as unset; any
/// other invalid value is named on `err` in one line that says the number used instead.
int chooseThreadCount(const char* setting, unsigned cores, std::ostream& err);

}  // namespace centroids
