// The service harness: a real application context from a one-file asset pack.
#include "tests/services/service_app.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "manifest/tools/asset_pack/asset_pack.hpp"
#include "shell/core/invoke.hpp"
#include "src/lib/application_context.hpp"

namespace quvo::tests {

namespace core = shell::core;

// Builds an application around a one-page asset pack and a temporary data folder, then routes
// commands to its plugins. The constructor packs the page, makes the context, registers the
// plugins and runs their setup, throwing if a step reports an error. After that each call is
// routed, the main context's queue is run, and the recorded reply is handed back.
TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quvo-services-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so it needs the string's own writable
  // buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which a destructor must not
  // do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

ServiceApp::ServiceApp(std::vector<core::Plugin> plugins) {
  auto pack = tools::pack_assets({{"/index.html", "<!doctype html>"}});
  if (!pack) throw std::runtime_error(pack.error());
  pack_ = std::move(*pack);
  // The pointer is taken from the member after the move, since moving a short string can change
  // where its bytes lie.
  auto assets = core::AssetTable::from_blob(
      {reinterpret_cast<const unsigned char*>(pack_.data()), pack_.size()});
  if (!assets) throw std::runtime_error(assets.error());
  auto context = std::make_shared<const core::ApplicationContext>(
      app::build_application_context(std::move(*assets)));

  core::Builder builder;
  for (auto& plugin : plugins) builder.plugin(std::move(plugin));
  app_ = std::make_unique<core::App>(
      std::move(builder), context, [](std::string_view, const core::Caller&) { return true; },
      main_);
  // Set before the plugins' setup, so that setup already finds the temporary folder.
  app_->set_app_data_dir(data_.path());
  if (auto started = app_->setup_plugins(); !started) throw std::runtime_error(started.error());
}

ServiceApp::~ServiceApp() {
  // The application goes first, while the main context it was built with still exists.
  app_.reset();
}

Answer ServiceApp::call(const std::string& command, nlohmann::json args) {
  RecordedReply recorded;
  app_->route(
      core::Invoke{command, std::move(args), core::Caller{"main", "main", true}, recorded.reply()});
  // Queued main-context work runs here, on the calling thread; waiting first could block on an
  // answer that work has yet to give.
  main_.run_pending();
  auto answer = recorded.wait();
  EXPECT_TRUE(answer.has_value()) << command << " gave no answer";
  return answer.value_or(Answer{core::Reply::Kind::Error, "no answer"});
}

nlohmann::json ServiceApp::value(const std::string& command, nlohmann::json args) {
  auto answer = call(command, std::move(args));
  EXPECT_EQ(answer.kind, core::Reply::Kind::Value) << command << ": " << answer.text;
  // An error's text need not be JSON, and parsing it would throw.
  if (answer.kind != core::Reply::Kind::Value) return nullptr;
  return nlohmann::json::parse(answer.text);
}

}  // namespace quvo::tests
