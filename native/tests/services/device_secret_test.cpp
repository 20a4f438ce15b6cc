// The device secret: made once and kept in the keyring, a secret handed over from an earlier place
// kept apart in the earlier slot, both kept in files only the user reads while no keyring answers,
// moved into the keyring once one does, forgotten slot by slot; no secret in an error text.
#include "shell/services/device_secret/device_secret.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "tests/fakes/temp_dir.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

// A keyring of one process: answers or not as the test says, and records what it keeps.
class FakeKeyring final : public gtk::Keyring {
 public:
  // While this is false, the three methods fail before they touch items, so a test can switch the
  // keyring off and on again with its content kept.
  bool is_answering = true;
  std::map<gtk::SecretAttributes, std::pair<std::string, std::string>> items;  // label, secret

  // Three outcomes are kept apart: an error when the keyring does not answer, an empty optional
  // when it answers but holds nothing, and the secret itself. Taking the first for the second
  // would treat an unreachable secret as one that was never made.
  core::Result<std::optional<std::string>> find(const gtk::SecretAttributes& attributes) override {
    if (!is_answering) return core::fail("the keyring did not answer in time");
    auto it = items.find(attributes);
    if (it == items.end()) return std::optional<std::string>();
    return std::optional<std::string>(it->second.second);
  }
  core::Result<void> keep(const gtk::SecretAttributes& attributes, const std::string& label,
                          const std::string& secret) override {
    if (!is_answering) return core::fail("the keyring did not answer in time");
    items[attributes] = {label, secret};
    return {};
  }
  core::Result<void> remove(const gtk::SecretAttributes& attributes) override {
    if (!is_answering) return core::fail("the keyring did not answer in time");
    // Erasing an absent item does nothing, so removing from an empty slot succeeds.
    items.erase(attributes);
    return {};
  }
};

// All three slots use these same attributes, so in one shared fake they would overwrite each
// other.
const gtk::SecretAttributes kAttributes{{"application", "app.test"}, {"device", "machine-1"}};
constexpr const char* kEarlier = "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eA=";
constexpr const char* kLabel = "Quvo local history key";
constexpr const char* kEarlierLabel = "Quvo earlier local history key";

// Members are built in the order of their declaration: the paths need config, and app needs the
// paths and the keyrings, so it stands last. It is also destroyed first, while the folder still
// exists. The three slots given to the plugin are the current secret, the earlier one and the
// replaced place that is only emptied.
class DeviceSecretTest : public testing::Test {
 protected:
  tests::TempDir config;
  std::filesystem::path file = config.path() / "app.test" / "local-history-key";
  std::filesystem::path earlier_file = config.path() / "app.test" / "device-secret-earlier";
  std::filesystem::path replaced_file = config.path() / "app.test" / "device-secret";
  // One keyring per schema, as the Secret Service tells items of two schemas apart.
  std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
  std::shared_ptr<FakeKeyring> earlier_keyring = std::make_shared<FakeKeyring>();
  std::shared_ptr<FakeKeyring> replaced_keyring = std::make_shared<FakeKeyring>();
  tests::WindowlessApp app{
      {make_device_secret_plugin({{keyring, kAttributes, kLabel, file},
                                  {earlier_keyring, kAttributes, kEarlierLabel, earlier_file},
                                  {replaced_keyring, kAttributes, kLabel, replaced_file}})},
      tests::service_setup()};

