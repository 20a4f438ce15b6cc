// request_mic_permission over a fake authorization: answers without a prompt once decided, and
// the prompt's first answer however and whenever the system delivers it.
#include "src/app/speech/mic_permission.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "src/platform/mic_authorization.hpp"

namespace quvo::app {
namespace {

using platform::MediaAuthorization;
using Done = std::function<void(bool)>;

// Plays the system's side: the status is fixed, and the function given by the test decides when,
// how often and whether the completion is called.
class FakeAuthorization : public platform::MicAuthorization {
 public:
  FakeAuthorization(MediaAuthorization status, std::function<void(Done)> answer)
      : status_(status), answer_(std::move(answer)) {}
  MediaAuthorization authorization_status() override { return status_; }
  void request_access(Done done) override {
    // Counted first, as the completion may already run inside the next call.
    ++prompts;
    answer_(std::move(done));
  }
  int prompts = 0;

 private:
  MediaAuthorization status_;
  std::function<void(Done)> answer_;
};

// For statuses that are already decided: being asked at all fails the test.
std::function<void(Done)> never_asked() {
  return [](Done) { ADD_FAILURE() << "no prompt expected"; };
}

struct Decided {
  MediaAuthorization status;
  bool answer;
};

class DecidedAuthorization : public testing::TestWithParam<Decided> {};

TEST_P(DecidedAuthorization, AnswersAtOnceWithoutAPrompt) {
  FakeAuthorization authorization(GetParam().status, never_asked());
  auto answer = request_mic_permission(authorization);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, nlohmann::json(GetParam().answer));
}

// Of these statuses only Authorized gives true; the value made by a cast is answered false, like a
// refusal.
INSTANTIATE_TEST_SUITE_P(Statuses, DecidedAuthorization,
                         testing::Values(Decided{MediaAuthorization::Authorized, true},
                                         Decided{MediaAuthorization::Denied, false},
                                         Decided{MediaAuthorization::Restricted, false},
                                         Decided{static_cast<MediaAuthorization>(7), false}));

// One way the system may treat a prompt, with the answer the caller must then get.
struct Prompted {
  const char* name;
  std::function<void(Done)> system;
  bool answer;
};

class UndecidedAuthorization : public testing::TestWithParam<Prompted> {};

// In each case the call returns only with an answer. Where the system lets go of the completion
// without calling it, that answer is false instead of an endless wait, and still after a single
// prompt.
TEST_P(UndecidedAuthorization, PromptsOnceAndAnswersTheFirstChoice) {
  FakeAuthorization authorization(MediaAuthorization::NotDetermined, GetParam().system);
  auto answer = request_mic_permission(authorization);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, nlohmann::json(GetParam().answer));
  EXPECT_EQ(authorization.prompts, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Completions, UndecidedAuthorization,
    testing::Values(Prompted{"granted_during_the_request", [](Done done) { done(true); }, true},
                    Prompted{"refused_during_the_request", [](Done done) { done(false); }, false},
                    Prompted{"only_the_first_of_two_answers_counts",
                             [](Done done) {
                               // The answer must stay true: the second call comes after the choice
                               // is settled and may not overwrite it.
                               done(true);
                               done(false);
                             },
                             true},
                    Prompted{"granted_later_on_a_thread_of_the_system",
                             [](Done done) {
                               // The thread takes its own copy of the completion, since the
                               // request returns at once while the answer comes 50 ms later. The
                               // caller has to wait through that gap.
                               std::thread([done] {
                                 std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                 done(true);
                               }).detach();
                             },
                             true},
                    Prompted{"the_system_drops_the_completion_unanswered", [](Done) {}, false}),
    [](const testing::TestParamInfo<Prompted>& info) { return std::string(info.param.name); });

// Uses the platform's own factory in place of the fake. Only the answer is checked, not whether a
// prompt was needed.
TEST(MicAuthorizationStandIn, IsAuthorizedAndGrantsWhenAsked) {
  auto authorization = platform::make_mic_authorization();
  auto answer = request_mic_permission(*authorization);
  ASSERT_TRUE(answer);
  EXPECT_EQ(*answer, nlohmann::json(true));
}

}  // namespace
}  // namespace quvo::app
