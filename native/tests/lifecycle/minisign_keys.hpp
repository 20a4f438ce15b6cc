// A key pair made by Debian's minisign, and signatures of test files made with it, in the forms
// the configuration and the update feed carry them (Base64 of the key and signature files).
#pragma once

#include <gtest/gtest.h>
#include <sodium.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/runtime/process.hpp"

namespace quvo::tests {

inline std::string read_text(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_text(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string base64(const std::string& bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()),
                    bytes.size(), sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

class MinisignKeys {
 public:
  explicit MinisignKeys(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
    auto made =
        minisign({"-G", "-W", "-f", "-p", public_file().string(), "-s", secret_file().string()});
    made_ = made.empty();
    EXPECT_TRUE(made_) << made;
  }

  bool is_made() const { return made_; }
  std::string public_key_file() const { return read_text(public_file()); }
  // As the configuration's "pubkey" carries it.
  std::string pubkey() const { return base64(public_key_file()); }

  // The text of the .minisig file of `bytes`.
  std::string signature_file(const std::string& bytes, bool legacy = false,
                             const std::string& trusted = "quvo test release") const {
    auto message = folder_ / "message";
    write_text(message, bytes);
    std::vector<std::string> args = {"-S", "-s",   secret_file().string(), "-m", message.string(),
                                     "-t", trusted};
    if (legacy) args.push_back("-l");
    auto signed_ = minisign(args);
    EXPECT_TRUE(signed_.empty()) << signed_;
    return read_text(folder_ / "message.minisig");
  }
  // As the feed's "signature" carries it.
  std::string signature(const std::string& bytes, bool legacy = false) const {
    return base64(signature_file(bytes, legacy));
  }

 private:
  std::filesystem::path public_file() const { return folder_ / "key.pub"; }
  std::filesystem::path secret_file() const { return folder_ / "key.sec"; }

  // The error text, or empty on success.
  static std::string minisign(std::vector<std::string> args) {
    args.insert(args.begin(), "minisign");
    auto ran = shell::runtime::run(args, {}, std::chrono::seconds(30));
    if (!ran) return ran.error();
    if (!ran->status.is_success()) return "minisign failed: " + ran->stderr_text;
    return {};
  }

  std::filesystem::path folder_;
  bool made_ = false;
};

}  // namespace quvo::tests
