// The five device plugins registered on a shell whose permission check lets every call through,
// so that the plugins' own dispatch and answers are what the tests see.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app.hpp"
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/routed_call.hpp"

namespace quvo::device_plugins {

class PluginHarness {
 public:
  PluginHarness();

  tests::Answer call(std::string key, nlohmann::json args = nlohmann::json::object()) {
    return tests::routed_call(*app, std::move(key), std::move(args));
  }

  tests::FakeMainContext main;
  std::unique_ptr<shell::core::App> app;
};

}  // namespace quvo::device_plugins
