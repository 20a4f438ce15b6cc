// Release versions as the update feed writes them: semantic versions, optionally led by "v",
// ordered by semantic-version precedence (build metadata does not count). Any thread.
#pragma once

#include <string>
#include <string_view>

#include "shell/core/application_context.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::services {

core::Result<core::SemVer> parse_version(std::string_view text);

// Negative, zero or positive as `a` comes before, level with or after `b`.
int compare_versions(const core::SemVer& a, const core::SemVer& b);

std::string version_text(const core::SemVer& version);

}  // namespace quvo::shell::services
