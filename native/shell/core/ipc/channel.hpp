// A page callback that one command streams messages to. The page passes it as an argument whose
// text is "__CHANNEL__:" and the callback id. Any thread; messages arrive in the order sent.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "shell/core/app_handle.hpp"
#include "shell/core/result.hpp"

namespace quvo::shell::core {

class Args;

class Channel {
 public:
  // The channel in argument `key`; a missing or malformed one is an invalid-argument error.
  static Result<Channel> from_args(const Args& args, std::string_view key, AppHandle app);

  void send(const nlohmann::json& message) const;
  std::uint32_t id() const { return id_; }

 private:
  Channel(std::uint32_t id, std::uint64_t document, AppHandle app)
      : id_(id), document_(document), app_(app) {}
  std::uint32_t id_;
  std::uint64_t document_;  // the page document whose callback id this is
  AppHandle app_;
};

}  // namespace quvo::shell::core
