// The application the user is working in. Any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quvo::platform {

class FrontmostApp {
 public:
  virtual ~FrontmostApp() = default;

  // The frontmost application's name as the desktop shows it; nullopt when no application is in
  // front or it has no name.
  virtual std::optional<std::string> localized_name() = 0;
};

// Defined by the stand-in that the build compiles.
std::unique_ptr<FrontmostApp> make_frontmost_app();

}  // namespace quvo::platform
