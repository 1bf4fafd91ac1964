// Queues and runs when storage runs out. This test program replaces the non-throwing allocation,
// which only the queue uses, so that a chosen allocation fails.
#include <gtest/gtest.h>

#include <cstddef>
#include <new>
#include <sstream>
#include <string>

#include "common/testing/support.hpp"
#include "object_queue.hpp"
#include "report.hpp"
#include "run.hpp"

namespace {

// Number of non-throwing allocations that succeed before one fails; negative: none fails.
int allocationsLeft = -1;

}  // namespace

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (allocationsLeft == 0) {
    allocationsLeft = -1;
    return nullptr;
  }
  if (allocationsLeft > 0) --allocationsLeft;
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace medoids {
namespace {

/// Lets `count` more queue allocations succeed and fails the next one (while it lives).
class StorageLimit {
 public:
  explicit StorageLimit(int count) { allocationsLeft = count; }
  ~StorageLimit() { allocationsLeft = -1; }
  StorageLimit(const StorageLimit&) = delete;
  StorageLimit& operator=(const StorageLimit&) = delete;
};

TEST(OutOfSpace, AQueueThatCannotBeCreatedIsNone) {
  std::ostringstream out;
  const StorageLimit limit(0);
  EXPECT_EQ(createQueue(out), nullptr);
  EXPECT_EQ(out.str(), "Out of space!\n");
}

TEST(OutOfSpace, AnElementThatCannotBeHadLeavesTheQueueAsItWas) {
  std::ostringstream out;
  const auto queue = createQueue(out);
  enqueue(*queue, {false, 'A'}, out);
  {
    const StorageLimit limit(0);
    enqueue(*queue, {false, 'B'}, out);
  }
  enqueue(*queue, {false, 'C'}, out);
  printCluster(out, *queue);
  EXPECT_EQ(out.str(), "Out of space!\n{A,C,\b}\n");
}

TEST(OutOfSpace, ARunWithoutItsQueuesEndsAfterTheMessage) {
  for (const int succeeding : {0, 1}) {  // the first queue fails, or the second
    SCOPED_TRACE(succeeding);
    std::ostringstream out;
    const StorageLimit limit(succeeding);
    EXPECT_EQ(runFrom(out, 0, 1), 0);
    EXPECT_EQ(out.str(), "Out of space!\n");
  }
}

TEST(OutOfSpace, AMemberWithoutStorageIsMissingFromItsClusterLine) {
  // Both queues and then medoid B of the first cluster: B is reported and left out.
  std::ostringstream out;
  {
    const StorageLimit limit(2);
    runFrom(out, 0, 1);
  }
  const std::string output = out.str();
  const std::string tail = common::testing::utf8ToGbk(
      "E       0\n\n\n\nOut of space!\n以以上两个中心点为中心的两个簇为:\n"
      "{A,E,\b}\n{C,D,\b}\n");
  ASSERT_GE(output.size(), tail.size());
  EXPECT_EQ(output.substr(output.size() - tail.size()), tail);
}

}  // namespace
}  // namespace medoids
