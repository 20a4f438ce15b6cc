// The generated configuration against its data file and the forms its values must have.
#include "src/app/startup/app_manifest.hpp"

#include <gtest/gtest.h>
#include <sodium.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace quvo::manifest {
namespace {

namespace core = shell::core;
using nlohmann::json;

// Reads the source tree's data file anew on each call. A missing or malformed file makes the
// parser throw, which fails the calling test.
json app_data() {
  std::ifstream in(std::string(QUVO_SOURCE_ROOT) + "/manifest/app.json");
  return json::parse(in);
}

// Base64 turns four characters into at most three bytes, so a buffer as long as the text is large
// enough. With no ignore set and no end pointer, libsodium rejects stray characters, line breaks
// included, and text left over after the data.
std::string base64_decode(const std::string& text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(),
                        text.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0) {
    // ASSERT macros need a function returning void, so this records the failure and returns an
    // empty string, which the callers' size checks then catch.
    ADD_FAILURE() << "not standard base64: " << text;
    return {};
  }
  bytes.resize(length);
  return bytes;
}

TEST(AppConfig, ServiceSettingsAreTheDataFileOnes) {
  const core::AppConfig config = app_config();
  const json plugins = app_data()["plugins"];
  // Equal counts, together with every data file key being found below, mean the configuration has
  // no extra services either.
  ASSERT_EQ(config.plugins.size(), plugins.size());
  for (const auto& [service, settings] : plugins.items()) {
    ASSERT_TRUE(config.plugins.contains(service)) << service;
    EXPECT_EQ(config.plugins.at(service), settings) << service;
  }
  // Pinned as a literal because the comparison above would still pass if the data file and the
  // configuration changed together.
  EXPECT_EQ(config.plugins.at("deep-link")["desktop"]["schemes"], json::array({"quvo"}));
}

TEST(AppConfig, IdentityAndPackageDetails) {
  const core::AppConfig config = app_config();
  EXPECT_EQ(config.identity.product_name, "Quvo");
  EXPECT_EQ(config.identity.version, "1.3.0");
  // The prefix on the next line takes 9 of the 14 characters, so exactly five follow it.
  EXPECT_EQ(config.identity.identifier.size(), 14u);
  EXPECT_EQ(config.identity.identifier.find("com.quvo."), 0u);

  const core::PackageDetails package = package_details();
  EXPECT_EQ(package.name, "Quvo");
  EXPECT_EQ(package.version, (core::SemVer{1, 3, 0, "", ""}));
  EXPECT_EQ(package.package_name, "app");
}

TEST(AppConfig, TheOneWindowOpensMaximizedUndecoratedAndBoundedBelow) {
  const auto windows = app_config().windows;
  ASSERT_EQ(windows.size(), 1u);
  const core::WindowConfig& main = windows[0];
  EXPECT_EQ(main.label, "main");
  EXPECT_EQ(main.url, "index.html");
  EXPECT_EQ(main.title, "Quvo");
  EXPECT_EQ(main.width, 1280);
  EXPECT_EQ(main.height, 900);
  EXPECT_EQ(main.min_width, 480);
  EXPECT_EQ(main.min_height, 600);
  // Unset means no upper limit, which is different from a limit of zero.
  EXPECT_FALSE(main.max_width.has_value());
  EXPECT_TRUE(main.create && main.center && main.maximized && main.hidden_title);
  EXPECT_FALSE(main.decorations);
  EXPECT_EQ(main.title_bar_style, core::TitleBarStyle::Overlay);
  EXPECT_EQ(main.background_color, (core::Rgba{0, 0, 0, 255}));
  EXPECT_FALSE(main.devtools.has_value());
  EXPECT_FALSE(main.theme.has_value());
}

TEST(AppConfig, UpdateFeedIsOneHttpsAddressOfTheReleaseDocument) {
  const json endpoints = app_config().plugins.at("updater")["endpoints"];
  ASSERT_EQ(endpoints.size(), 1u);
  const std::string url = endpoints[0];
  // The length and both ends together notice most edits to the address without repeating it here.
  EXPECT_EQ(url.size(), 78u);
  EXPECT_TRUE(url.starts_with("https://")) << url;
  EXPECT_TRUE(url.ends_with("/latest.json")) << url;
}

TEST(AppConfig, UpdateKeyIsAMinisignPublicKeyText) {
  const std::string pubkey = app_config().plugins.at("updater")["pubkey"];
  EXPECT_EQ(pubkey.size(), 152u);
  std::istringstream text(base64_decode(pubkey));
  std::string comment, key_line, rest;
  std::getline(text, comment);
  std::getline(text, key_line);
  // A missing third line and an empty one both pass; only further content fails.
  EXPECT_FALSE(std::getline(text, rest) && !rest.empty());

  const std::string prefix = "untrusted comment: minisign public key ";
  ASSERT_TRUE(comment.starts_with(prefix)) << comment;
  const std::string key_id = comment.substr(prefix.size());
  ASSERT_EQ(key_id.size(), 16u);

  // "Ed", the key id (little-endian) and the 32-byte Ed25519 key.
  const std::string key = base64_decode(key_line);
  // 2 + 8 + 32 bytes. This must hold before the loop below reads up to index 9.
  ASSERT_EQ(key.size(), 42u);
  EXPECT_EQ(key.substr(0, 2), "Ed");
  std::string id_hex;
  // Walks the id backwards because the comment line prints it with the highest byte first: stored
  // bytes 01 02 up to 08 read as "0807060504030201".
  for (int i = 9; i >= 2; --i) {
    char byte[3];
    // Where char is signed, a byte such as 0x80 would without the cast widen to FFFFFF80 and be
    // cut to "FF". The buffer holds two digits and the closing zero.
    std::snprintf(byte, sizeof byte, "%02X", static_cast<unsigned char>(key[i]));
    id_hex += byte;
  }
  EXPECT_EQ(id_hex, key_id);
}

TEST(AppConfig, DefaultWindowIconIs32By32Rgba) {
  const core::WindowIcon icon = default_window_icon();
  EXPECT_EQ(icon.width, 32u);
  EXPECT_EQ(icon.height, 32u);
  // 32 x 32 pixels at four bytes each.
  EXPECT_EQ(icon.rgba.size(), 4096u);
}

TEST(AppConfig, PackagingIconsInOrder) {
  // Comparing whole vectors checks the order as well as the names.
  EXPECT_EQ(
      app_config().bundle.icons,
      (std::vector<std::string>{"icons/32x32.png", "icons/128x128.png", "icons/128x128@2x.png",
                                "icons/icon.icns", "icons/icon.ico"}));
  EXPECT_EQ(app_config().build.frontend_dist, "../dist");
  EXPECT_FALSE(app_config().security.content_security_policy.has_value());
}

}  // namespace
}  // namespace quvo::manifest
