// A reply answers once: the first answer wins, a dropped handle rejects, a moved-from one is quiet.
#include "shell/core/ipc/reply.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "shell/core/ipc/refusals.hpp"
#include "tests/fakes/core/recorded_reply.hpp"

namespace quvo::shell::core {
namespace {

// Follows a Reply handle through answering, dropping, moving and overwriting, and reads from a
// RecordedReply which answers arrived. Whatever happens to the handle, the call behind it must get
// exactly one answer. Answers are recorded as JSON text, so a string shows up with its quotes.
TEST(Reply, FirstAnswerWinsAndLaterOnesAreIgnored) {
  tests::RecordedReply recorded;
  {
    Reply reply = recorded.reply();
    reply.resolve(nlohmann::json("done"));
    reply.reject("too late");
  }
  // Read after the block has closed, so an extra answer from the handle's destructor would be
  // counted too.
  auto answers = recorded.answers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].text, "\"done\"");
}

TEST(Reply, DroppedUnansweredRejectsOnce) {
  tests::RecordedReply recorded;
  { Reply reply = recorded.reply(); }
  auto answers = recorded.answers();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_TRUE(answers[0].is_error());
}

TEST(Reply, MovedFromHandleDoesNotAnswer) {
  tests::RecordedReply recorded;
  Reply first = recorded.reply();
  Reply second = std::move(first);
  second.resolve(nullptr);
  EXPECT_EQ(recorded.answers().size(), 1u);
  EXPECT_EQ(recorded.answers()[0].text, "null");
}

TEST(Reply, OverwrittenUnansweredRejectsTheCallItHeld) {
  tests::RecordedReply held;
  tests::RecordedReply incoming;
  Reply reply = held.reply();
  // The assignment itself must reject the held call, since no handle would be left to answer it.
  // The incoming call stays open until it is resolved below.
  reply = incoming.reply();
  ASSERT_EQ(held.answers().size(), 1u);
  EXPECT_TRUE(held.answers()[0].is_error());
  EXPECT_EQ(held.answers()[0].text, unanswered_call());
  EXPECT_TRUE(incoming.answers().empty());
  reply.resolve(nlohmann::json(1));
  ASSERT_EQ(incoming.answers().size(), 1u);
  EXPECT_EQ(incoming.answers()[0].text, "1");
}

TEST(Reply, InvalidUtf8IsReplacedNotThrown) {
  tests::RecordedReply recorded;
  Reply reply = recorded.reply();
  // 0xff can't occur in UTF-8, and the JSON library throws on it by default when writing text. The
  // literal is split because \xffb would be read as one escape.
  reply.resolve(
      nlohmann::json(std::string("a\xff"
                                 "b")));
  EXPECT_EQ(recorded.answers()[0].text,
            "\"a\xEF\xBF\xBD"
            "b\"");
}

}  // namespace
}  // namespace quvo::shell::core
