// The session-bus name that keeps an application to one process: the first process holds it and
// hears the launches of later ones. Claim on any thread; launches arrive on the holder's own bus
// thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

// What a later process was started with.
struct Launch {
  std::vector<std::string> args;  // without the program name
  std::string cwd;
  bool operator==(const Launch&) const = default;
};

// Where the holder of `app_id` answers on the session bus.
struct BusNames {
  std::string bus;
  std::string path;
  std::string interface;
};

// Fails for an identifier no valid bus name can be made from.
core::Result<BusNames> bus_names(const std::string& app_id);

class SingleInstance;

struct InstanceClaim {
  // Set when this process holds the name: the holder keeps it until destroyed.
  std::unique_ptr<SingleInstance> holder;
  // Otherwise another process holds it; this says whether it took our launch.
  core::Result<void> handover;
};

class SingleInstance {
 public:
  using OnLaunch = std::function<void(Launch)>;

  // Claims the name of `app_id` (a reverse-domain identifier) on the session bus. Fails only when
  // the bus cannot be used at all. Only launches from processes of our own user are heard.
  static core::Result<InstanceClaim> claim(const std::string& app_id, const Launch& launch,
                                           OnLaunch on_launch);
  ~SingleInstance();

  struct Native;

 private:
  explicit SingleInstance(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

}  // namespace quvo::shell::gtk
