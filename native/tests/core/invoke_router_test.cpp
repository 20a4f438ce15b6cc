// Routing: granted commands run, each refusal answers its text and runs nothing, throws answer.
#include "shell/core/ipc/invoke_router.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <set>

#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "tests/fakes/core/fake_main_context.hpp"
#include "tests/fakes/core/recorded_reply.hpp"

namespace quvo::shell::core {
namespace {

using nlohmann::json;
using tests::Answer;

// Sends calls through a real App and checks the answer text each gets and whether a command body
// ran. The fixture registers two plugins and one handler for the app's own command, and grants
// only some plugin commands, so that each refusal has a call that triggers it. The test helper
// call routes an Invoke, waits for its recorded answer and requires exactly one. Bodies count
// their runs in bodies_run, which lets a test show that a refused call ran nothing. The Dispatch
// tests build their own App with everything permitted, to look at throwing and concurrent bodies
// alone.
class RouterTest : public testing::Test {
 protected:
  RouterTest() {
    Builder builder;
    builder.plugin({"sql",
                    {inline_command("select",
                                    [this](const Call&) {
                                      ++bodies_run;
                                      return Result<json>(json::array());
                                    }),
                     task_command("execute",
                                  [this](const Call& call) -> Result<json> {
                                    // Counted before the arguments are read, so even a call with a
                                    // bad query shows up as a body that ran.
                                    ++bodies_run;
                                    auto query = call.args.string("query");
                                    // Returning the failure passes on the text the argument reader
                                    // made, which names the argument and the command.
                                    if (!query) return query.failure();
                                    return json::array({0, 0});
                                  })},
                    {}});
    builder.plugin({"contacts",
                    {task_command("search_contacts",
                                  [this](const Call&) {
                                    ++bodies_run;
                                    return Result<json>(json::array());
                                  })},
                    {}});
    builder.invoke_handler([this](Invoke& call, AppHandle&) {
      // Returning false says the command isn't handled here; the router then answers that it was
      // not found. Returning true means the reply has been taken care of.
      if (call.command != "get_active_window") return false;
      ++bodies_run;
      call.reply.resolve(json::array({"Files", ""}));
      return true;
    });
    // sql|missing is granted without being registered, and contacts is registered without being
    // granted, so the two refusals can be told apart. The std::less<> comparator lets contains
    // take a string_view without building a string.
    std::set<std::string, std::less<>> granted = {"plugin:sql|select", "plugin:sql|execute",
                                                  "plugin:sql|missing"};
    // Holds its own copy of the set, since the App calls it long after this constructor has
    // returned.
    Permission permits = [granted](std::string_view key, const Caller& caller) {
      return caller.is_local && caller.window_label == "main" && granted.contains(key);
    };
    app_ = std::make_unique<App>(std::move(builder), nullptr, permits, main_);
  }

  Answer call(std::string command, json args = json::object(),
              Caller caller = {"main", "main", true}) {
    tests::RecordedReply recorded;
    // The reply is handed over with the Invoke, so from here on only the router or the command can
    // answer.
    app_->route(Invoke{std::move(command), std::move(args), std::move(caller), recorded.reply()});
    auto answer = recorded.wait();
    EXPECT_TRUE(answer.has_value());
    // The wait ends with the first answer; the count then catches a second one.
    EXPECT_EQ(recorded.answers().size(), 1u);
    return answer.value_or(Answer{Reply::Kind::Error, "no answer"});
  }

