// Whether the application may use the microphone, asking the user through the system's prompt
// while they have not decided yet. Any thread.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "shell/core/result.hpp"

namespace quvo::platform {
class MicAuthorization;
}  // namespace quvo::platform

namespace quvo::app {

// true when authorized; false when restricted or denied. Not yet decided: shows the prompt and
// answers the user's first choice, false when the system never answers with one.
shell::core::Result<nlohmann::json> request_mic_permission(
    platform::MicAuthorization& authorization);

}  // namespace quvo::app
