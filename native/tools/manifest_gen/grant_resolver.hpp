// Resolves the capabilities' permission references through the manifests into the grant table.
#pragma once

#include <vector>

#include "shell/core/ipc/acl.hpp"
#include "shell/runtime/result.hpp"
#include "tools/manifest_gen/permission_data.hpp"

namespace quvo::tools {

namespace runtime = shell::runtime;

// Every reference must name a known manifest and permission or set; sets may nest across
// manifests but not in a cycle. A permission that carries a scope but no command widens its
// service's global scope; one with both gets a numbered command scope.
runtime::Result<shell::core::GrantTable> resolve_grants(
    const std::vector<PermissionManifest>& manifests, const std::vector<Capability>& capabilities);

}  // namespace quvo::tools
