// Objects a command hands the page by number ("rid") until the page closes them, and the page's
// "plugin:resources|close". Any thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

#include "shell/core/plugin.hpp"

namespace quvo::shell::services {

// What the table holds; owners cast back to their own type.
class Resource {
 public:
  virtual ~Resource() = default;
};

class ResourceTable {
 public:
  std::uint32_t add(std::shared_ptr<Resource> resource);
  // The resource with this id, or null when there is none (never issued, or closed).
  std::shared_ptr<Resource> get(std::uint32_t rid) const;
  // False when there was nothing to close.
  bool close(std::uint32_t rid);

 private:
  mutable std::mutex mutex_;
  std::uint32_t next_id_ = 1;
  std::map<std::uint32_t, std::shared_ptr<Resource>> resources_;
};

// "resource id <rid> is invalid"
std::string invalid_resource(std::uint32_t rid);

core::Plugin make_resources_plugin(std::shared_ptr<ResourceTable> table);

}  // namespace quvo::shell::services
