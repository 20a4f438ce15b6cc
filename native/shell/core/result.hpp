// The runtime's Result, spoken in core's namespace: command bodies answer Result<json>.
#pragma once

#include "shell/runtime/result.hpp"

namespace quvo::shell::core {
using runtime::fail;
using runtime::Failure;
using runtime::Result;
}  // namespace quvo::shell::core
