// An application built with the real configuration and some services, whose main thread is the
// test's: page calls are routed as the main window's, and native deliveries wait in a queue.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "manifest/tools/asset_pack/asset_pack.hpp"
#include "shell/core/app.hpp"
#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/asset_table.hpp"
#include "shell/core/invoke.hpp"
#include "src/lib/application_context.hpp"
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/recorded_reply.hpp"

namespace quvo::tests {

inline std::shared_ptr<const shell::core::ApplicationContext> real_context() {
  static const std::string pack = *tools::pack_assets({{"/index.html", "<!doctype html>"}});
  auto assets = shell::core::AssetTable::from_blob(
      {reinterpret_cast<const unsigned char*>(pack.data()), pack.size()});
  return std::make_shared<const shell::core::ApplicationContext>(
      app::build_application_context(std::move(*assets)));
}

class ServiceApp {
 public:
  explicit ServiceApp(std::vector<shell::core::Plugin> plugins,
                      std::optional<std::filesystem::path> data_dir = std::nullopt) {
    shell::core::Builder builder;
    for (auto& plugin : plugins) builder.plugin(std::move(plugin));
    shell::core::Permission everything = [](std::string_view, const shell::core::Caller&) {
      return true;
    };
    app_ = std::make_unique<shell::core::App>(std::move(builder), real_context(), everything, main);
    app_->attach_webview(&webview);
    app_->set_app_data_dir(std::move(data_dir));
    app_->set_exit([this](int code) { exit_codes.push_back(code); });
  }

  shell::core::App& app() { return *app_; }
  shell::core::AppHandle handle() { return shell::core::AppHandle(*app_); }

  // Routes a page call from the main window and waits for its answer.
  Answer call(const std::string& command, nlohmann::json args = nlohmann::json::object(),
              int timeout_ms = 30000) {
    RecordedReply recorded;
    app_->route(
        shell::core::Invoke{command, std::move(args), {"main", "main", true}, recorded.reply()});
    auto answer = recorded.wait(timeout_ms);
    main.run_pending();
    if (!answer) return Answer{shell::core::Reply::Kind::Error, "no answer"};
    return *answer;
  }

  // The JSON values delivered to page callback `id`, in order.
  std::vector<nlohmann::json> delivered_to(std::uint32_t id) {
    main.run_pending();
    std::vector<nlohmann::json> values;
    for (const auto& delivery : webview.deliveries)
      if (delivery.callback_id == id) values.push_back(nlohmann::json::parse(delivery.json_text));
    return values;
  }

  FakeMainContext main;
  RecordingWebView webview;
  std::vector<int> exit_codes;

 private:
  std::unique_ptr<shell::core::App> app_;
};

}  // namespace quvo::tests
