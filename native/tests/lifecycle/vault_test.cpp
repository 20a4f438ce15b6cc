// The secret vault: registered without touching the disk, its salt made once on first open, its
// files sealed under the password's key and kept inside the data folder.
#include "shell/services/vault/vault.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "src/app/startup/vault_setup.hpp"
#include "tests/lifecycle/lifecycle_setup.hpp"
#include "tests/lifecycle/minisign_keys.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Every test gets its own temporary data folder and a windowless app on top of it. Commands go
// through the app's own dispatch, so a test sees what a page would see: an answer text and an
// error flag.
class VaultTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp overwrites the six X's in place, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/quvo-vault-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder_ = pattern;
    app_ = std::make_unique<tests::WindowlessApp>(std::vector<core::Plugin>{},
                                                  tests::lifecycle_setup(folder_));
    auto handle = app_->handle();
    ASSERT_TRUE(app::register_vault(handle));
  }
  void TearDown() override {
    // The app goes first, so nothing it does while shutting down can meet a missing folder or
    // write into it again.
    app_.reset();
    fs::remove_all(folder_);
  }

  // Adds the plugin prefix, so "save" is sent as "plugin:vault|save".
  tests::Answer call(const std::string& command, json args) {
    return app_->call("plugin:vault|" + command, std::move(args));
  }
  void expect_ok(const std::string& command, json args) {
    auto answer = call(command, std::move(args));
    EXPECT_FALSE(answer.is_error()) << command << ": " << answer.text;
  }

  fs::path folder_;
  std::unique_ptr<tests::WindowlessApp> app_;
};

TEST_F(VaultTest, RegisteringMakesNoFileAndTheSaltIsMadeOnFirstOpen) {
  // SetUp has already registered the vault, so an empty folder here shows that registering wrote
  // nothing.
  EXPECT_TRUE(fs::is_empty(folder_));
  expect_ok("initialize", {{"snapshotPath", "secrets.vault"}, {"password", "correct horse"}});
  ASSERT_TRUE(fs::exists(folder_ / "vault.salt"));
  EXPECT_EQ(fs::file_size(folder_ / "vault.salt"), 16u);
  // The mask keeps the permission bits, and equality with 0600 means the owner may read and write
  // while group and others get nothing.
  EXPECT_EQ(fs::status(folder_ / "vault.salt").permissions() & fs::perms::mask, fs::perms(0600));
  auto salt = tests::read_text(folder_ / "vault.salt");

  // Another vault file and password in the same folder must reuse the salt. A new one would derive
  // a different key from the same password, and files sealed earlier would stop opening.
  expect_ok("initialize", {{"snapshotPath", "other.vault"}, {"password", "x"}});
  EXPECT_EQ(tests::read_text(folder_ / "vault.salt"), salt);
}

TEST_F(VaultTest, RecordsSurviveSavingAndReopeningWithThePassword) {
  const json vault = {{"snapshotPath", "secrets.vault"}};
  // Takes the arguments by value and adds the snapshot path to that copy, so the shared object
  // stays unchanged.
  auto with = [&vault](json more) {
    more.update(vault);
    return more;
  };
  expect_ok("initialize", with({{"password", "correct horse"}}));
  expect_ok("create_client", with({{"client", "main"}}));
  expect_ok("save_store_record",
            with({{"client", "main"}, {"key", "token"}, {"value", {0, 1, 255}}}));
  expect_ok("save", vault);
  auto sealed = tests::read_text(folder_ / "secrets.vault");
  // The length is given because the first byte is zero: without it the string would be empty, and
  // an empty string is found in any text.
  EXPECT_EQ(sealed.find(std::string("\x00\x01\xff", 3)), std::string::npos);
  EXPECT_EQ(sealed.find("token"), std::string::npos);

  // Destroying ends the open session but leaves the file: the read below fails, yet the saved
  // record comes back after reopening.
  expect_ok("destroy", vault);
  EXPECT_TRUE(call("get_store_record", with({{"client", "main"}, {"key", "token"}})).is_error());

  auto wrong = call("initialize", with({{"password", "wrong horse"}}));
  EXPECT_EQ(wrong.text, "the vault cannot be opened with this password");

  expect_ok("initialize", with({{"password", "correct horse"}}));
  expect_ok("load_client", with({{"client", "main"}}));
  EXPECT_EQ(call("get_store_record", with({{"client", "main"}, {"key", "token"}})).text,
            "[0,1,255]");
  EXPECT_EQ(call("remove_store_record", with({{"client", "main"}, {"key", "token"}})).text,
            "[0,1,255]");
  // A missing record in a loaded client answers null, while a client that was never created is an
  // error.
  EXPECT_EQ(call("get_store_record", with({{"client", "main"}, {"key", "token"}})).text, "null");
  EXPECT_TRUE(call("load_client", with({{"client", "nobody"}})).is_error());
}

TEST_F(VaultTest, RefusesVaultFilesOutsideTheDataFolder) {
  // The third path starts inside the folder and then climbs out: "a", back to the folder, then its
  // parent. The last two name no file at all.
  for (const char* outside :
       {"../escape.vault", "/tmp/escape.vault", "a/../../escape.vault", "", "."}) {
    auto answer = call("initialize", {{"snapshotPath", outside}, {"password", "x"}});
    EXPECT_TRUE(answer.is_error()) << outside;
  }
  // The path is refused before the salt is made, so a refused call leaves no trace.
  EXPECT_FALSE(fs::exists(folder_ / "vault.salt"));
  // An absolute path is accepted when it leads into the folder, so what counts is where the path
  // ends up and not how it is written.
  expect_ok("initialize",
            {{"snapshotPath", (folder_ / "inside.vault").string()}, {"password", "x"}});
}

TEST_F(VaultTest, AFileThatIsNotAVaultDoesNotOpen) {
  // The file already exists, so opening has to read it instead of starting a new vault.
  tests::write_text(folder_ / "notes.vault", "QUVOVLT1 but nothing sealed here at all, just text");
  EXPECT_TRUE(call("initialize", {{"snapshotPath", "notes.vault"}, {"password", "x"}}).is_error());
}

}  // namespace
}  // namespace quvo::shell::services
