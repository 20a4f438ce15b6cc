// Reading files for the page: the 8000-character cut, bad UTF-8, pipes, devices and huge files, and
// the scope: only files picked in the open dialog, whatever the spelling, links resolved.
#include "src/app/dispatch/read_text_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "shell/services/fs/fs_scope.hpp"
#include "tests/fakes/folder_swap.hpp"

namespace quvo::app {
namespace {

namespace fs = std::filesystem;

std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

class TextFiles : public testing::Test {
 protected:
  TextFiles() {
    std::string pattern = (fs::temp_directory_path() / "quvo-read-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    folder_ = pattern;
  }
  ~TextFiles() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  // A file the user picked.
  std::string file_with(const std::string& bytes) {
    auto path = unpicked_file_with(bytes);
    picked_.allow_file(path);
    return path;
  }

  std::string unpicked_file_with(const std::string& bytes, std::string name = "") {
    if (name.empty()) name = "file" + std::to_string(++count_);
    auto path = folder_ / name;
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  shell::core::Result<std::string> read(const std::string& path) {
    return read_text_file(path, picked_);
  }

  fs::path folder_;
  shell::services::FsScope picked_;
  int count_ = 0;
};

struct Content {
  const char* label;
  std::string bytes;
  std::string answer;
};

void PrintTo(const Content& c, std::ostream* out) {
  *out << c.label;
}

class ReadableText : public TextFiles, public testing::WithParamInterface<Content> {};

TEST_P(ReadableText, AnswersTheFirst8000Characters) {
  auto text = read(file_with(GetParam().bytes));
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, GetParam().answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cut, ReadableText,
    testing::Values(
        Content{"empty", "", ""}, Content{"short", "hello\nworld", "hello\nworld"},
        Content{"exactly_8000", repeated("a", 8000), repeated("a", 8000)},
        Content{"ten_thousand", repeated("a", 10000), repeated("a", 8000)},
        // Two bytes each: a cut by bytes would give 4000 characters.
        Content{"two_byte", repeated("\xC3\xA9", 10000), repeated("\xC3\xA9", 8000)},
        // Four bytes each: the answer needs all 32000 bytes that are read.
        Content{"four_byte", repeated("\xF0\x9F\x98\x80", 9000),
                repeated("\xF0\x9F\x98\x80", 8000)},
        Content{"mixed", repeated("a\xE2\x82\xAC", 5000), repeated("a\xE2\x82\xAC", 4000)},
        Content{"nul_characters", std::string(9000, '\0'), std::string(8000, '\0')},
        // Only the characters answered are read, so what follows them is never looked at.
        Content{"bad_bytes_after_the_cut", repeated("b", 8000) + "\xFF\xFE", repeated("b", 8000)}),
    [](const auto& info) { return std::string(info.param.label); });

struct Malformed {
  const char* label;
  std::string bytes;
};

void PrintTo(const Malformed& c, std::ostream* out) {
  *out << c.label;
}

class MalformedText : public TextFiles, public testing::WithParamInterface<Malformed> {};

TEST_P(MalformedText, IsAnError) {
  auto text = read(file_with(GetParam().bytes));
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "stream did not contain valid UTF-8");
}

INSTANTIATE_TEST_SUITE_P(
    Utf8, MalformedText,
    testing::Values(Malformed{"stray_byte", "abc\xFF"}, Malformed{"latin1", "caf\xE9 au lait"},
                    Malformed{"cut_off_at_the_end", "abc\xE2\x82"},
                    Malformed{"overlong_slash", "\xC0\xAF"}, Malformed{"surrogate", "\xED\xA0\x80"},
                    Malformed{"above_10ffff", "\xF4\x90\x80\x80"},
                    Malformed{"early_in_a_long_file", "x\x80" + repeated("a", 20000)}),
    [](const auto& info) { return std::string(info.param.label); });

// A picked file removed since is still the user's: its reader learns that it is gone.
TEST_F(TextFiles, PickedFileGoneSinceAnswersTheSystemText) {
  auto path = file_with("soon gone");
  fs::remove(path);
  auto text = read(path);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "No such file or directory (os error 2)");
}

// The picked file's folder and a link to a folder with a private key of the same name trade places
// while the page reads: the key never comes back, whichever folder the open went through.
TEST_F(TextFiles, AFolderSwappedForALinkWhileReadingNeverYieldsAnotherFile) {
  const auto file = folder_ / "notes" / "id_ed25519";
  tests::FolderSwap swap(file.parent_path(), folder_ / "ssh", "id_ed25519", "harmless notes",
                         "-----BEGIN OPENSSH PRIVATE KEY-----\nplanted\n",
                         [&] { picked_.allow_file(file); });
  int read_whole = 0;
  int leaked = 0;
  for (int i = 0; i < 1000; ++i) {
    auto text = read(file.string());
    if (!text) continue;
    if (*text == "harmless notes") ++read_whole;
    if (text->find("PRIVATE KEY") != std::string::npos) ++leaked;
  }
  EXPECT_EQ(leaked, 0);
  EXPECT_GT(read_whole, 0);
}

TEST_F(TextFiles, DirectoryIsRefused) {
  picked_.allow_file(folder_);
  auto text = read(folder_.string());
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "Is a directory (os error 21)");
}

// Opening a pipe for reading would wait for a writer forever; the call must answer at once.
TEST_F(TextFiles, PipeIsRefusedWithoutWaitingForAWriter) {
  auto fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  picked_.allow_file(fifo);
  auto text = read(fifo.string());
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "not a regular file");
}

