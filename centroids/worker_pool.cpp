// WorkerPool and the thread count of a run.
#include "worker_pool.hpp"

#include <algorithm>
#include <system_error>

#include "common/characters.hpp"

namespace centroids {

WorkerPool::WorkerPool(int threads) {
  for (int t = 1; t < threads; ++t) {
    try {
      workers.emplace_back([this] { work(); });
    } catch (const std::system_error&) {
      break;  // fewer threads: slower, the same result
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    // Changing the flag under the mutex keeps a worker from missing the wake-up between testing
    // its condition and going to sleep.
    const std::lock_guard lock(mutex);
    stopping = true;
  }
  wake.notify_all();
  for (std::thread& worker : workers) worker.join();
}

// Only one run may be active at a time, since the job, counter and failure are shared. The pointer
// to `task` stays good because run waits for every worker before it returns.
void WorkerPool::run(int count, const std::function<void(int)>& task) {
  {
    const std::lock_guard lock(mutex);
    job = &task;
    taskCount = count;
    nextTask.store(0);
    busyWorkers = static_cast<int>(workers.size());
    failure = nullptr;
    ++generation;
  }
  wake.notify_all();
  drain();
  std::unique_lock lock(mutex);
  // Waiting for the workers, not for the counter, matters: a worker may still be inside a task, or
  // wake late and draw from the next job's counter.
  idle.wait(lock, [this] { return busyWorkers == 0; });
  job = nullptr;
  if (failure) std::rethrow_exception(failure);
}

void WorkerPool::drain() {
  // Each fetch_add hands out a different index. With 3 tasks and 2 threads the counter ends at 5,
  // as each thread draws one index too many and stops.
  for (int t = nextTask.fetch_add(1); t < taskCount; t = nextTask.fetch_add(1)) {
    try {
      (*job)(t);
    } catch (...) {
      const std::lock_guard lock(mutex);
      // Later failures are dropped, and the remaining tasks still run.
      if (!failure) failure = std::current_exception();
    }
  }
}

void WorkerPool::work() {
  std::uint64_t done = 0;  // the last job taken
  for (;;) {
    {
      std::unique_lock lock(mutex);
      // Comparing generations also catches a job posted before this worker first waited.
      wake.wait(lock, [&] { return stopping || generation != done; });
      if (stopping) return;
      done = generation;
    }
    drain();
    bool last = false;
    {
      const std::lock_guard lock(mutex);
      last = --busyWorkers == 0;
    }
    if (last) idle.notify_one();
  }
}

std::optional<int> parseThreadCount(std::string_view value) {
  // The length limit also keeps `count` from overflowing; "0008" passes as 8.
  if (value.empty() || value.size() > 4) return std::nullopt;  // 1024 has four digits
  int count = 0;
  for (const char c : value) {
    if (!common::isDigit(c)) return std::nullopt;
    count = count * 10 + (c - '0');
  }
  if (count < 1 || count > kMaxThreads) return std::nullopt;
  return count;
}

int chooseThreadCount(const char* setting, unsigned cores, std::ostream& err) {
  // 0 cores gives 1, and 2000 gives 1024.
  const int byCores = static_cast<int>(std::clamp(cores, 1u, static_cast<unsigned>(kMaxThreads)));
  if (setting == nullptr || *setting == '\0') return byCores;  // unset, or set to nothing
  const std::string_view value(setting);
  if (const std::optional<int> count = parseThreadCount(value)) return *count;
  // The value is shown only when it is printable ASCII, so the line is text in every mode.
  const bool printable = std::all_of(value.begin(), value.end(), [](char c) { return c >= ' ' && c <= '~'; });
  err << "centroids: SUITE_THREADS";
  if (printable) err << '=' << value;
  err << " is not a whole number from 1 to " << kMaxThreads << "; using " << byCores
      << (byCores == 1 ? " thread" : " threads") << " (one per core)\n";
  return byCores;
}

}  // namespace centroids
