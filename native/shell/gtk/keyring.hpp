// The desktop's keyring: the freedesktop Secret Service on the session D-Bus (GNOME Keyring,
// KWallet), one secret text per set of attributes. Any thread; every call gives up after the time
// the keyring was made with, so a missing or locked keyring never holds its caller for long.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

using SecretAttributes = std::map<std::string, std::string>;

class Keyring {
 public:
  virtual ~Keyring() = default;
  // The secret of the item with exactly these attributes; none when there is no such item. Fails
  // when no keyring answers in time or it stays locked.
  virtual core::Result<std::optional<std::string>> find(const SecretAttributes& attributes) = 0;
  // Makes or replaces the item in the default collection.
  virtual core::Result<void> keep(const SecretAttributes& attributes, const std::string& label,
                                  const std::string& secret) = 0;
  virtual core::Result<void> remove(const SecretAttributes& attributes) = 0;
};

// Items of the schema `schema_name`; the secret is never part of an error text.
std::unique_ptr<Keyring> make_secret_service_keyring(std::string schema_name,
                                                     std::chrono::milliseconds timeout);

}  // namespace quvo::shell::gtk
