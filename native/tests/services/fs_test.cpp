// Reading files: only what was picked, only regular files, bytes as they are.
#include "shell/services/fs/fs.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "shell/services/dialog.hpp"
#include "shell/services/fs/fs_scope.hpp"
#include "tests/fakes/folder_swap.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

void write_file(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FsServiceTest : public testing::Test {
 protected:
  FsServiceTest() {
    write_file(picked_, std::string("line one\n\0\xff tail", 15));
    write_file(dir_.path() / "other.txt", "never picked");
    scope_->allow_file(picked_);
  }

  tests::Answer read(const std::string& command, const std::string& path) {
    return app_.call("plugin:fs|" + command, {{"path", path}, {"options", json::object()}});
  }

  tests::TempDir dir_;
  fs::path picked_ = dir_.path() / "picked.txt";
  std::shared_ptr<FsScope> scope_ = std::make_shared<FsScope>();
  tests::WindowlessApp app_{{make_fs_plugin(scope_)}, tests::service_setup()};
};

TEST_F(FsServiceTest, BothCommandsAnswerAPickedFilesExactBytes) {
  for (const char* command : {"read_text_file", "read_file"}) {
    auto answer = read(command, picked_.string());
    EXPECT_EQ(answer.kind, shell::core::Reply::Kind::Bytes) << command;
    EXPECT_EQ(answer.text, std::string("line one\n\0\xff tail", 15)) << command;
  }
}

TEST_F(FsServiceTest, AnotherSpellingOfAPickedFileIsThatFile) {
  fs::create_directory(dir_.path() / "sub");
  auto answer = read("read_text_file", (dir_.path() / "sub" / ".." / "picked.txt").string());
  EXPECT_EQ(answer.kind, shell::core::Reply::Kind::Bytes) << answer.text;
}

TEST_F(FsServiceTest, RefusesWhatWasNotPicked) {
  fs::create_symlink(dir_.path() / "other.txt", dir_.path() / "link-to-other");
  for (const auto& path : {dir_.path() / "other.txt", dir_.path() / "link-to-other",
                           dir_.path() / "missing.txt", fs::path("/etc/passwd")}) {
    auto answer = read("read_text_file", path.string());
    ASSERT_TRUE(answer.is_error()) << path;
    EXPECT_EQ(answer.text, "forbidden path: " + path.string());
  }
}

// The system would read a path only up to a NUL, here the picked file; the page asked for another.
TEST_F(FsServiceTest, RefusesAPathHoldingNul) {
  const std::string path = picked_.string() + std::string("\0/../other.txt", 14);
  auto answer = read("read_file", path);
  ASSERT_TRUE(answer.is_error());
  EXPECT_EQ(answer.text, "forbidden path: " + path);
}

struct Bounded {
  const char* label;
  json max_bytes;
  std::string answer;
};

void PrintTo(const Bounded& c, std::ostream* out) {
  *out << c.label;
}

class BoundedRead : public FsServiceTest, public testing::WithParamInterface<Bounded> {};

TEST_P(BoundedRead, AnswersAtMostMaxBytesFromTheStart) {
  auto answer =
      app_.call("plugin:fs|read_text_file",
                {{"path", picked_.string()}, {"options", {{"maxBytes", GetParam().max_bytes}}}});
  EXPECT_EQ(answer.kind, shell::core::Reply::Kind::Bytes) << answer.text;
  EXPECT_EQ(answer.text, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Options, BoundedRead,
    testing::Values(Bounded{"start", 4, "line"}, Bounded{"none", 0, ""},
                    Bounded{"exactly_the_file", 15, std::string("line one\n\0\xff tail", 15)},
                    Bounded{"more_than_the_file", 1u << 20,
                            std::string("line one\n\0\xff tail", 15)},
                    Bounded{"absent", nullptr, std::string("line one\n\0\xff tail", 15)}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(FsServiceTest, RefusesAMaxBytesThatIsNoByteCount) {
  for (const json& bad : {json(-1), json("10"), json(1.5)}) {
    auto answer = app_.call("plugin:fs|read_file",
                            {{"path", picked_.string()}, {"options", {{"maxBytes", bad}}}});
    ASSERT_TRUE(answer.is_error()) << bad;
    EXPECT_TRUE(
        answer.text.starts_with("invalid args `options` for command `read_file`: invalid type: "))
        << answer.text;
    EXPECT_TRUE(answer.text.ends_with("expected a whole number of bytes")) << answer.text;
  }
}

// 300 MB that take no disk are read only as far as asked.
TEST_F(FsServiceTest, HugePickedFileIsReadOnlyAsFarAsAsked) {
  const auto huge = dir_.path() / "huge.txt";
  { std::ofstream(huge, std::ios::binary) << "start"; }
  fs::resize_file(huge, 300u << 20);
  scope_->allow_file(huge);
  auto answer = app_.call("plugin:fs|read_text_file",
                          {{"path", huge.string()}, {"options", {{"maxBytes", 32004}}}});
  ASSERT_EQ(answer.kind, shell::core::Reply::Kind::Bytes) << answer.text;
  EXPECT_EQ(answer.text, "start" + std::string(32004 - 5, '\0'));
}

// Without maxBytes a read still stops at the shell's own cap, and says so; no maxBytes may ask
// past it either. 300 MB that take no disk stand for a file too big to hold several times over.
TEST_F(FsServiceTest, AReadWithoutMaxBytesStopsAtTheCapWithAClearError) {
  const auto huge = dir_.path() / "huge.txt";
  { std::ofstream(huge, std::ios::binary) << "start"; }
  fs::resize_file(huge, 300u << 20);
  scope_->allow_file(huge);
  for (const json& options : {json::object(), json{{"maxBytes", nullptr}}}) {
    auto answer =
        app_.call("plugin:fs|read_text_file", {{"path", huge.string()}, {"options", options}});
    ASSERT_TRUE(answer.is_error()) << options;
    EXPECT_EQ(answer.text,
              "the file " + huge.string() + " is larger than 16 MiB; read its start with maxBytes");
  }
  auto past = app_.call("plugin:fs|read_file",
                        {{"path", huge.string()}, {"options", {{"maxBytes", 300u << 20}}}});
  EXPECT_EQ(past.text,
            "invalid args `options` for command `read_file`: maxBytes may be at most 16777216 "
            "bytes");
  fs::resize_file(huge, 16u << 20);
  auto at_the_cap = app_.call("plugin:fs|read_file", {{"path", huge.string()}});
  ASSERT_EQ(at_the_cap.kind, shell::core::Reply::Kind::Bytes) << at_the_cap.text;
  EXPECT_EQ(at_the_cap.text.size(), 16u << 20);
}

// A local program swaps the picked file's folder with a link to a folder holding a private key
// of the same name, over and over, while the page reads: the check and the open see different
// folders now and then, and what was opened must still be the picked file.
TEST_F(FsServiceTest, AFolderSwappedForALinkWhileReadingNeverYieldsAnotherFile) {
  const auto file = dir_.path() / "notes" / "id_ed25519";
  {
    tests::FolderSwap swap(file.parent_path(), dir_.path() / "ssh", "id_ed25519", "harmless notes",
                           "-----BEGIN OPENSSH PRIVATE KEY-----\nplanted\n",
                           [&] { scope_->allow_file(file); });
    int read_whole = 0;
    int leaked = 0;
    for (int i = 0; i < 1000; ++i) {
      auto answer = read("read_file", file.string());
      if (answer.kind != shell::core::Reply::Kind::Bytes) continue;
      if (answer.text == "harmless notes") ++read_whole;
      if (answer.text.find("PRIVATE KEY") != std::string::npos) ++leaked;
    }
    EXPECT_EQ(leaked, 0);
    EXPECT_GT(read_whole, 0);
  }
}

// A FIFO would block the read and a folder has no bytes; either is refused at once.
TEST_F(FsServiceTest, RefusesPickedPathsThatAreNotRegularFiles) {
  const auto fifo = dir_.path() / "pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const auto folder = dir_.path() / "folder";
  fs::create_directory(folder);
  for (const auto& path : {fifo, folder}) {
    scope_->allow_file(path);
    auto answer = read("read_file", path.string());
    ASSERT_TRUE(answer.is_error()) << path;
    EXPECT_EQ(answer.text, "not a regular file: " + path.string());
  }
}

TEST_F(FsServiceTest, RefusesABaseFolderAndBadOptions) {
  auto based = app_.call("plugin:fs|read_text_file",
                         {{"path", "picked.txt"}, {"options", {{"baseDir", 7}}}});
  EXPECT_EQ(based.text, "forbidden path: picked.txt");
  auto odd = app_.call("plugin:fs|read_text_file", {{"path", picked_.string()}, {"options", 3}});
  EXPECT_EQ(odd.text,
            "invalid args `options` for command `read_text_file`: invalid type: integer `3`, "
            "expected a map");
}

// The whole attachment path: what the open dialog hands back is what the file service then reads.
TEST(PickedFiles, BecomeReadableThroughTheOpenDialog) {
  tests::TempDir dir;
  write_file(dir.path() / "notes.md", "# notes");
  auto scope = std::make_shared<FsScope>();
  gtk::OpenDialogRequest shown;
  auto dialog = [&](const gtk::OpenDialogRequest& request, gtk::PickedFiles done) {
    shown = request;
    done({dir.path() / "notes.md"});
  };
  tests::WindowlessApp app({make_fs_plugin(scope), make_dialog_plugin(scope, dialog)},
                           tests::service_setup());
  const json path = (dir.path() / "notes.md").string();

  EXPECT_TRUE(app.call("plugin:fs|read_text_file", {{"path", path}}).is_error());
  EXPECT_EQ(app.value("plugin:dialog|open",
                      {{"options",
                        {{"multiple", false},
                         {"filters", {{{"name", "Text"}, {"extensions", {"txt", "md"}}}}}}}}),
            path);
  ASSERT_EQ(shown.filters.size(), 1u);
  EXPECT_EQ(shown.filters[0].name, "Text");
  EXPECT_EQ(shown.filters[0].extensions, (std::vector<std::string>{"txt", "md"}));
  EXPECT_FALSE(shown.multiple);
  EXPECT_EQ(app.call("plugin:fs|read_text_file", {{"path", path}}).text, "# notes");
}

}  // namespace
}  // namespace quvo::shell::services
