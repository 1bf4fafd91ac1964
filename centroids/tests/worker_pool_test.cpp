// WorkerPool and the thread count that SUITE_THREADS chooses.
#include "worker_pool.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using centroids::chooseThreadCount;
using centroids::parseThreadCount;

// The cases cover both ends of the range and then forms that a lenient number parser would let
// through: a sign, outer blanks, a fraction, a hex prefix. The empty text gives no count here;
// chooseThreadCount is what treats it as unset.
TEST(ParseThreadCount, TakesDecimalWholeNumbersFrom1To1024Only) {
  const struct {
    const char* value;
    std::optional<int> count;
  } cases[] = {
      {"1", 1},
      {"3", 3},
      {"16", 16},
      {"0016", 16},  // leading zeros are still decimal
      {"1024", 1024},
      {"1025", std::nullopt},
      {"0", std::nullopt},
      {"", std::nullopt},
      {"-2", std::nullopt},
      {"+2", std::nullopt},
      {" 2", std::nullopt},
      {"2 ", std::nullopt},
      {"2.0", std::nullopt},
      {"0x10", std::nullopt},
      {"four", std::nullopt},
      {"99999999999999999999", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(parseThreadCount(c.value), c.count);
  }
}

// Without a usable setting the core count decides, held to 1 to 1024: 0 cores give 1 thread and
// 5000 give 1024. Only a bad value writes a message.
TEST(ChooseThreadCount, UsesTheValueOrOnePerCoreAndNamesABadValue) {
  const struct {
    const char* setting;  // null: unset
    unsigned cores;
    int threads;
    const char* error;
  } cases[] = {
      {nullptr, 15, 15, ""},
      {nullptr, 0, 1, ""},  // the core count unknown
      {nullptr, 5000, 1024, ""},
      {"", 8, 8, ""},  // set to nothing: as unset
      {"1", 15, 1, ""},
      {"64", 2, 64, ""},  // more threads than cores: allowed
      {"0", 8, 8,
       "centroids: SUITE_THREADS=0 is not a whole number from 1 to 1024; using 8 threads (one per core)\n"},
      {"lots", 1, 1,
       "centroids: SUITE_THREADS=lots is not a whole number from 1 to 1024; using 1 thread (one per core)\n"},
      {"2\x1b[31m", 4, 4,  // not printable: not repeated
       "centroids: SUITE_THREADS is not a whole number from 1 to 1024; using 4 threads (one per core)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting ? c.setting : "(unset)");
    std::ostringstream err;
    EXPECT_EQ(chooseThreadCount(c.setting, c.cores, err), c.threads);
    // Comparing the whole text also proves that accepted and unset values print nothing.
    EXPECT_EQ(err.str(), c.error);
  }
}

// One pool takes four jobs in a row, so state left over from a job would show in the next. The job
// of 0 tasks must return without a call.
TEST(WorkerPool, RunsEveryTaskOnceJobAfterJob) {
  for (const int threads : {1, 2, 7}) {
    SCOPED_TRACE(threads);
    centroids::WorkerPool pool(threads);
    EXPECT_EQ(pool.size(), threads);
    for (const int count : {0, 1, 5, 100}) {
      // The counters are atomic because tasks may run on different threads, and at() turns a task
      // number out of range into an exception instead of a stray write.
      std::vector<std::atomic<int>> calls(static_cast<std::size_t>(count));
      pool.run(count, [&](int task) { ++calls.at(static_cast<std::size_t>(task)); });
      for (int t = 0; t < count; ++t) EXPECT_EQ(calls[static_cast<std::size_t>(t)].load(), 1) << "task " << t;
    }
  }
}

TEST(WorkerPool, ThrowsATasksExceptionInTheCallerAndStaysUsable) {
  centroids::WorkerPool pool(4);
  EXPECT_THROW(pool.run(20,
                        [](int task) {
                          // One task of 20 fails, and run must rethrow its exception on the
                          // calling thread.
                          if (task == 13) throw std::runtime_error("task 13");
                        }),
               std::runtime_error);
  std::atomic<int> calls{0};
  // All 20 calls must arrive, so the earlier failure may neither cancel tasks of this job nor be
  // thrown again.
  pool.run(20, [&](int) { ++calls; });
  EXPECT_EQ(calls.load(), 20);
}
