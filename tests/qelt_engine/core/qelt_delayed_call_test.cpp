/*
 * Checks that a queue of delayed callbacks counts down by the time passed to each update and calls
 * an entry once, in the update where its time runs out. Most tests pass the time by hand in
 * seconds, while delays are in milliseconds. The last one runs engine frames and lets the queue
 * read the frame time itself.
 */
#include "qelt_engine/core/qelt_delayed_call.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/started_engine_test.h"

namespace qelt_engine {
namespace {

TEST(DelayedCallQueueTest, EntriesFireInTheUpdateWhereTheirTimeRunsOut) {
  DelayedCallQueue queue;
  std::vector<std::string> fired;
  int update = 0;
  queue.Add([&] { fired.push_back("100 ms in update " + std::to_string(update)); }, 100);
  queue.Add([&] { fired.push_back("50 ms in update " + std::to_string(update)); }, 50);
  // At 30 ms per update, 50 ms runs out in update 2 (60 ms passed) and 100 ms in update 4 (120
  // ms). The order follows the time left, not the order of adding.
  for (update = 1; update <= 5; ++update) queue.Update(0.030f);
  EXPECT_EQ(fired, (std::vector<std::string>{"50 ms in update 2", "100 ms in update 4"}));
  EXPECT_TRUE(queue.IsEmpty());
}

TEST(DelayedCallQueueTest, NoDelayFiresAtTheNextUpdateOnce) {
  DelayedCallQueue queue;
  int zero = 0, negative = 0;
  queue.Add([&] { ++zero; }, 0);
  queue.Add([&] { ++negative; }, -20);
  EXPECT_EQ(zero, 0);
  // An update of zero length is enough to fire both entries. Add itself calls nothing, as the
  // check before this line shows.
  queue.Update(0.0f);
  queue.Update(0.030f);
  EXPECT_EQ(zero, 1);
  EXPECT_EQ(negative, 1);
}

TEST(DelayedCallQueueTest, AnEntryAddedByACallbackIsReachedByTheSamePass) {
  DelayedCallQueue queue;
  std::vector<std::string> order;
  queue.Add(
      [&] {
        order.push_back("first");
        queue.Add([&] { order.push_back("added with 0 ms"); }, 0);
        queue.Add([&] { order.push_back("added with 20 ms"); }, 20);
        queue.Add([&] { order.push_back("added with 40 ms"); }, 40);
        // Enough new entries to make the array move while it is walked.
        for (int i = 0; i < 100; ++i) queue.Add([] {}, 1000);
      },
      0);
  queue.Add([&] { order.push_back("second"); }, 0);
  // New entries also lose this pass's 30 ms: those with 0 and 20 ms fire at once, and the one with
  // 40 ms keeps 10 ms for the next update. It and the 100 fillers make up the 101 left.
  queue.Update(0.030f);
  EXPECT_EQ(order,
            (std::vector<std::string>{"first", "second", "added with 0 ms", "added with 20 ms"}));
  EXPECT_EQ(queue.GetCount(), 101);
  queue.Update(0.030f);
  EXPECT_EQ(order.back(), "added with 40 ms");
}

TEST(DelayedCallQueueTest, ACallbackMayEmptyItsOwnQueue) {
  DelayedCallQueue queue;
  int later = 0;
  // The second entry is due in the same pass but must not run once the first has cleared the
  // queue. The walk has to cope with the list emptying under it.
  queue.Add([&] { queue.Clear(); }, 0);
  queue.Add([&] { ++later; }, 0);
  queue.Update(0.030f);
  queue.Update(0.030f);
  EXPECT_EQ(later, 0);
  EXPECT_TRUE(queue.IsEmpty());
}

class DelayedCallFrameTest : public qelt_test::StartedEngineTest {};

TEST_F(DelayedCallFrameTest, ANegativeDeltaCountsThisFramesTime) {
  hge_->SetFrameDelta(0.030f);
  DelayedCallQueue queue;
  int fired_in = 0;
  int frame = 0;
  queue.Add([&] { fired_in = frame; }, 50);
  for (frame = 1; frame <= 3; ++frame) {
    // The frame has to be stepped first, since a negative delta takes its time from the platform.
    // Two frames of 30 ms cover the 50 ms delay.
    hge_->StepFrame();
    queue.Update(-1.0f);
  }
  EXPECT_EQ(fired_in, 2);
}

}  // namespace
}  // namespace qelt_engine
