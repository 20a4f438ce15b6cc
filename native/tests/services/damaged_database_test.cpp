// A database that cannot be used at its first load: set aside whole and kept, logged, replaced by a
// fresh one that keeps what is written next, and told of once. A sound one is left as it is.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "shell/services/sql/set_aside.hpp"
#include "shell/services/sql/sql.hpp"
#include "shell/services/sql/sql_database.hpp"
#include "tests/fakes/recorded_log.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
using runtime::LogLevel;
namespace fs = std::filesystem;

// Runs the SQL plugin in a windowless app on database files prepared in its data folder, and
// checks what the load command does with them. Each damaged form is put on disk before the first
// load, which moves it aside and still answers as usual; take_damaged then gives the new name
// once, and execute and select work on a fresh file. A sound database goes through the same load
// and must keep its rows. The last test calls set_aside directly with a fixed time, to check the
// name it chooses and the journals that move along.
const json kDb = {{"db", "sqlite:quvo.db"}};

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
  // Opening for both reading and writing keeps the existing bytes but fails if there is no file;
  // the second open then creates it. This lets a caller overwrite a stretch in the middle and
  // leave the rest as it was.
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string random_bytes(std::size_t count) {
  // The fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string bytes(count, '\0');
  for (auto& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// A real database of some 40 pages of 4096 bytes, with its rows.
void write_database(const fs::path& file) {
  auto db = SqlDatabase::open(file);
  ASSERT_TRUE(db) << db.error();
  ASSERT_TRUE(
      (*db)->execute("CREATE TABLE turns (id INTEGER PRIMARY KEY, text TEXT)", json::array()));
  // 300 rows of 500 characters are 150,000 bytes, so cutting or overwriting part of the file hits
  // pages that hold rows.
  for (int i = 0; i < 300; ++i)
    ASSERT_TRUE((*db)->execute("INSERT INTO turns (text) VALUES (?)",
                               json::array({std::string(500, static_cast<char>('a' + i % 26))})));
}

struct Damage {
  const char* label;
  void (*make)(const fs::path& file);
};

// GoogleTest finds this by its name and prints the label; otherwise it would show the raw bytes of
// the two pointers.
void PrintTo(const Damage& c, std::ostream* out) {
  *out << c.label;
}

class DamagedDatabase : public testing::TestWithParam<Damage> {
 protected:
  fs::path file() const { return app_.data_dir() / "quvo.db"; }

  std::vector<fs::path> set_aside_files() const {
    std::vector<fs::path> found;
    // The prefix also matches journals moved along with the file, so they would be counted too.
    for (const auto& entry : fs::directory_iterator(app_.data_dir()))
      if (entry.path().filename().string().starts_with("quvo.db.damaged-"))
        found.push_back(entry.path());
    return found;
  }

  tests::WindowlessApp app_{{make_sql_plugin({"sqlite:quvo.db", "sqlite::memory:"})},
                            tests::service_setup()};
};

TEST_P(DamagedDatabase, IsSetAsideAndAFreshOneKeepsTheNextWrite) {
  fs::create_directories(app_.data_dir());
  GetParam().make(file());
  // Kind and content are taken before the load, since the load moves the file away. A folder has
  // no bytes to compare, so for it only the kind is checked.
  const bool was_folder = fs::is_directory(file());
  const std::string before = was_folder ? "" : read_bytes(file());
  tests::RecordedLog log;

  // The answer is the one a sound database gets, so the caller of load sees no error.
  EXPECT_EQ(app_.value("plugin:sql|load", kDb), json("sqlite:quvo.db"));

  const auto kept = set_aside_files();
  ASSERT_EQ(kept.size(), 1u);
  if (was_folder)
    EXPECT_TRUE(fs::is_directory(kept[0]));
  else
    EXPECT_EQ(read_bytes(kept[0]), before);
  const auto name = kept[0].filename().string();
  EXPECT_EQ(app_.value("plugin:sql|take_damaged", kDb), json::array({name}));
  // Taking the names also clears them, so a second ask gets an empty list.
  EXPECT_EQ(app_.value("plugin:sql|take_damaged", kDb), json::array());

  bool is_logged = false;
  // The reason in the brackets differs between the forms of damage, so only the text around it is
  // compared.
  for (const auto& [level, line] : log.lines())
    is_logged = is_logged ||
                (level == LogLevel::Warn && line.starts_with("[sql] quvo.db could not be used (") &&
                 line.ends_with("kept aside as " + name + ", and a fresh database is started"));
  EXPECT_TRUE(is_logged);

  app_.value(
      "plugin:sql|execute",
      {{"db", "sqlite:quvo.db"}, {"query", "CREATE TABLE t (v TEXT)"}, {"values", json::array()}});
  app_.value(
      "plugin:sql|execute",
      {{"db", "sqlite:quvo.db"}, {"query", "INSERT INTO t VALUES (?)"}, {"values", {"kept"}}});
  EXPECT_EQ(app_.value("plugin:sql|select", {{"db", "sqlite:quvo.db"},
                                             {"query", "SELECT v FROM t"},
                                             {"values", json::array()}}),
            json::parse(R"([{"v": "kept"}])"));
  // In the folder form this path held a directory before, so it must have been moved away for a
  // file to stand here.
  EXPECT_TRUE(fs::is_regular_file(file()));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, DamagedDatabase,
    testing::Values(
        Damage{"random_bytes", [](const fs::path& f) { write_bytes(f, random_bytes(64 * 1024)); }},
        Damage{"truncated",
               [](const fs::path& f) {
                 write_database(f);
                 // The header still counts the pages of the whole file, twice as many again as the
                 // third that is left.
                 fs::resize_file(f, fs::file_size(f) / 3);
               }},
        Damage{"pages_overwritten",
               [](const fs::path& f) {
                 write_database(f);
                 // The first two pages stay whole and pages 3 to 5 are overwritten. The header and
                 // the schema on page 1 still read well, so a look at the start of the file would
                 // not notice the damage.
                 write_bytes(f, random_bytes(3 * 4096), 2 * 4096);
               }},
        Damage{"folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(SoundDatabase, IsKeptAsItIsAndNothingIsToldOf) {
  tests::WindowlessApp app({make_sql_plugin({"sqlite:quvo.db"})}, tests::service_setup());
  fs::create_directories(app.data_dir());
  write_database(app.data_dir() / "quvo.db");
  app.value("plugin:sql|load", kDb);
  EXPECT_EQ(app.value("plugin:sql|take_damaged", kDb), json::array());
  EXPECT_EQ(app.value("plugin:sql|select", {{"db", "sqlite:quvo.db"},
                                            {"query", "SELECT COUNT(*) AS n FROM turns"},
                                            {"values", json::array()}}),
            json::parse(R"([{"n": 300}])"));
  for (const auto& entry : fs::directory_iterator(app.data_dir()))
    EXPECT_FALSE(entry.path().filename().string().starts_with("quvo.db.damaged-")) << entry.path();
}

// The journal of a damaged file belongs to it: left in place, it would be played into the fresh
// one.
TEST(SetAside, MovesTheFileWithItsJournalsUnderOneFreeTimeStampedName) {
  tests::TempDir dir;
  const auto file = dir.path() / "quvo.db";
  // The time is passed in rather than read from the clock, so the name is known beforehand: 1 h, 2
  // min and 3 s after midnight give T010203Z.
  const auto now = std::chrono::sys_days{std::chrono::December / 16 / 2026} +
                   std::chrono::hours(1) + std::chrono::minutes(2) + std::chrono::seconds(3);
  // The plain stamped name is taken already, which forces the suffix -2; reusing it would destroy
  // the copy kept earlier.
  write_bytes(dir.path() / "quvo.db.damaged-20261216T010203Z", "an earlier one");
  write_bytes(file, "main");
  write_bytes(dir.path() / "quvo.db-journal", "journal");
  write_bytes(dir.path() / "quvo.db-wal", "wal");

  auto kept = set_aside(file, now);
  ASSERT_TRUE(kept) << kept.error();
  EXPECT_EQ(*kept, "quvo.db.damaged-20261216T010203Z-2");
  EXPECT_EQ(read_bytes(dir.path() / *kept), "main");
  // The journals take the new base name plus their old ending, so SQLite still pairs them with the
  // database they belong to.
  EXPECT_EQ(read_bytes(dir.path() / (*kept + "-journal")), "journal");
  EXPECT_EQ(read_bytes(dir.path() / (*kept + "-wal")), "wal");
  EXPECT_EQ(read_bytes(dir.path() / "quvo.db.damaged-20261216T010203Z"), "an earlier one");
  // No -shm file was made above, so a missing companion must not make set_aside fail.
  for (const char* gone : {"quvo.db", "quvo.db-journal", "quvo.db-wal", "quvo.db-shm"})
    EXPECT_FALSE(fs::exists(dir.path() / gone)) << gone;
}

}  // namespace
}  // namespace quvo::shell::services
