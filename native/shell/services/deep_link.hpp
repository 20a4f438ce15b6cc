// The "plugin:deep-link" service: URLs of the schemes the application claims. The URLs this
// process was started with are handed out by get_current once per process, so a reloaded page
// cannot replay a sign-in link; URLs that later launches bring are emitted as
// "deep-link://new-url" with the list of URLs as payload.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/core/plugin.hpp"
#include "shell/services/single_instance.hpp"

namespace quvo::shell::services {

// The arguments that are URLs of one of `schemes` (compared without regard to case), in order.
std::vector<std::string> deep_link_urls(const std::vector<std::string>& args,
                                        const std::vector<std::string>& schemes);

// The schemes come from the "deep-link" settings ("desktop" → "schemes"); `launch_args` are the
// process's own arguments.
core::Plugin make_deep_link_plugin(std::shared_ptr<SecondLaunches> launches,
                                   std::vector<std::string> launch_args);

}  // namespace quvo::shell::services
