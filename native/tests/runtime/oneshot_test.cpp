// The one-value channel: value, closed and timeout, and a late send that changes nothing.
#include "shell/runtime/oneshot.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace quvo::shell::runtime {
namespace {

using namespace std::chrono_literals;

// Checks the pair from oneshot, where at most one value gets through. The receiver tells a value,
// a sender gone without sending, and a timeout with the sender still alive apart. send answers
// whether the value was taken, so a second send, or one without a receiver, gives false. The
// threaded tests move the sender into the thread's lambda, so it goes when the thread ends.
TEST(OneShot, AValueSentBeforeTheWaitIsKeptForTheReceiver) {
  auto [tx, rx] = oneshot<std::string>();
  EXPECT_TRUE(tx.send("granted"));
  { auto spent = std::move(tx); }
  EXPECT_EQ(rx.recv(), "granted");
}

TEST(OneShot, ASenderDroppedWithoutAValueReadsAsClosedNotAsTimeout) {
  auto [tx, rx] = oneshot<int>();
  EXPECT_TRUE(rx.recv_for(1ms).is_timeout());
  { auto gone = std::move(tx); }
  EXPECT_TRUE(rx.recv_for(1ms).is_closed());
  EXPECT_EQ(rx.recv(), std::nullopt);
}

TEST(OneShot, AValueFromAnotherThreadWakesTheWaiter) {
  auto [tx, rx] = oneshot<int>();
  std::thread answer([tx = std::move(tx)]() mutable { tx.send(42); });
  // The 60 seconds only guard against a hang; the value ends the wait early.
  auto received = rx.recv_for(60s);
  answer.join();
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received.value, 42);
}

TEST(OneShot, ADroppedSenderOnAnotherThreadWakesTheWaiterAsClosed) {
  auto [tx, rx] = oneshot<int>();
  // The empty body is enough: destroying the lambda drops the sender.
  std::thread owner([tx = std::move(tx)] {});
  auto received = rx.recv_for(60s);
  owner.join();
  EXPECT_TRUE(received.is_closed());
}

TEST(OneShot, ASendAfterTheReceiverIsGoneIsDroppedWithoutEffect) {
  auto [tx, rx] = oneshot<std::shared_ptr<int>>();
  { auto gone = std::move(rx); }
  auto value = std::make_shared<int>(1);
  std::weak_ptr<int> watch = value;
  EXPECT_FALSE(tx.send(std::move(value)));
  EXPECT_TRUE(watch.expired());
}

TEST(OneShot, OnlyTheFirstSendCounts) {
  auto [tx, rx] = oneshot<int>();
  EXPECT_TRUE(tx.send(1));
  EXPECT_FALSE(tx.send(2));
  EXPECT_EQ(rx.recv(), 1);
}

}  // namespace
}  // namespace quvo::shell::runtime
