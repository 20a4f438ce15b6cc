// minisign signatures of update files, checked with libsodium: the key id, the Ed25519 signature
// of the file (the legacy form over the bytes, or the prehashed form over their BLAKE2b-512 hash)
// and the global signature that binds the trusted comment to it. Any thread.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

struct MinisignKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> public_key{};
};

// The text of a minisign public-key file (or its bare Base64 line).
core::Result<MinisignKey> parse_minisign_key(std::string_view key_file);

// A signature file checked as far as it can be without the file it signs: its form, its key id
// and the global signature that binds its trusted comment.
struct MinisignSignature {
  bool is_prehashed = false;  // "ED": over the file's BLAKE2b-512 hash; "Ed": over its bytes
  std::array<std::uint8_t, 64> signature{};
};

core::Result<MinisignSignature> parse_minisign_signature(std::string_view signature_file,
                                                         const MinisignKey& key);

// Succeeds only when the parsed signature holds for `message`.
core::Result<void> verify_minisign(std::string_view message, const MinisignSignature& signature,
                                   const MinisignKey& key);
// Both steps at once: every part of the signature file holds for `message` and `key`.
core::Result<void> verify_minisign(std::string_view message, std::string_view signature_file,
                                   const MinisignKey& key);

// Standard Base64 with padding, as the configuration and the feed wrap those files.
core::Result<std::string> decode_base64(std::string_view text);

}  // namespace quvo::shell::services
