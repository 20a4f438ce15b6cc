// Reading files for the page: the 8000-character cut, bad UTF-8, pipes, devices and huge files, and
// the scope: the user's home folder, links resolved, never the system's own folders.
#include "src/lib/read_text_file.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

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

  std::string file_with(const std::string& bytes) {
    auto path = folder_ / ("file" + std::to_string(++count_));
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  fs::path folder_;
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
  auto text = read_text_file(file_with(GetParam().bytes), folder_);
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
  auto text = read_text_file(file_with(GetParam().bytes), folder_);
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

TEST_F(TextFiles, MissingFileAnswersTheSystemText) {
  auto text = read_text_file((folder_ / "missing.txt").string(), folder_);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "No such file or directory (os error 2)");
}

TEST_F(TextFiles, DirectoryIsRefused) {
  auto text = read_text_file(folder_.string(), folder_);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "Is a directory (os error 21)");
}

// Opening a pipe for reading would wait for a writer forever; the call must answer at once.
TEST_F(TextFiles, PipeIsRefusedWithoutWaitingForAWriter) {
  auto fifo = folder_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto text = read_text_file(fifo.string(), folder_);
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "not a regular file");
}

TEST_F(TextFiles, EndlessDeviceIsRefused) {
  auto text = read_text_file("/dev/zero", folder_);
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
  auto text = read_text_file(path.string(), folder_);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, std::string(8000, '\0'));
}

// Whatever the spelling, the file is judged where its links lead. The home folder itself may be a
// link (a moved /home), which is resolved the same way.
struct Outside {
  const char* label;
  std::string path;  // "HOME/" is the test's home folder
};

void PrintTo(const Outside& c, std::ostream* out) {
  *out << c.label;
}

class OutOfScope : public TextFiles, public testing::WithParamInterface<Outside> {};

TEST_P(OutOfScope, IsRefusedAsAPermissionError) {
  fs::create_symlink("/etc/passwd", folder_ / "passwd");
  fs::create_symlink("/proc/self/environ", folder_ / "environ");
  fs::create_symlink("/proc/self", folder_ / "self");
  std::string path = GetParam().path;
  if (path.starts_with("HOME/")) path = (folder_ / path.substr(5)).string();
  auto text = read_text_file(path, folder_);
  ASSERT_FALSE(text.ok()) << *text;
  EXPECT_EQ(text.error(), "Permission denied (os error 13)");
}

INSTANTIATE_TEST_SUITE_P(Scope, OutOfScope,
                         testing::Values(Outside{"outside_home", "/etc/passwd"},
                                         Outside{"environment", "/proc/self/environ"},
                                         Outside{"kernel_setting", "/proc/sys/kernel/hostname"},
                                         Outside{"device_attribute", "/sys/kernel/address_bits"},
                                         Outside{"dot_dot_out_of_home", "HOME/../../etc/passwd"},
                                         Outside{"link_out_of_home", "HOME/passwd"},
                                         Outside{"link_to_the_environment", "HOME/environ"},
                                         Outside{"folder_link_into_proc", "HOME/self/environ"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(TextFiles, ReadsThroughALinkedHomeFolder) {
  auto file = file_with("at home");
  auto linked_home = fs::temp_directory_path() / ("quvo-home-link-" + folder_.filename().string());
  fs::create_symlink(folder_, linked_home);
  auto text = read_text_file((linked_home / fs::path(file).filename()).string(), linked_home);
  fs::remove(linked_home);
  ASSERT_TRUE(text.ok()) << text.error();
  EXPECT_EQ(*text, "at home");
}

TEST_F(TextFiles, NoHomeFolderReadsNothing) {
  auto text = read_text_file(file_with("anything"), fs::path());
  ASSERT_FALSE(text.ok());
  EXPECT_EQ(text.error(), "Permission denied (os error 13)");
}

TEST_F(TextFiles, LinkToAFileReadsTheFile) {
  auto target = file_with("through a link");
  auto link = folder_ / "link";
  fs::create_symlink(target, link);
  EXPECT_EQ(read_text_file(link.string(), folder_).value_or(""), "through a link");
}

}  // namespace
}  // namespace quvo::app