  // Declared before app_ and so destroyed after it, because the App is built on this context.
  tests::FakeMainContext main_;
  std::unique_ptr<App> app_;
  // Atomic because task bodies run on pool threads while the test reads the count on its own.
  std::atomic<int> bodies_run{0};
};

TEST_F(RouterTest, GrantedPluginCommandRuns) {
  auto answer = call("plugin:sql|select");
  EXPECT_FALSE(answer.is_error());
  EXPECT_EQ(answer.text, "[]");
}

TEST_F(RouterTest, TaskCommandAnswersFromThePool) {
  auto answer = call("plugin:sql|execute", {{"query", "SELECT 1"}});
  EXPECT_EQ(answer.text, "[0,0]");
}

TEST_F(RouterTest, RefusalsRunNothing) {
  struct Case {
    std::string command;
    Caller caller;
    std::string text;
  };
  // The grant is checked before the command is looked up: sql|Select isn't registered either, yet
  // it gets the ACL text because names are compared with case. Only a permitted call learns that a
  // command was not found. The app's own command needs no grant, but a caller that isn't local is
  // refused it.
  std::vector<Case> cases = {
      {"plugin:contacts|search_contacts",
       {"main", "main", true},
       "Command plugin:contacts|search_contacts not allowed by ACL"},
      {"plugin:sql|Select", {"main", "main", true}, "Command plugin:sql|Select not allowed by ACL"},
      {"plugin:sql|select",
       {"other", "other", true},
       "Command plugin:sql|select not allowed by ACL"},
      {"plugin:sql|select",
       {"main", "main", false},
       "Command plugin:sql|select not allowed by ACL"},
      {"get_active_window",
       {"main", "main", false},
       "Command get_active_window not allowed by ACL"},
      {"get_active_windoww", {"main", "main", true}, "Command get_active_windoww not found"},
      {"plugin:sql|missing", {"main", "main", true}, "Command plugin:sql|missing not found"},
  };
  for (const auto& c : cases) {
    auto answer = call(c.command, json::object(), c.caller);
    EXPECT_TRUE(answer.is_error()) << c.command;
    EXPECT_EQ(answer.text, c.text);
  }
  EXPECT_EQ(bodies_run.load(), 0);
}

TEST_F(RouterTest, OwnCommandsPassWithoutTheTable) {
  // get_active_window is not in the granted set; a local caller is enough.
  auto answer = call("get_active_window");
  EXPECT_EQ(answer.text, "[\"Files\",\"\"]");
}

TEST_F(RouterTest, BadArgumentOfATaskIsRefusedWithItsText) {
  // The text is compared in full because it must name the argument, the command without its plugin
  // prefix, and the type that was found.
  auto answer = call("plugin:sql|execute", {{"query", 7}});
  EXPECT_EQ(answer.text,
            "invalid args `query` for command `execute`: invalid type: integer `7`, expected a "
            "string");
}

TEST(Dispatch, ThrowingBodiesStillAnswerOnce) {
  tests::FakeMainContext main;
  Builder builder;
  builder.plugin(
      {"boom",
       {task_command("task",
                     [](const Call&) -> Result<json> { throw std::runtime_error("task broke"); }),
        inline_command(
            "inline",
            [](const Call&) -> Result<json> { throw std::runtime_error("inline broke"); }),
        deferred_command("deferred",
                         [](const Call&, Reply&) { throw std::runtime_error("deferred broke"); }),
        // Took the reply over, then threw: the reply it holds answers, once.
        deferred_command("deferred_taken",
                         [](const Call&, Reply& reply) {
                           Reply taken = std::move(reply);
                           taken.reject("deferred_taken broke");
                           throw std::runtime_error("thrown after answering");
                         })},
       {}});
  App app(
      std::move(builder), nullptr, [](std::string_view, const Caller&) { return true; }, main);
  // Each body's message starts with its command's name, so the text shows that the exception's own
  // message was answered. For deferred_taken it must be the rejection, not the later exception.
  for (std::string name : {"task", "inline", "deferred", "deferred_taken"}) {
    tests::RecordedReply recorded;
    app.route(
        Invoke{"plugin:boom|" + name, json::object(), {"main", "main", true}, recorded.reply()});
    auto answer = recorded.wait();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, name + " broke");
    EXPECT_EQ(recorded.answers().size(), 1u);
  }
}

TEST(Dispatch, FiftyConcurrentTasksEachAnswerOnce) {
  tests::FakeMainContext main;
  Builder builder;
  builder.plugin(
      {"work",
       {task_command("job",
                     [](const Call& call) -> Result<json> { return json(call.args.value("n")); })},
       {}});
  App app(
      std::move(builder), nullptr, [](std::string_view, const Caller&) { return true; }, main);
  // Sized once and not resized afterwards, so no recorder moves while its reply is still out.
  std::vector<tests::RecordedReply> replies(50);
  // All fifty are routed before the first wait, so tasks can overlap. Each returns its own n, and
  // an answer delivered to the wrong call would show a different number.
  for (int i = 0; i < 50; ++i)
    app.route(
        Invoke{"plugin:work|job", json{{"n", i}}, {"main", "main", true}, replies[i].reply()});
  for (int i = 0; i < 50; ++i) {
    auto answer = replies[i].wait();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->text, std::to_string(i));
    EXPECT_EQ(replies[i].answers().size(), 1u);
  }
}

}  // namespace
}  // namespace quvo::shell::core
