// The open dialog's options, answers and what it adds to the file scope.
#include "shell/services/dialog.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "shell/services/fs/fs_scope.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;

class DialogServiceTest : public testing::Test {
 protected:
  DialogServiceTest() {
    for (const char* name : {"a.txt", "b.txt"}) std::ofstream(dir_.path() / name) << name;
  }

  tests::TempDir dir_;
  std::vector<std::filesystem::path> chosen_;
  int shown_ = 0;
  gtk::OpenDialogRequest request_;
  std::shared_ptr<FsScope> scope_ = std::make_shared<FsScope>();
  tests::WindowlessApp app_{
      {make_dialog_plugin(scope_,
                          [this](const gtk::OpenDialogRequest& request, gtk::PickedFiles done) {
                            ++shown_;
                            request_ = request;
                            done(chosen_);
                          })},
      tests::service_setup()};
};

TEST_F(DialogServiceTest, CancellingAnswersNullAndAddsNothing) {
  EXPECT_EQ(app_.value("plugin:dialog|open", {{"options", {{"multiple", false}}}}), json());
  EXPECT_EQ(app_.value("plugin:dialog|open", {{"options", {{"multiple", true}}}}), json());
  EXPECT_EQ(shown_, 2);
}

TEST_F(DialogServiceTest, SeveralChoicesAnswerAListAndAllJoinTheScope) {
  chosen_ = {dir_.path() / "a.txt", dir_.path() / "b.txt"};
  EXPECT_EQ(
      app_.value("plugin:dialog|open", {{"options", {{"multiple", true}, {"title", "Pick"}}}}),
      json::array({chosen_[0].string(), chosen_[1].string()}));
  EXPECT_TRUE(request_.multiple);
  EXPECT_EQ(request_.title, "Pick");
  EXPECT_TRUE(scope_->allows(chosen_[0]));
  EXPECT_TRUE(scope_->allows(chosen_[1]));
}

TEST_F(DialogServiceTest, WithoutOptionsShowsEveryFileForOneChoice) {
  chosen_ = {dir_.path() / "a.txt"};
  EXPECT_EQ(app_.value("plugin:dialog|open", json::object()), json(chosen_[0].string()));
  EXPECT_FALSE(request_.multiple);
  EXPECT_TRUE(request_.filters.empty());
}

struct BadOptions {
  json options;
  std::string error;
};

class DialogOptions : public testing::TestWithParam<BadOptions> {};

TEST_P(DialogOptions, AreRefusedBeforeAnyDialogShows) {
  int shown = 0;
  tests::WindowlessApp app(
      {make_dialog_plugin(std::make_shared<FsScope>(),
                          [&shown](const gtk::OpenDialogRequest&, gtk::PickedFiles) { ++shown; })},
      tests::service_setup());
  auto answer = app.call("plugin:dialog|open", {{"options", GetParam().options}});
  EXPECT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, GetParam().error);
  EXPECT_EQ(shown, 0);
}

constexpr const char* kPrefix = "invalid args `options` for command `open`: ";

INSTANTIATE_TEST_SUITE_P(
    Open, DialogOptions,
    testing::Values(
        BadOptions{"text", std::string(kPrefix) + "invalid type: string \"text\", expected a map"},
        BadOptions{{{"multiple", "yes"}},
                   std::string(kPrefix) + "invalid type: string \"yes\", expected a boolean"},
        BadOptions{{{"filters", {{{"name", "Text"}, {"extensions", "txt"}}}}},
                   std::string(kPrefix) + "invalid type: string \"txt\", expected a sequence"},
        BadOptions{{{"filters", {{{"extensions", {"txt"}}}}}},
                   std::string(kPrefix) + "invalid type: null, expected a string"},
        BadOptions{{{"directory", true}}, "choosing folders is not supported"}));

}  // namespace
}  // namespace quvo::shell::services