TEST_F(TextFiles, EndlessDeviceIsRefused) {
  picked_.allow_file("/dev/zero");
  auto text = read("/dev/zero");
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "not a regular file");
}

// 16 GiB that take no disk: reading the whole file would exhaust memory long before answering.
TEST_F(TextFiles, HugeFileAnswersItsStartOnly) {
  auto path = folder_ / "huge";
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  const bool grown = ::ftruncate(fd, off_t{16} << 30) == 0;
  ::close(fd);
  if (!grown) GTEST_SKIP() << "this file system cannot hold a sparse file that large";
  picked_.allow_file(path);
  auto text = read(path.string());
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, std::string(8000, '\0'));
}

// What page script tried against the user's other secrets, with one file picked beside them: each
// is refused with the same text, whether it exists or not.
struct Unpicked {
  const char* label;
  std::string path;  // "DIR/" is the test's folder, "PICKED" the picked file's path
};

void PrintTo(const Unpicked& c, std::ostream* out) {
  *out << c.label;
}

class NotPicked : public TextFiles, public testing::WithParamInterface<Unpicked> {};

TEST_P(NotPicked, IsRefusedAsAPermissionError) {
  const auto picked = file_with("picked");
  const auto key = unpicked_file_with("-----BEGIN OPENSSH PRIVATE KEY-----", ".ssh/id_rsa");
  unpicked_file_with("machine example.com password hunter2", ".netrc");
  fs::create_hard_link(key, folder_ / "hard-link-to-key");
  fs::create_symlink(key, folder_ / "link-to-key");
  std::string path = GetParam().path;
  if (path.starts_with("DIR/")) path = (folder_ / path.substr(4)).string();
  if (auto at = path.find("PICKED"); at != std::string::npos) path.replace(at, 6, picked);
  auto text = read(path);
  ASSERT_FALSE(text.ok()) << *text;
  EXPECT_EQ(text.error(), "Permission denied (os error 13)");
}

INSTANTIATE_TEST_SUITE_P(
    Scope, NotPicked,
    testing::Values(Unpicked{"private_key", "DIR/.ssh/id_rsa"}, Unpicked{"netrc", "DIR/.netrc"},
                    Unpicked{"missing_file", "DIR/.aws/credentials"},
                    Unpicked{"system_file", "/etc/passwd"},
                    Unpicked{"environment", "/proc/self/environ"},
                    Unpicked{"hard_link", "DIR/hard-link-to-key"},
                    Unpicked{"symbolic_link", "DIR/link-to-key"},
                    Unpicked{"through_the_root_link", "/proc/self/root/DIR/.ssh/id_rsa"},
                    Unpicked{"dot_dot_from_the_picked_file", "PICKED/../.ssh/id_rsa"},
                    // The system would read it only up to the NUL.
                    Unpicked{"nul_after_the_picked_file", std::string("PICKED\0/../.netrc", 17)}),
    [](const auto& info) { return std::string(info.param.label); });

// Another spelling of the picked file is that file.
class PickedSpelling : public TextFiles, public testing::WithParamInterface<const char*> {};

TEST_P(PickedSpelling, ReadsThePickedFile) {
  const auto picked = file_with("the picked one");
  fs::create_symlink(picked, folder_ / "link-to-picked");
  fs::create_directory(folder_ / "sub");
  std::string path = GetParam();
  if (path.starts_with("DIR/")) path = (folder_ / path.substr(4)).string();
  if (auto at = path.find("PICKED"); at != std::string::npos) path.replace(at, 6, picked);
  auto text = read(path);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, "the picked one");
}

INSTANTIATE_TEST_SUITE_P(Scope, PickedSpelling,
                         testing::Values("PICKED", "DIR/link-to-picked", "DIR/sub/../file1",
                                         "/proc/self/root/PICKED"));

}  // namespace
}  // namespace quvo::app
