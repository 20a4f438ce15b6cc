// The salt file is made exclusively once, then only read; the key is hashed into guarded memory.
#include "shell/services/vault/vault_key.hpp"

#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace quvo::shell::services {
namespace {

using Salt = std::array<unsigned char, crypto_pwhash_SALTBYTES>;

// Derives a vault's key from a password and a salt kept in a file, and owns the key's memory.
// salt_of creates the salt file on first use and reads it on later ones, and derive hashes the
// password with it into memory from libsodium. The key object is the sole owner of that memory,
// which passes on by move and is freed once. System failures carry the text of errno, so the
// message must be built right after the call that failed.
std::string system_error(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Loops because a read may return fewer bytes than asked for or be interrupted by a signal.
core::Result<Salt> read_salt(int fd, const std::filesystem::path& file) {
  Salt salt{};
  size_t filled = 0;
  while (filled < salt.size()) {
    ssize_t got = ::read(fd, salt.data() + filled, salt.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return core::fail(system_error("cannot read " + file.string()));
    if (got == 0) break;
    filled += static_cast<size_t>(got);
  }
  char extra = 0;
  // One more read must find the end of the file. With a 16-byte salt, a 10-byte file stops short
  // above and a 17-byte file yields an extra byte here; both are refused.
  if (filled != salt.size() || ::read(fd, &extra, 1) != 0)
    return core::fail(file.string() + " is not a vault salt file");
  return salt;
}

core::Result<Salt> make_salt(int fd, const std::filesystem::path& file) {
  Salt salt{};
  randombytes_buf(salt.data(), salt.size());
  size_t written = 0;
  while (written < salt.size()) {
    ssize_t put = ::write(fd, salt.data() + written, salt.size() - written);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) return core::fail(system_error("cannot write " + file.string()));
    written += static_cast<size_t>(put);
  }
  // Flushed before the salt is handed out, so that no key is derived from a salt still waiting to
  // reach the disk.
  if (::fsync(fd) != 0) return core::fail(system_error("cannot flush " + file.string()));
  return salt;
}

// The salt is made once and then only read: a new salt would lock every vault made before it.
core::Result<Salt> salt_of(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::create_directories(file.parent_path(), error);
  if (error)
    return core::fail("cannot create " + file.parent_path().string() + ": " + error.message());
  // O_EXCL makes creation fail when the file exists, so an existing salt is not overwritten. The
  // mode gives access to the owner alone.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    auto salt = make_salt(fd, file);
    ::close(fd);
    // A partly written file left behind would be refused by read_salt on each later start.
    if (!salt) ::unlink(file.c_str());
    return salt;
  }
  // An existing file is the normal case after the first use; other errors end here.
  if (errno != EEXIST) return core::fail(system_error("cannot create " + file.string()));
  fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return core::fail(system_error("cannot open " + file.string()));
  auto salt = read_salt(fd, file);
  ::close(fd);
  return salt;
}

}  // namespace

// Any password gives a key, so a wrong one is not noticed here. sodium_init must come first, as
// the random salt and the guarded memory both depend on the library.
core::Result<VaultKey> VaultKey::derive(std::string_view password,
                                        const std::filesystem::path& salt_file) {
  if (sodium_init() < 0) return core::fail("the cryptography library cannot start");
  auto salt = salt_of(salt_file);
  if (!salt) return salt.failure();
  auto* guarded = static_cast<unsigned char*>(sodium_malloc(kSize));
  if (!guarded) return core::fail("out of guarded memory");
  // Takes ownership before hashing, so the failure return below frees the memory too.
  VaultKey key(guarded);
  // The limits and the algorithm shape the result: changing one gives another key for the same
  // password and salt, and existing vaults would no longer open.
  if (crypto_pwhash(guarded, kSize, password.data(), password.size(), salt->data(),
                    crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE,
                    crypto_pwhash_ALG_ARGON2ID13) != 0)
    return core::fail("not enough memory to hash the vault password");
  // From here on a write to the key ends the program. Moves still work, since they pass on the
  // pointer and not the bytes.
  sodium_mprotect_readonly(guarded);
  return key;
}

// The source is left with null, so its destructor frees nothing.
VaultKey::VaultKey(VaultKey&& other) noexcept : key_(std::exchange(other.key_, nullptr)) {}

VaultKey& VaultKey::operator=(VaultKey&& other) noexcept {
  // Without this check, assigning a key to itself would free the memory it goes on to hold.
  if (this != &other) {
    if (key_) sodium_free(key_);
    key_ = std::exchange(other.key_, nullptr);
  }
  return *this;
}

VaultKey::~VaultKey() {
  if (key_) sodium_free(key_);  // wipes before it frees
}

}  // namespace quvo::shell::services
