// The option records of the passkey ceremonies, read from the JSON the page sends. The readers
// check JSON types only, never contents; keys are matched exactly, unknown ones are ignored, and
// null is a value like any other (it never stands for an absent member). Any thread.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::device_plugins::passkeys {

struct AllowCredential {
  std::string id;
  std::vector<std::string> transports;  // absent: empty
};

struct RegisterOptions {
  std::string challenge;
  std::string rp_id;
  std::string rp_name;
  std::string user_id;
  std::string user_name;
  std::string user_display_name;  // absent: default_user_display_name()
  std::string user_verification;  // absent: default_user_verification()
  std::string attestation;        // absent: default_attestation()
  std::uint64_t timeout_ms = 60000;
  std::vector<AllowCredential> exclude_credentials;
};

struct AuthenticateOptions {
  std::string challenge;
  std::string rp_id;
  std::vector<AllowCredential> allow_credentials;
  std::string user_verification;  // absent: default_user_verification()
  std::uint64_t timeout_ms = 60000;
};

std::string default_user_display_name();  // ""
std::string default_user_verification();  // "preferred"
std::string default_attestation();        // "none"

// Each fails at the first field that is missing (when required) or of another type, with a
// message naming that field's key and the kind of value expected.
shell::core::Result<RegisterOptions> read_register_options(const nlohmann::json& value);
shell::core::Result<AuthenticateOptions> read_authenticate_options(const nlohmann::json& value);
shell::core::Result<AllowCredential> read_allow_credential(const nlohmann::json& value);

}  // namespace quvo::device_plugins::passkeys
