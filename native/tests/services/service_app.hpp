// An application with only the services under test, called the way the page calls them, with the
// real permission table's context and a temporary data directory.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "shell/core/app.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/plugin.hpp"
#include "tests/fakes/fake_main_context.hpp"
#include "tests/fakes/recorded_reply.hpp"

namespace quvo::tests {

// A fresh folder, removed with everything in it when the value goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class ServiceApp {
 public:
  // Every command key passes the permission check, as the grants are tested on their own.
  explicit ServiceApp(std::vector<shell::core::Plugin> plugins);
  ~ServiceApp();

  // Calls from our own page in the main window and waits for the one answer.
  Answer call(const std::string& command, nlohmann::json args = nlohmann::json::object());
  // The answer's JSON value; a test failure and null when the call failed.
  nlohmann::json value(const std::string& command, nlohmann::json args = nlohmann::json::object());

  shell::core::App& app() { return *app_; }
  const std::filesystem::path& data_dir() const { return data_.path(); }

 private:
  TempDir data_;
  std::string pack_;
  FakeMainContext main_;
  std::unique_ptr<shell::core::App> app_;
};

}  // namespace quvo::tests
