// A page call sent through the shell's router, as the bridge sends it, and its one answer.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app.hpp"
#include "shell/core/caller.hpp"
#include "tests/fakes/recorded_reply.hpp"

namespace quvo::tests {

// Our own page in the window "main".
inline const shell::core::Caller kMainPage{"main", "main", true};

// Waits up to `timeout_ms` for the answer; a missing or second answer fails the calling test.
Answer routed_call(shell::core::App& app, std::string command,
                   nlohmann::json args = nlohmann::json::object(),
                   shell::core::Caller caller = kMainPage, int timeout_ms = 5000);

}  // namespace quvo::tests
