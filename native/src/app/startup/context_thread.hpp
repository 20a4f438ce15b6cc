// Builds the application context on a dedicated thread with an 8 MiB stack and waits for it.
#pragma once

#include <functional>
#include <memory>

#include "shell/core/result.hpp"

namespace quvo::shell::core {
struct ApplicationContext;
}

namespace quvo::app {

inline constexpr std::size_t kContextThreadStack = 8 * 1024 * 1024;

// Runs `build` on the context thread. Fails with "unable to create thread with 8MiB stack" and the
// system error when the thread cannot start, or with the build's failure text when it throws.
shell::core::Result<std::shared_ptr<const shell::core::ApplicationContext>> build_on_context_thread(
    std::function<shell::core::ApplicationContext()> build);

// The same, for start-up: a thread that cannot start stops with its own text, a failed build with
// one line saying that creating the generated context failed; both end the process with status 101.
std::shared_ptr<const shell::core::ApplicationContext> build_context_or_exit(
    std::function<shell::core::ApplicationContext()> build);

}  // namespace quvo::app
