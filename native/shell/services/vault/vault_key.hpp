// The secret vault's key: the Argon2id hash (libsodium's crypto_pwhash) of the password, salted
// with the bytes of the salt file, which is made from system random bytes the first time a vault
// is opened. The key lives in guarded memory and is wiped when dropped. Any thread.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "shell/core/result.hpp"

namespace quvo::shell::services {

class VaultKey {
 public:
  static constexpr std::size_t kSize = 32;

  static core::Result<VaultKey> derive(std::string_view password,
                                       const std::filesystem::path& salt_file);

  VaultKey(VaultKey&& other) noexcept;
  VaultKey& operator=(VaultKey&& other) noexcept;
  VaultKey(const VaultKey&) = delete;
  VaultKey& operator=(const VaultKey&) = delete;
  ~VaultKey();

  const unsigned char* bytes() const { return key_; }

 private:
  explicit VaultKey(unsigned char* guarded) : key_(guarded) {}
  unsigned char* key_ = nullptr;
};

}  // namespace quvo::shell::services
