// How the lifecycle tests run their plugins: on the real context, with the data folder given.
#pragma once

#include <filesystem>
#include <optional>

#include "tests/fakes/app/real_context.hpp"
#include "tests/fakes/core/windowless_app.hpp"

namespace quvo::tests {

inline WindowlessSetup lifecycle_setup(
    std::optional<std::filesystem::path> data_dir = std::nullopt) {
  return {.context = real_context(), .data_dir = std::move(data_dir)};
}

}  // namespace quvo::tests
