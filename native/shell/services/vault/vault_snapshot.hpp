// One vault file: named clients, each a store of named byte records, sealed with
// XChaCha20-Poly1305 under the vault key. Read whole when opened and written whole when saved
// (beside the old file, flushed, renamed over it). Not thread-safe: its owner serializes.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "shell/core/result.hpp"
#include "shell/services/vault/vault_key.hpp"

namespace quvo::shell::services {

class VaultSnapshot {
 public:
  // A file that does not exist yet opens as an empty vault; one sealed under another key fails.
  static core::Result<VaultSnapshot> open(std::filesystem::path file, VaultKey key);

  core::Result<void> save() const;

  core::Result<void> create_client(const std::string& client);
  bool has_client(const std::string& client) const;

  core::Result<std::optional<std::string>> record(const std::string& client,
                                                  const std::string& key) const;
  core::Result<void> put_record(const std::string& client, const std::string& key,
                                std::string value);
  // Answers the value it removed.
  core::Result<std::optional<std::string>> remove_record(const std::string& client,
                                                         const std::string& key);

 private:
  using Records = std::map<std::string, std::string>;
  VaultSnapshot(std::filesystem::path file, VaultKey key)
      : file_(std::move(file)), key_(std::move(key)) {}
  core::Result<Records*> client_records(const std::string& client);

  std::filesystem::path file_;
  VaultKey key_;
  std::map<std::string, Records> clients_;
};

}  // namespace quvo::shell::services
