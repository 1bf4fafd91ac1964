// The cluster queue and its printed line.
#include "object_queue.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "report.hpp"

namespace medoids {
namespace {

TEST(ObjectQueue, GivesBackCopiesFirstInFirstOut) {
  std::ostringstream out;
  const auto queue = createQueue(out);
  ASSERT_NE(queue, nullptr);
  EXPECT_TRUE(isEmpty(*queue));
  PamObject object{true, 'D'};
  enqueue(*queue, object, out);
  object.name = 'B';  // the queue holds a copy
  enqueue(*queue, object, out);
  enqueue(*queue, {false, 'E'}, out);
  // Two of the three elements leave here, D and then B, so E is both front and back for the next
  // call.
  dequeuePrint(*queue, out);
  dequeuePrint(*queue, out);
  // Emptied and refilled: the back must have been cleared with the last element.
  dequeuePrint(*queue, out);
  EXPECT_TRUE(isEmpty(*queue));
  enqueue(*queue, {false, 'A'}, out);
  enqueue(*queue, {false, 'C'}, out);
  dequeuePrint(*queue, out);
  dequeuePrint(*queue, out);
  // D, B, E come from the first filling and A, C from the second. The B shows that renaming the
  // object after its first enqueue left the stored D alone.
  EXPECT_EQ(out.str(), "DBEAC");
  EXPECT_TRUE(isEmpty(*queue));
}

TEST(ObjectQueue, DequeueOnAnEmptyQueueSaysSoAndChangesNothing) {
  std::ostringstream out;
  const auto queue = createQueue(out);
  dequeuePrint(*queue, out);
  EXPECT_EQ(out.str(), "Empty Queue\n");
  EXPECT_TRUE(isEmpty(*queue));
  enqueue(*queue, {false, 'A'}, out);
  dequeuePrint(*queue, out);
  // The message and the names share one stream, and A follows because the failed dequeue left the
  // queue usable.
  EXPECT_EQ(out.str(), "Empty Queue\nA");
}

TEST(ObjectQueue, ReleasesAMillionElementsWithoutDeepRecursion) {
  std::ostringstream out;
  auto queue = createQueue(out);
  for (int i = 0; i < 1'000'000; ++i) enqueue(*queue, {false, 'A'}, out);
  // The release happens here, not at the end of the scope, so the check below also covers its
  // output. If each element released its successor from its own destructor, a million nested calls
  // could exhaust the stack.
  queue.reset();
  // Empty output also means that no enqueue reported a lack of space.
  EXPECT_EQ(out.str(), "");
}

TEST(PrintCluster, EndsWithCommaBackspaceBraceAndEmptiesTheQueue) {
  const struct {
    const char* names;
    const char* line;
  } cases[] = {
      {"BAE", "{B,A,E,\b}\n"},
      {"E", "{E,\b}\n"},
      {"", "{\b}\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.names);
    std::ostringstream out;
    const auto queue = createQueue(out);
    // Stops at the terminating null, so the empty string leaves the queue empty.
    for (const char* name = c.names; *name != '\0'; ++name) enqueue(*queue, {false, *name}, out);
    printCluster(out, *queue);
    EXPECT_EQ(out.str(), c.line);
    // Printing takes the elements out, so a cluster can be printed only once.
    EXPECT_TRUE(isEmpty(*queue));
  }
}

}  // namespace
}  // namespace medoids
