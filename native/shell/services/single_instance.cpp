// Claiming the name at start-up; a later process hands over its launch and exits, 1 if that failed.
#include "shell/services/single_instance.hpp"

#include <filesystem>
#include <system_error>

#include "shell/core/app_handle.hpp"
#include "shell/core/application_context.hpp"
#include "shell/core/process_arguments.hpp"
#include "shell/runtime/log.hpp"

namespace quvo::shell::services {
namespace {

std::string current_folder() {
  // The error_code overload reports failure instead of throwing; if the working folder was
  // deleted, say, the launch carries an empty folder.
  std::error_code error;
  auto cwd = std::filesystem::current_path(error);
  return error ? std::string() : cwd.string();
}

// Holds the bus name for the life of the plugin, which is the life of the application.
struct Guard {
  std::unique_ptr<gtk::SingleInstance> holder;
};

core::Result<void> start_guard(core::AppHandle& app, Guard& guard,
                               std::shared_ptr<SecondLaunches> launches,
                               SecondInstance on_second_instance) {
  Launch ours{core::process_arguments(), current_folder()};
  auto on_launch = [app, launches, on_second_instance](Launch launch) {
    // Posting brings the listeners onto the main thread whichever thread reports the launch. The
    // lambda owns its copies, since it runs after this call has returned, and is mutable because
    // deliver takes a non-const AppHandle.
    app.post_main([app, launches, on_second_instance, launch = std::move(launch)]() mutable {
      launches->deliver(app, launch);
      if (on_second_instance) on_second_instance(app, launch);
    });
  };
  auto claim = gtk::SingleInstance::claim(app.context().config.identity.identifier, ours,
                                          std::move(on_launch));
  if (!claim) {
    runtime::log(runtime::LogLevel::Warn, "single-instance",
                 "running without the guard: " + claim.error());
    // A failed claim still counts as a successful start: the guard stays empty and only a warning
    // is logged.
    return {};
  }
  if (claim->holder) {
    guard.holder = std::move(claim->holder);
    return {};
  }
  // With neither an error nor a holder, the handover result decides: success exits with 0, failure
  // is logged and exits with 1.
  if (!claim->handover)
    runtime::log(runtime::LogLevel::Error, "single-instance", claim->handover.error());
  app.exit(claim->handover ? 0 : 1);
  return {};
}

}  // namespace

void SecondLaunches::listen(SecondInstance listener) {
  listeners_.push_back(std::move(listener));
}

void SecondLaunches::deliver(core::AppHandle& app, const Launch& launch) const {
  // Listeners run in the order they were added. The vector has no lock, and a listener that calls
  // listen() here would invalidate the loop's iterators.
  for (const auto& listener : listeners_) listener(app, launch);
}

core::Plugin make_single_instance_plugin(std::shared_ptr<SecondLaunches> launches,
                                         SecondInstance on_second_instance) {
  // Guard holds a move-only pointer; sharing it keeps the lambda copyable, with every copy filling
  // the same Guard.
  auto guard = std::make_shared<Guard>();
  return {"single-instance", {}, [guard, launches, on_second_instance](core::AppHandle& app) {
            return start_guard(app, *guard, launches, on_second_instance);
          }};
}

}  // namespace quvo::shell::services