  json get(json args = json::object()) { return app.value("plugin:device-secret|get", args); }
  // The three fakes play one service, so they answer or fall silent together.
  void set_answering(bool is_answering) {
    keyring->is_answering = is_answering;
    earlier_keyring->is_answering = is_answering;
    replaced_keyring->is_answering = is_answering;
  }
  // Reads the first line without its line break; a missing file gives an empty text.
  static std::string text_of(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::string text;
    std::getline(in, text);
    return text;
  }
  static void expect_owner_only(const std::filesystem::path& path) {
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // st_mode also carries the file type, so the mask leaves only the permission bits.
    EXPECT_EQ(status.st_mode & 0777, 0600u) << path;
    ASSERT_EQ(::stat(path.parent_path().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
  }
};

TEST_F(DeviceSecretTest, MakesOneRandomSecretOnFirstAskAndKeepsItInTheKeyring) {
  json first = get();
  ASSERT_TRUE(first["secret"].is_string());
  EXPECT_EQ(first["secret"].get<std::string>().size(), 44u);  // base64 of 32 bytes
  EXPECT_EQ(first["inKeyring"], true);
  EXPECT_FALSE(first.contains("earlier"));
  // The whole answer is compared, so a secret drawn anew on the second ask would show.
  EXPECT_EQ(get(), first);
  ASSERT_EQ(keyring->items.count(kAttributes), 1u);
  EXPECT_EQ(keyring->items[kAttributes],
            std::make_pair(std::string(kLabel), first["secret"].get<std::string>()));
  EXPECT_TRUE(earlier_keyring->items.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DeviceSecretTest, KeepsAHandedOverSecretInTheEarlierSlotAndDrawsAFreshOne) {
  json answer = get({{"earlier", kEarlier}});
  const std::string secret = answer["secret"];
  // Both texts have 44 characters, so the size alone would not show that a fresh secret was drawn.
  EXPECT_NE(secret, kEarlier);
  EXPECT_EQ(secret.size(), 44u);
  EXPECT_EQ(answer["earlier"], kEarlier);
  EXPECT_EQ(keyring->items[kAttributes].second, secret);
  EXPECT_EQ(earlier_keyring->items[kAttributes],
            std::make_pair(std::string(kEarlierLabel), std::string(kEarlier)));
  // The earlier slot is answered until forgotten, and a second hand-over does not replace it.
  EXPECT_EQ(get(), answer);
  // "AAAA" is valid base64, so it is passed over because the slot is full and not refused for its
  // form.
  EXPECT_EQ(get({{"earlier", "AAAA"}}), answer);
}

// The version before kept a handed-over secret as its current one, in the keyring or in its file:
// it becomes the earlier secret, leaves its old place, and the device draws one of its own.
TEST_F(DeviceSecretTest, MovesTheSecretTheVersionBeforeKeptAsItsOwnToTheEarlierSlot) {
  for (const bool was_in_keyring : {true, false}) {
    SCOPED_TRACE(was_in_keyring ? "in the keyring" : "in its file");
    // The second round starts like a new device, so what the first one kept is cleared. The
    // replaced slot needs no clearing, as the move must have emptied it.
    keyring->items.clear();
    earlier_keyring->items.clear();
    if (was_in_keyring) {
      replaced_keyring->items[kAttributes] = {kLabel, kEarlier};
    } else {
      std::filesystem::create_directories(replaced_file.parent_path());
      std::ofstream(replaced_file) << kEarlier << "\n";
    }
    json answer = get();
    // The file form ends with a line break, which must not become part of the secret.
    EXPECT_EQ(answer["earlier"], kEarlier);
    EXPECT_NE(answer["secret"], kEarlier);
    EXPECT_EQ(keyring->items[kAttributes].second, answer["secret"].get<std::string>());
    EXPECT_EQ(earlier_keyring->items[kAttributes].second, kEarlier);
    EXPECT_TRUE(replaced_keyring->items.empty());
    EXPECT_FALSE(std::filesystem::exists(replaced_file));
    EXPECT_EQ(get(), answer);
  }
}

// An earlier slot that holds another secret already cannot take it: it stays where it was.
TEST_F(DeviceSecretTest, LeavesTheReplacedSecretWhereItWasWhenTheEarlierSlotHoldsAnother) {
  earlier_keyring->items[kAttributes] = {kEarlierLabel, "AAAA"};
  replaced_keyring->items[kAttributes] = {kLabel, kEarlier};
  EXPECT_EQ(get()["earlier"], "AAAA");
  EXPECT_EQ(replaced_keyring->items[kAttributes].second, kEarlier);
  EXPECT_FALSE(app.call("plugin:device-secret|forget").is_error());
  // Forgetting reaches the replaced slot as well. A secret left there would be moved by the next
  // get into the earlier slot, which is now empty, and so come back.
  EXPECT_TRUE(replaced_keyring->items.empty());
}

TEST_F(DeviceSecretTest, KeepsBothSecretsInFilesOnlyTheUserReadsWhileNoKeyringAnswers) {
  set_answering(false);
  json answer = get({{"earlier", kEarlier}});
  EXPECT_EQ(answer["inKeyring"], false);
  EXPECT_EQ(answer["earlier"], kEarlier);
  EXPECT_EQ(text_of(file), answer["secret"].get<std::string>());
  EXPECT_EQ(text_of(earlier_file), kEarlier);
  expect_owner_only(file);
  expect_owner_only(earlier_file);
  // Nothing but the files can supply this second answer, so it shows that they are read back.
  EXPECT_EQ(get(), answer);

  // A keyring that answers later takes the files' secrets over, and the files go.
  set_answering(true);
  // Only the place changes: both secrets must stay the same, or what was protected with them would
  // be lost.
  answer["inKeyring"] = true;
  EXPECT_EQ(get(), answer);
  EXPECT_EQ(keyring->items[kAttributes].second, answer["secret"].get<std::string>());
  EXPECT_EQ(earlier_keyring->items[kAttributes].second, kEarlier);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(earlier_file));
}

TEST_F(DeviceSecretTest, ForgetsTheEarlierSecretInTheKeyringAndTheFileAndKeepsTheCurrentOne) {
  set_answering(false);
  get({{"earlier", kEarlier}});
  set_answering(true);
  // The file still holds the secret from the silent keyring, and now the keyring holds another, so
  // both places are filled when the slot is forgotten.
  earlier_keyring->items[kAttributes] = {kEarlierLabel, "other"};
  const std::string secret = get()["secret"];
  EXPECT_FALSE(app.call("plugin:device-secret|forget_earlier").is_error());
  EXPECT_TRUE(earlier_keyring->items.empty());
  EXPECT_FALSE(std::filesystem::exists(earlier_file));
  // Comparing the whole object also shows that no "earlier" entry is left.
  EXPECT_EQ(get(), (json{{"secret", secret}, {"inKeyring", true}}));
}

TEST_F(DeviceSecretTest, ForgetsBothSecretsInTheKeyringAndTheFiles) {
  set_answering(false);
  std::string in_file = get({{"earlier", kEarlier}})["secret"];
  set_answering(true);
  // No get comes between switching the keyring on and forgetting, so the files have not been moved
  // yet and forget meets a secret in each place.
  keyring->items[kAttributes] = {kLabel, "other"};
  earlier_keyring->items[kAttributes] = {kEarlierLabel, "other"};
  EXPECT_FALSE(app.call("plugin:device-secret|forget").is_error());
  EXPECT_TRUE(keyring->items.empty());
  EXPECT_TRUE(earlier_keyring->items.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(earlier_file));
  json fresh = get();
  // A file that survived would be read again here and give back the old secret.
  EXPECT_NE(fresh["secret"], in_file);
  EXPECT_FALSE(fresh.contains("earlier"));
}

TEST_F(DeviceSecretTest, ForgetsWithoutAKeyringWhenOnlyTheSecretHadAFile) {
  set_answering(false);
  get();
  // The keyring is still silent, but a file was there to delete, and that is enough for success.
  EXPECT_FALSE(app.call("plugin:device-secret|forget").is_error());
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DeviceSecretTest, ForgetFailsWhenNoKeyringAnswersAndThereWasNoFile) {
  for (const char* command :
       {"plugin:device-secret|forget", "plugin:device-secret|forget_earlier"}) {
    set_answering(false);
    // With no file and no answer nothing was removed, and the keyring may still hold a secret, so
    // success would be a false promise.
    EXPECT_TRUE(app.call(command).is_error()) << command;
  }
}

TEST_F(DeviceSecretTest, RefusesAnEarlierSecretThatIsNoBase64TextAndKeepsNothing) {
  // A line break is no base64 character. The refusal has to come before a fresh secret is drawn,
  // as the empty keyrings below show.
  auto answer = app.call("plugin:device-secret|get", {{"earlier", "a\nb"}});
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text.find("a\nb"), std::string::npos);
  EXPECT_TRUE(keyring->items.empty());
  EXPECT_TRUE(earlier_keyring->items.empty());
}

TEST_F(DeviceSecretTest, NamesNoSecretWhenTheFileCannotBeMade) {
  set_answering(false);
  std::filesystem::create_directories(file.parent_path().parent_path());
  // A regular file in the folder's place makes creating the folder fail for every user, even one
  // whom permissions would not stop. The silent keyring leaves the file as the only place to keep
  // the secret.
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  auto answer = app.call("plugin:device-secret|get", {{"earlier", kEarlier}});
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text.find(kEarlier), std::string::npos) << answer.text;
}

}  // namespace
}  // namespace quvo::shell::services
