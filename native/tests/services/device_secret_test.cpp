// The device secret: made once and kept in the keyring, handed over from an earlier place, kept in
// a file only the user reads while no keyring answers, moved into the keyring once one does,
// forgotten from both; the secret never in an error text.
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
  bool is_answering = true;
  std::map<gtk::SecretAttributes, std::pair<std::string, std::string>> items;  // label, secret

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
    items.erase(attributes);
    return {};
  }
};

const gtk::SecretAttributes kAttributes{{"application", "app.test"}, {"device", "machine-1"}};
constexpr const char* kEarlier = "//79/Pv6+fj39vX08/Lx8O/u7ezr6uno5+bl5OPi4eA=";

class DeviceSecretTest : public testing::Test {
 protected:
  tests::TempDir config;
  std::filesystem::path file = config.path() / "app.test" / "device-secret";
  std::shared_ptr<FakeKeyring> keyring = std::make_shared<FakeKeyring>();
  tests::WindowlessApp app{
      {make_device_secret_plugin({kAttributes, "Quvo local history key", file}, keyring)},
      tests::service_setup()};

  json get(json args = json::object()) { return app.value("plugin:device-secret|get", args); }
  std::string file_text() {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    return text;
  }
};

TEST_F(DeviceSecretTest, MakesOneRandomSecretOnFirstAskAndKeepsItInTheKeyring) {
  json first = get();
  ASSERT_TRUE(first["secret"].is_string());
  EXPECT_EQ(first["secret"].get<std::string>().size(), 44u);  // base64 of 32 bytes
  EXPECT_EQ(first["inKeyring"], true);
  EXPECT_EQ(get(), first);
  ASSERT_EQ(keyring->items.count(kAttributes), 1u);
  EXPECT_EQ(keyring->items[kAttributes], std::make_pair(std::string("Quvo local history key"),
                                                        first["secret"].get<std::string>()));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DeviceSecretTest, KeepsTheEarlierSecretOnlyWhenNoneIsKeptYet) {
  EXPECT_EQ(get({{"earlier", kEarlier}}), (json{{"secret", kEarlier}, {"inKeyring", true}}));
  EXPECT_EQ(get({{"earlier", "AAAA"}})["secret"], kEarlier);
}

TEST_F(DeviceSecretTest, KeepsTheSecretInAFileOnlyTheUserReadsWhileNoKeyringAnswers) {
  keyring->is_answering = false;
  json answer = get({{"earlier", kEarlier}});
  EXPECT_EQ(answer, (json{{"secret", kEarlier}, {"inKeyring", false}}));
  EXPECT_EQ(file_text(), kEarlier);
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(file.parent_path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
  EXPECT_EQ(get(), answer);

  // A keyring that answers later takes the file's secret over, and the file goes.
  keyring->is_answering = true;
  EXPECT_EQ(get(), (json{{"secret", kEarlier}, {"inKeyring", true}}));
  EXPECT_EQ(keyring->items[kAttributes].second, kEarlier);
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(DeviceSecretTest, ForgetsTheSecretInTheKeyringAndTheFile) {
  keyring->is_answering = false;
  std::string in_file = get()["secret"];
  keyring->is_answering = true;
  keyring->items[kAttributes] = {"Quvo local history key", "other"};
  EXPECT_FALSE(app.call("plugin:device-secret|forget").is_error());
  EXPECT_TRUE(keyring->items.empty());
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_NE(get()["secret"], in_file);
}

TEST_F(DeviceSecretTest, ForgetFailsWhenNoKeyringAnswersAndThereWasNoFile) {
  keyring->is_answering = false;
  EXPECT_TRUE(app.call("plugin:device-secret|forget").is_error());
}

TEST_F(DeviceSecretTest, RefusesAnEarlierSecretThatIsNoBase64TextAndKeepsNothing) {
  auto answer = app.call("plugin:device-secret|get", {{"earlier", "a\nb"}});
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text.find("a\nb"), std::string::npos);
  EXPECT_TRUE(keyring->items.empty());
}

TEST_F(DeviceSecretTest, NamesNoSecretWhenTheFileCannotBeMade) {
  keyring->is_answering = false;
  std::filesystem::create_directories(file.parent_path().parent_path());
  std::ofstream(file.parent_path()) << "a file where the folder should be";
  auto answer = app.call("plugin:device-secret|get", {{"earlier", kEarlier}});
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text.find(kEarlier), std::string::npos) << answer.text;
}

}  // namespace
}  // namespace quvo::shell::services
