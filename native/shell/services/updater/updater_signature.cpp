// Key id, file signature (legacy or BLAKE2b prehashed) and the global signature over the comment.
#include "shell/services/updater/updater_signature.hpp"

#include <sodium.h>

#include <cctype>
#include <cstdio>
#include <vector>

namespace quvo::shell::services {
namespace {

// Decodes minisign key and signature files and checks them with libsodium in two stages.
// parse_minisign_signature needs just the signature file and the key: it settles form, key id and
// comment, and hands on the 64 signature bytes with the form they use. verify_minisign then holds
// those bytes against the file itself, so a caller can refuse a bad signature before it has the
// file. Both stages share decode_base64 and the line splitter, and keep no state between calls.
constexpr std::string_view kUntrusted = "untrusted comment:";
// The trailing space belongs to the prefix: the comment that the global signature covers starts
// right after it.
constexpr std::string_view kTrusted = "trusted comment: ";
constexpr size_t kSignatureBytes = crypto_sign_BYTES;  // 64

// sodium_init returns 1 when it has already run, so just a negative result is a failure and
// repeated calls do no harm.
core::Result<void> ready() {
  if (sodium_init() < 0) return core::fail("the cryptography library cannot start");
  return {};
}

// The lines are views into `text`, which must outlive them. A final newline adds no empty line:
// "a\nb\n" gives two lines, and empty text gives none. A carriage return is dropped, so a file
// with Windows line ends yields the same comment bytes to verify.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// minisign shows a key id as the hexadecimal of its little-endian number.
std::string key_id_text(const std::array<std::uint8_t, 8>& id) {
  std::string text;
  char digits[3];
  // Counts down from the last byte because the stored number is little-endian: bytes 01 02 03 04
  // 05 06 07 08 print as 0807060504030201.
  for (size_t i = id.size(); i-- > 0;) {
    std::snprintf(digits, sizeof digits, "%02X", id[i]);
    text += digits;
  }
  return text;
}

}  // namespace

core::Result<std::string> decode_base64(std::string_view text) {
  if (auto started = ready(); !started) return started.failure();
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
    text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
    text.remove_suffix(1);
  // Room for the decoded bytes, rounded up: a 56-character key line gets 56 / 4 * 3 + 3 = 45 bytes
  // and fills 42. The resize below cuts the rest.
  std::string out(text.size() / 4 * 3 + 3, '\0');
  size_t length = 0;
  const char* end = nullptr;
  // Line breaks inside the text are skipped. Given an end pointer, libsodium reports success even
  // when it stops at a foreign character, so the end must also be compared with the end of the
  // text.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(out.data()), out.size(), text.data(),
                        text.size(), "\r\n", &length, &end, sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size())
    return core::fail("not Base64 text");
  out.resize(length);
  return out;
}

// Takes the first line that is neither empty nor an untrusted comment, which is why a bare Base64
// line works too. Without such a line the decoded text is empty and fails the size check. The 42
// bytes are the "Ed" mark, 8 of key id and 32 of public key.
core::Result<MinisignKey> parse_minisign_key(std::string_view key_file) {
  std::string_view encoded;
  for (auto line : lines_of(key_file)) {
    if (line.empty() || line.starts_with(kUntrusted)) continue;
    encoded = line;
    break;
  }
  auto bytes = decode_base64(encoded);
  if (!bytes || bytes->size() != 2 + 8 + 32 || bytes->substr(0, 2) != "Ed")
    return core::fail("the update key is not a minisign public key");
  MinisignKey key;
  std::copy(bytes->begin() + 2, bytes->begin() + 10, key.key_id.begin());
  std::copy(bytes->begin() + 10, bytes->end(), key.public_key.begin());
  return key;
}

core::Result<MinisignSignature> parse_minisign_signature(std::string_view signature_file,
                                                         const MinisignKey& key) {
  if (auto started = ready(); !started) return started.failure();
  auto lines = lines_of(signature_file);
  // The four lines are the untrusted comment, the signature, the trusted comment and the global
  // signature. Further lines are ignored.
  if (lines.size() < 4 || !lines[0].starts_with(kUntrusted) || !lines[2].starts_with(kTrusted))
    return core::fail("the update's signature is not a minisign signature");
  auto signature = decode_base64(lines[1]);
  auto global = decode_base64(lines[3]);
  if (!signature || signature->size() != 2 + 8 + kSignatureBytes || !global ||
      global->size() != kSignatureBytes)
    return core::fail("the update's signature is not a minisign signature");

  std::string_view algorithm = std::string_view(*signature).substr(0, 2);
  if (algorithm != "Ed" && algorithm != "ED")
    return core::fail("the update's signature uses an unknown algorithm");
  std::array<std::uint8_t, 8> key_id{};
  std::copy(signature->begin() + 2, signature->begin() + 10, key_id.begin());
  // Compared before the cryptographic check, so that a release signed with another key is reported
  // with both ids and not as a mere mismatch.
  if (key_id != key.key_id)
    return core::fail("the update was signed with key " + key_id_text(key_id) + ", not with " +
                      key_id_text(key.key_id));
  MinisignSignature parsed;
  parsed.is_prehashed = algorithm == "ED";
  std::copy(signature->begin() + 10, signature->end(), parsed.signature.begin());

  std::string_view comment = lines[2].substr(kTrusted.size());
  // The global signature covers the 64 raw signature bytes followed by the comment without its
  // prefix: a 20-byte comment makes an 84-byte message. The mark and key id in front are left out,
  // hence the offset of 10.
  std::string bound(signature->data() + 10, kSignatureBytes);
  bound.append(comment);
  if (crypto_sign_verify_detached(reinterpret_cast<const unsigned char*>(global->data()),
                                  reinterpret_cast<const unsigned char*>(bound.data()),
                                  bound.size(), key.public_key.data()) != 0)
    return core::fail("the update signature's trusted comment does not match its global signature");
  return parsed;
}

core::Result<void> verify_minisign(std::string_view message, const MinisignSignature& signature,
                                   const MinisignKey& key) {
  if (auto started = ready(); !started) return started;
  const unsigned char* sig = signature.signature.data();
  int checked = -1;
  if (signature.is_prehashed) {
    // The full 64-byte hash length is part of the prehashed form; a shorter hash would match no
    // such signature.
    unsigned char hash[crypto_generichash_BYTES_MAX];  // BLAKE2b-512
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(message.data()),
                       message.size(), nullptr, 0);
    checked = crypto_sign_verify_detached(sig, hash, sizeof hash, key.public_key.data());
  } else {
    checked =
        crypto_sign_verify_detached(sig, reinterpret_cast<const unsigned char*>(message.data()),
                                    message.size(), key.public_key.data());
  }
  if (checked != 0) return core::fail("the update's signature does not match the downloaded file");
  return {};
}

// Parsing comes first, so a wrong key or an altered comment fails before the whole message is
// hashed.
core::Result<void> verify_minisign(std::string_view message, std::string_view signature_file,
                                   const MinisignKey& key) {
  auto signature = parse_minisign_signature(signature_file, key);
  if (!signature) return signature.failure();
  return verify_minisign(message, *signature, key);
}

}  // namespace quvo::shell::services
