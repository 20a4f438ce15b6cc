// Records as CBOR, sealed under a fresh nonce with the magic as associated data; plain text wiped.
#include "shell/services/vault/vault_snapshot.hpp"

#include <sodium.h>

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string_view>

#include "shell/services/fs/replace_file.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// Sealed with the file's magic as associated data, so another kind of file never opens as a vault.
constexpr std::string_view kMagic = "QUVOVLT1";
constexpr size_t kNonceBytes = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr size_t kTagBytes = crypto_aead_xchacha20poly1305_ietf_ABYTES;

const unsigned char* bytes_of(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string no_client(const std::string& client) {
  return "the vault has no client " + client;
}

}  // namespace

core::Result<VaultSnapshot> VaultSnapshot::open(std::filesystem::path file, VaultKey key) {
  VaultSnapshot snapshot(std::move(file), std::move(key));
  std::ifstream in(snapshot.file_, std::ios::binary);
  if (!in) {
    std::error_code error;
    if (!std::filesystem::exists(snapshot.file_, error) && !error) return snapshot;
    return core::fail("cannot read the vault " + snapshot.file_.string());
  }
  std::string sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string_view view(sealed);
  if (view.size() < kMagic.size() + kNonceBytes + kTagBytes || !view.starts_with(kMagic))
    return core::fail(snapshot.file_.string() + " is not a vault file");
  view.remove_prefix(kMagic.size());
  auto nonce = view.substr(0, kNonceBytes);
  auto cipher = view.substr(kNonceBytes);
  std::string plain(cipher.size() - kTagBytes, '\0');
  unsigned long long plain_length = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(reinterpret_cast<unsigned char*>(plain.data()),
                                                 &plain_length, nullptr, bytes_of(cipher),
                                                 cipher.size(), bytes_of(kMagic), kMagic.size(),
                                                 bytes_of(nonce), snapshot.key_.bytes()) != 0)
    return core::fail("the vault cannot be opened with this password");
  plain.resize(plain_length);

  json document = json::from_cbor(plain, true, false);
  sodium_memzero(plain.data(), plain.size());
  if (document.is_discarded() || !document.is_object())
    return core::fail(snapshot.file_.string() + " is not a vault file");
  for (const auto& [client, records] : document.items()) {
    if (!records.is_object()) return core::fail(snapshot.file_.string() + " is not a vault file");
    auto& store = snapshot.clients_[client];
    for (const auto& [name, value] : records.items()) {
      if (!value.is_binary()) return core::fail(snapshot.file_.string() + " is not a vault file");
      store[name] = std::string(value.get_binary().begin(), value.get_binary().end());
    }
  }
  return snapshot;
}

core::Result<void> VaultSnapshot::save() const {
  json document = json::object();
  for (const auto& [client, records] : clients_) {
    json store = json::object();
    for (const auto& [name, value] : records)
      store[name] = json::binary(std::vector<std::uint8_t>(value.begin(), value.end()));
    document[client] = std::move(store);
  }
  std::vector<std::uint8_t> plain = json::to_cbor(document);

  std::string sealed(kMagic);
  sealed.resize(kMagic.size() + kNonceBytes + plain.size() + kTagBytes);
  auto* nonce = reinterpret_cast<unsigned char*>(sealed.data() + kMagic.size());
  randombytes_buf(nonce, kNonceBytes);
  unsigned long long cipher_length = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(nonce + kNonceBytes, &cipher_length, plain.data(),
                                             plain.size(), bytes_of(kMagic), kMagic.size(), nullptr,
                                             nonce, key_.bytes());
  sodium_memzero(plain.data(), plain.size());
  return replace_file(file_, sealed, 0600);
}

core::Result<void> VaultSnapshot::create_client(const std::string& client) {
  if (clients_.contains(client)) return core::fail("the vault already has a client " + client);
  clients_[client];
  return {};
}

bool VaultSnapshot::has_client(const std::string& client) const {
  return clients_.contains(client);
}

core::Result<VaultSnapshot::Records*> VaultSnapshot::client_records(const std::string& client) {
  auto it = clients_.find(client);
  if (it == clients_.end()) return core::fail(no_client(client));
  return &it->second;
}

core::Result<std::optional<std::string>> VaultSnapshot::record(const std::string& client,
                                                               const std::string& key) const {
  auto it = clients_.find(client);
  if (it == clients_.end()) return core::fail(no_client(client));
  auto found = it->second.find(key);
  if (found == it->second.end()) return std::optional<std::string>{};
  return std::optional<std::string>(found->second);
}

core::Result<void> VaultSnapshot::put_record(const std::string& client, const std::string& key,
                                             std::string value) {
  auto records = client_records(client);
  if (!records) return records.failure();
  (**records)[key] = std::move(value);
  return {};
}

core::Result<std::optional<std::string>> VaultSnapshot::remove_record(const std::string& client,
                                                                      const std::string& key) {
  auto records = client_records(client);
  if (!records) return records.failure();
  auto found = (*records)->find(key);
  if (found == (*records)->end()) return std::optional<std::string>{};
  std::optional<std::string> removed(std::move(found->second));
  (*records)->erase(found);
  return removed;
}

}  // namespace quvo::shell::services
