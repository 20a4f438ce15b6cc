// Routing one call and expecting exactly one answer within the time allowed.
#include "tests/fakes/routed_call.hpp"

#include <gtest/gtest.h>

#include "shell/core/invoke.hpp"

namespace quvo::tests {

// Routes one call with a recording reply, waits for the answer and checks that there was exactly
// one.
Answer routed_call(shell::core::App& app, std::string command, nlohmann::json args,
                   shell::core::Caller caller, int timeout_ms) {
  RecordedReply recorded;
  // Kept for the failure messages, as `command` is moved away below.
  const std::string name = command;
  app.route(shell::core::Invoke{std::move(command), std::move(args), std::move(caller),
                                recorded.reply()});
  auto answer = recorded.wait(timeout_ms);
  EXPECT_TRUE(answer.has_value()) << name << " was not answered";
  EXPECT_EQ(recorded.answers().size(), 1u) << name;
  // The checks above do not stop the test, so a missing answer becomes an error the caller can
  // still read.
  return answer.value_or(Answer{shell::core::Reply::Kind::Error, "no answer"});
}

}  // namespace quvo::tests
