// Close, drain and capacity rules of the bounded channel.
#include "shell/runtime/channel.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;

// Exercises both ends of a channel: sender copies share one queue, and each side learns when the
// other is gone. After the last sender goes, the receiver drains what is left and then gets an
// empty optional, while senders without a receiver get false. Tests with a blocked side run it on
// a thread and hold whichever thread gets there first. Where the channel is still open and empty,
// a short recv_for is used because recv would block.
TEST(BoundedChannel, ClosesOnlyWhenTheLastSenderCopyIsGoneAndItemsSentBeforeAreStillReceived) {
  auto [tx, rx] = bounded<int>(4);
  auto second = tx;
  ASSERT_TRUE(tx.try_send(1));
  ASSERT_TRUE(second.try_send(2));
  tx.reset();
  EXPECT_EQ(rx.recv(), 1);
  EXPECT_EQ(rx.recv(), 2);
  EXPECT_TRUE(rx.recv_for(1ms).is_timeout()) << "a copy still sends, so the channel is open";
  ASSERT_TRUE(second.try_send(3));
  { auto dropped = std::move(second); }
  EXPECT_EQ(rx.recv(), 3);
  EXPECT_EQ(rx.recv(), std::nullopt);
  EXPECT_TRUE(rx.recv_for(1ms).is_closed());
}

TEST(BoundedChannel, TrySendOnAFullChannelDropsTheItem) {
  auto [tx, rx] = bounded<int>(2);
  EXPECT_TRUE(tx.try_send(1));
  EXPECT_TRUE(tx.try_send(2));
  // The refused 3 is not kept for later: the receiver sees 1, 2 and 4.
  EXPECT_FALSE(tx.try_send(3));
  EXPECT_EQ(rx.recv(), 1);
  EXPECT_TRUE(tx.try_send(4)) << "taking an item makes room again";
  tx.reset();
  EXPECT_EQ(rx.recv(), 2);
  EXPECT_EQ(rx.recv(), 4);
  EXPECT_EQ(rx.recv(), std::nullopt);
}

TEST(BoundedChannel, RecvForTellsValueTimeoutAndClosedApart) {
  auto [tx, rx] = bounded<int>(1);
  EXPECT_TRUE(rx.recv_for(1ms).is_timeout());
  ASSERT_TRUE(tx.try_send(5));
  auto received = rx.recv_for(1ms);
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received.value, 5);
  tx.reset();
  auto closed = rx.recv_for(1ms);
  EXPECT_TRUE(closed.is_closed());
  EXPECT_EQ(closed.value, std::nullopt);
}

TEST(BoundedChannel, SendersSeeTheChannelClosedOnceTheReceiverIsGone) {
  auto [tx, rx] = bounded<int>(2);
  { auto gone = std::move(rx); }
  // Both places are free, so false comes from the missing receiver and not from a lack of room.
  EXPECT_FALSE(tx.try_send(1));
  EXPECT_FALSE(tx.send(2));
}

TEST(BoundedChannel, ItemsWaitingWhenTheReceiverGoesAreReleased) {
  auto [tx, rx] = bounded<std::shared_ptr<int>>(2);
  auto item = std::make_shared<int>(1);
  std::weak_ptr<int> watch = item;
  // The only strong reference moves into the queue, so watch shows whether the queue still holds
  // the item.
  ASSERT_TRUE(tx.try_send(std::move(item)));
  { auto gone = std::move(rx); }
  EXPECT_TRUE(watch.expired()) << "a live sender must not keep unread items alive";
}

TEST(BoundedChannel, SendWaitsForRoomAndDeliversInOrder) {
  auto [tx, rx] = bounded<int>(1);
  ASSERT_TRUE(tx.try_send(1));
  bool is_sent = false;
  // The thread owns the only sender, which goes when the thread ends, so the last recv sees a
  // closed channel. is_sent is read only after the join.
  std::thread sender([&, tx = std::move(tx)]() mutable { is_sent = tx.send(2); });
  EXPECT_EQ(rx.recv(), 1);
  EXPECT_EQ(rx.recv(), 2);
  sender.join();
  EXPECT_TRUE(is_sent);
  EXPECT_EQ(rx.recv(), std::nullopt);
}

TEST(BoundedChannel, ASendWaitingOnAFullChannelEndsWhenTheReceiverGoes) {
  auto [tx, rx] = bounded<int>(1);
  ASSERT_TRUE(tx.try_send(1));
  // Empty until send returns, which tells a false answer from no answer at all.
  std::optional<bool> is_sent;
  std::thread sender([&] { is_sent = tx.send(2); });
  { auto gone = std::move(rx); }
  sender.join();
  EXPECT_EQ(is_sent, false);
}

TEST(BoundedChannel, AWaitingReceiverWakesWhenTheLastSenderGoes) {
  auto [tx, rx] = bounded<int>(1);
  // The outer optional says that recv returned, the inner one is its answer, empty for closed.
  std::optional<std::optional<int>> received;
  std::thread receiver([&] { received = rx.recv(); });
  tx.reset();
  receiver.join();
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(*received, std::nullopt);
}

TEST(BoundedChannel, AssigningOverASenderGivesUpTheOldOne) {
  auto [tx_a, rx_a] = bounded<int>(1);
  auto [tx_b, rx_b] = bounded<int>(1);
  // Drops the only sender of the first channel, which closes it, and makes tx_a a second sender of
  // the other, so the 7 comes out at rx_b.
  tx_a = tx_b;
  EXPECT_TRUE(rx_a.recv_for(1ms).is_closed());
  ASSERT_TRUE(tx_a.try_send(7));
  EXPECT_EQ(rx_b.recv(), 7);
}

TEST(BoundedChannel, ManySendersDeliverEveryItemExactlyOnceThenClose) {
  constexpr int kSenders = 4;
  constexpr int kItemsEach = 2000;
  auto [tx, rx] = bounded<int>(256);
  std::vector<std::thread> senders;
  for (int s = 0; s < kSenders; ++s) {
    senders.emplace_back([tx, s]() mutable {
      // No value repeats: sender 1 sends 2000 to 3999, and all four cover 0 to 7999, so a lost or
      // doubled item shows in its count.
      for (int i = 0; i < kItemsEach; ++i) ASSERT_TRUE(tx.send(s * kItemsEach + i));
    });
  }
  // The threads hold their own copies. With this one left, the channel would stay open and the
  // drain below would never end.
  tx.reset();
  std::multiset<int> seen;
  while (auto item = rx.recv()) seen.insert(*item);
  // Joined only after the drain: 8000 items do not fit in 256 places, so joining first would leave
  // senders blocked.
  for (auto& sender : senders) sender.join();
  ASSERT_EQ(seen.size(), static_cast<std::size_t>(kSenders * kItemsEach));
  for (int value = 0; value < kSenders * kItemsEach; ++value) EXPECT_EQ(seen.count(value), 1u);
}

TEST(UnboundedChannel, NeverRefusesWhileTheReceiverLives) {
  auto [tx, rx] = unbounded<int>();
  // Nothing is received until all 10,000 items are queued.
  for (int i = 0; i < 10'000; ++i) ASSERT_TRUE(tx.try_send(i));
  tx.reset();
  int count = 0;
  while (rx.recv()) ++count;
  EXPECT_EQ(count, 10'000);
}

}  // namespace
}  // namespace quvo::shell::runtime
