// The one windowless application of the tests; answers are awaited while the main queue runs, so
// commands that finish on the main thread answer as they do in the real shell.
#include "tests/fakes/core/windowless_app.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "shell/core/application_context.hpp"
#include "shell/core/ipc/invoke.hpp"

namespace quvo::tests {

namespace core = shell::core;

namespace {

// Wraps an application in fakes and offers two ways to run a command: through the application's
// routing, or straight from a table of rows. The routed `call` runs the main queue while it waits
// and checks for exactly one answer; `value` parses that answer. The row-based `call` only blocks,
// so commands that finish on the main thread need `start` and `pump_until` there.
core::Builder builder_of(std::vector<core::Plugin> plugins) {
  core::Builder builder;
  for (auto& plugin : plugins) builder.plugin(std::move(plugin));
  return builder;
}

}  // namespace

WindowlessApp::WindowlessApp(std::vector<core::Plugin> plugins, WindowlessSetup setup)
    : WindowlessApp(builder_of(std::move(plugins)), std::move(setup)) {}

WindowlessApp::WindowlessApp(core::Builder builder, WindowlessSetup setup) {
  core::Permission permits = setup.permits;
  // A setup without a check allows every call, so only tests about permissions need to bring one.
  if (!permits) permits = [](std::string_view, const core::Caller&) { return true; };
  app_ = std::make_unique<core::App>(std::move(builder), setup.context, std::move(permits), main);
  app_->attach_webview(&webview);
  if (setup.has_main_window) app_->attach_window("main", &window);
  // An exit code is only noted in the list; this handler does not end the test process.
  app_->set_exit([this](int code) { exit_codes.push_back(code); });
  // An own folder wins over `setup.data_dir`, and is kept in a member so that it lives as long as
  // this object.
  if (setup.has_own_data_dir) {
    own_data_.emplace();
    data_dir_ = own_data_->path();
  } else {
    data_dir_ = setup.data_dir;
  }
  app_->set_app_data_dir(data_dir_);
  // Comes last, so that the web view, window and data folder are in place when the plugins' setup
  // runs.
  if (setup.sets_up_plugins) {
    if (auto started = app_->setup_plugins(); !started) throw std::runtime_error(started.error());
  }
}

// The application goes before the folder and fakes it was handed.
WindowlessApp::~WindowlessApp() {
  app_.reset();
}

const std::filesystem::path& WindowlessApp::data_dir() const {
  if (!data_dir_) throw std::logic_error("this application has no data folder");
  return *data_dir_;
}

Answer WindowlessApp::call(const std::string& command, nlohmann::json args, int timeout_ms) {
  RecordedReply recorded;
  app_->route(core::Invoke{command, std::move(args), kMainPage, recorded.reply()});
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  // A timeout of 0 only looks, so an answer given inside `route` is taken without entering the
  // loop.
  std::optional<Answer> answer = recorded.wait(0);
  while (!answer && std::chrono::steady_clock::now() < end) {
    // The short wait lets the loop notice an answer from another thread even when no job is
    // posted.
    main.run_until_idle(10);
    answer = recorded.wait(0);
  }
  // Runs what is still queued, so that a second answer given by a leftover job is counted below.
  main.run_pending();
  EXPECT_TRUE(answer.has_value()) << command << " was not answered";
  if (answer) {
    EXPECT_EQ(recorded.answers().size(), 1u) << command << " was answered more than once";
  }
  return answer.value_or(Answer{core::Reply::Kind::Error, "no answer"});
}

nlohmann::json WindowlessApp::value(const std::string& command, nlohmann::json args) {
  auto answer = call(command, std::move(args));
  EXPECT_EQ(answer.kind, core::Reply::Kind::Value) << command << ": " << answer.text;
  // An error's text need not be JSON, so it is not parsed; the caller gets null after the recorded
  // failure.
  if (answer.kind != core::Reply::Kind::Value) return nullptr;
  return nlohmann::json::parse(answer.text);
}

RecordedReply WindowlessApp::start(const std::vector<core::Command>& rows, const std::string& name,
                                   nlohmann::json args) {
  RecordedReply recorded;
  core::Invoke call{name, std::move(args), kMainPage, recorded.reply()};
  auto app = handle();
  if (!core::dispatch(rows, name, call, app)) ADD_FAILURE() << "no row named " << name;
  return recorded;
}

Answer WindowlessApp::call(const std::vector<core::Command>& rows, const std::string& name,
                           nlohmann::json args) {
  auto recorded = start(rows, name, std::move(args));
  auto answer = recorded.wait(20'000);
  if (!answer) {
    ADD_FAILURE() << name << " gave no answer";
    return Answer{core::Reply::Kind::Error, "no answer"};
  }
  return *answer;
}

bool WindowlessApp::pump_until(const std::function<bool()>& is_done,
                               std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!is_done()) {
    // Checked after `is_done`, so a condition that already holds succeeds even with a limit of
    // zero.
    if (std::chrono::steady_clock::now() >= end) return false;
    main.run_until_idle(20);
  }
  return true;
}

std::vector<nlohmann::json> WindowlessApp::delivered_to(std::uint32_t id) {
  // Deliveries may still wait as main-thread jobs, so these run before the list is read.
  main.run_pending();
  std::vector<nlohmann::json> values;
  // Nothing is removed from the list: a later call gives the earlier values again, in order of
  // arrival.
  for (const auto& delivery : webview.deliveries)
    if (delivery.callback_id == id) values.push_back(nlohmann::json::parse(delivery.json_text));
  return values;
}

}  // namespace quvo::tests
