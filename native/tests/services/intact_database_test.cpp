// A database that is intact but cannot be used as it is now (locked by another program, not
// readable, not writable) is left where and as it is, and the load or the write says why; only the
// application's own names load at all, and a refusal echoes only a short form of the name.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "shell/services/sql/sql.hpp"
#include "shell/services/sql/sql_database.hpp"
#include "shell/services/sql/sql_databases.hpp"
#include "tests/fakes/temp_dir.hpp"
#include "tests/services/service_setup.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kAddress = "sqlite:quvo.db";

std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every name in the folder, so a test sees that nothing was renamed, moved or added.
std::vector<std::string> names_in(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A store with history in it, as the page left it.
void write_history(const fs::path& file) {
  auto db = SqlDatabase::open(file);
  ASSERT_TRUE(db) << db.error();
  ASSERT_TRUE((*db)->execute("CREATE TABLE turns (text TEXT)", json::array()));
  for (const char* text : {"first", "second", "third"})
    ASSERT_TRUE((*db)->execute("INSERT INTO turns VALUES (?)", json::array({text})));
}

// Runs `body` in a child process that file permissions bind: as root, that is the nobody user,
// since root reads and writes whatever the mode bits say. Answers what `body` answered.
std::string as_unprivileged(const std::function<std::string()>& body) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
    const std::string out = body();
    std::size_t sent = 0;
    while (sent < out.size()) {
      const ssize_t n = write(pipe_ends[1], out.data() + sent, out.size() - sent);
      if (n <= 0) _exit(3);
      sent += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  close(pipe_ends[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = read(pipe_ends[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  close(pipe_ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child failed";
  return out;
}

// What the page would see of the store: the load, whether it is read-only, the history, a save.
std::string use_store(const fs::path& dir) {
  SqlDatabases databases({kAddress});
  auto db = databases.load(kAddress, dir);
  if (!db) return "load: " + db.error();
  auto rows = (*db)->select("SELECT text FROM turns", json::array());
  auto saved = (*db)->execute("INSERT INTO turns VALUES ('fourth')", json::array());
  return std::string("read-only: ") + ((*db)->is_read_only() ? "yes" : "no") +
         "; rows: " + (rows ? rows->dump() : rows.error()) +
         "; save: " + (saved ? "saved" : saved.error());
}

class IntactDatabase : public testing::Test {
 protected:
  void SetUp() override {
    // The unprivileged child must reach the data folder; the test owns the whole tree.
    fs::permissions(temp_.path(), fs::perms(0755));
    fs::create_directories(dir_);
    write_history(file_);
    before_ = read_bytes(file_);
    fs::permissions(dir_, fs::perms(0777));
    fs::permissions(file_, fs::perms(0666));
  }

  void TearDown() override {
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(file_, fs::perms(0644));
  }

  // Left in place, unchanged and alone in its folder; it reads in full again once usable.
  void expect_history_intact() {
    EXPECT_EQ(names_in(dir_), std::vector<std::string>{"quvo.db"});
    EXPECT_TRUE(read_bytes(file_) == before_) << "quvo.db changed";
    fs::permissions(dir_, fs::perms(0755));
    fs::permissions(file_, fs::perms(0644));
    SqlDatabases databases({kAddress});
    auto db = databases.load(kAddress, dir_);
    ASSERT_TRUE(db) << db.error();
    EXPECT_EQ(*(*db)->select("SELECT text FROM turns", json::array()),
              json::parse(R"([{"text": "first"}, {"text": "second"}, {"text": "third"}])"));
  }

  tests::TempDir temp_;
  fs::path dir_ = temp_.path() / "data";
  fs::path file_ = dir_ / "quvo.db";
  std::string before_;
};

const std::string kHistoryRows = R"([{"text":"first"},{"text":"second"},{"text":"third"}])";

struct Denied {
  const char* label;
  bool is_folder;  // the mode is the folder's, not the file's
  fs::perms mode;
  std::string (*seen)();
};

void PrintTo(const Denied& c, std::ostream* out) {
  *out << c.label;
}

class DeniedDatabase : public IntactDatabase, public testing::WithParamInterface<Denied> {};

TEST_P(DeniedDatabase, IsLeftInPlaceAndThePageIsToldWhy) {
  fs::permissions(GetParam().is_folder ? dir_ : file_, GetParam().mode);
  EXPECT_EQ(as_unprivileged([this] { return use_store(dir_); }), GetParam().seen());
  expect_history_intact();
}

INSTANTIATE_TEST_SUITE_P(
    Permissions, DeniedDatabase,
    testing::Values(Denied{"unreadable_file", false, fs::perms::none,
                           [] { return "load: " + unreadable_database(); }},
                    Denied{"read_only_file", false, fs::perms(0444),
                           [] {
                             return "read-only: yes; rows: " + kHistoryRows +
                                    "; save: " + read_only_database();
                           }},
                    // The file itself may be written, but no journal can be made beside it.
                    Denied{"read_only_folder", true, fs::perms(0555),
                           [] {
                             return "read-only: no; rows: " + kHistoryRows +
                                    "; save: " + read_only_database();
                           }}),
    [](const auto& info) { return std::string(info.param.label); });

// A change cut off halfway leaves its journal beside the file, which SQLite must play back before
// anything is read; in a folder that takes no writes it cannot, and the page is told so in its own
// words, while the journal stays for the next start that can.
TEST_F(IntactDatabase, AJournalLeftInAReadOnlyFolderIsToldOfAndKept) {
  const fs::path cut_off = temp_.path() / "cut-off";
  fs::create_directories(cut_off);
  {
    sqlite3* writer = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &writer), SQLITE_OK);
    // A one-page cache spills the change into the file before it is committed.
    ASSERT_EQ(
        sqlite3_exec(writer,
                     "PRAGMA cache_size = 1; BEGIN; "
                     "INSERT INTO turns SELECT hex(randomblob(2000)) FROM turns, turns, turns;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    fs::copy_file(file_, cut_off / "quvo.db");
    fs::copy_file(dir_ / "quvo.db-journal", cut_off / "quvo.db-journal");
    sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(writer);
  }
  const std::string journal_before = read_bytes(cut_off / "quvo.db-journal");
  fs::permissions(cut_off, fs::perms(0555));

  EXPECT_EQ(as_unprivileged([&cut_off] { return use_store(cut_off); }),
            "load: " + journal_left_database());
  EXPECT_EQ(names_in(cut_off), (std::vector<std::string>{"quvo.db", "quvo.db-journal"}));
  EXPECT_TRUE(read_bytes(cut_off / "quvo.db-journal") == journal_before) << "the journal changed";

  // Once the folder can be written, the change is undone and the history reads as it was.
  fs::permissions(cut_off, fs::perms(0755));
  SqlDatabases databases({kAddress});
  auto db = databases.load(kAddress, cut_off);
  ASSERT_TRUE(db) << db.error();
  EXPECT_EQ(*(*db)->select("SELECT text FROM turns", json::array()), json::parse(kHistoryRows));
  EXPECT_EQ(databases.take_set_aside(kAddress), std::vector<std::string>{});
}

// Rows that break their table's constraints (written by a program that bypassed them) are the
// content's own: quick_check lists them, but the file is sound, so it is kept and used.
TEST_F(IntactDatabase, RowsBreakingTheirConstraintsAreNoDamage) {
  {
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other,
                     "CREATE TABLE checked (n INTEGER CHECK (n > 0));"
                     "CREATE TABLE typed (n INTEGER);"
                     "INSERT INTO typed VALUES ('text');"
                     "CREATE TABLE required (v TEXT);"
                     "INSERT INTO required VALUES (NULL);"
                     "PRAGMA ignore_check_constraints = ON;"
                     "INSERT INTO checked VALUES (-1);"
                     "PRAGMA writable_schema = ON;"
                     "UPDATE sqlite_schema SET sql = 'CREATE TABLE required (v TEXT NOT NULL)' "
                     "WHERE name = 'required';"
                     "UPDATE sqlite_schema SET sql = 'CREATE TABLE typed (n INTEGER) STRICT' "
                     "WHERE name = 'typed';",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(other);
    sqlite3_close(other);
  }
  SqlDatabases databases({kAddress});
  auto db = databases.load(kAddress, dir_);
  ASSERT_TRUE(db) << db.error();
  auto damage = (*db)->damage();
  ASSERT_TRUE(damage) << damage.error();
  EXPECT_FALSE(*damage) << **damage;
  EXPECT_EQ(databases.take_set_aside(kAddress), std::vector<std::string>{});
  EXPECT_EQ(names_in(dir_), std::vector<std::string>{"quvo.db"});
  EXPECT_EQ(*(*db)->select("SELECT count(*) AS n FROM turns", json::array()),
            json::parse(R"([{"n": 3}])"));
}

// Another program holding the lock through the whole wait: the load says the store is busy rather
// than starting an empty one, and the next load, once the lock is gone, finds all of it.
TEST_F(IntactDatabase, LockedByAnotherProgramIsWaitedForThenCalledBusy) {
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; INSERT INTO turns VALUES ('pending');", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  SqlDatabases databases({kAddress}, SqlLimits{.lock_wait = std::chrono::milliseconds(300)});
  const auto started = std::chrono::steady_clock::now();
  auto locked = databases.load(kAddress, dir_);
  ASSERT_FALSE(locked);
  EXPECT_EQ(locked.error(), busy_database());
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(300));
  EXPECT_EQ(names_in(dir_), (std::vector<std::string>{"quvo.db", "quvo.db-journal"}));
  ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);

  auto freed = databases.load(kAddress, dir_);
  ASSERT_TRUE(freed) << freed.error();
  EXPECT_EQ(*(*freed)->select("SELECT count(*) AS n FROM turns", json::array()),
            json::parse(R"([{"n": 3}])"));
  EXPECT_EQ(databases.take_set_aside(kAddress), std::vector<std::string>{});
}

// The web view keeps its own storage in the same data folder; a page naming it, or any name the
// application does not use, opens nothing and moves nothing.
TEST(DatabaseNames, OnlyTheApplicationsOwnLoadAndRefusalsAreShort) {
  tests::WindowlessApp app({make_sql_plugin({kAddress})}, tests::service_setup());
  fs::create_directories(app.data_dir() / "webview" / "databases");
  std::ofstream(app.data_dir() / "webview" / "databases" / "Databases.db") << "web view data";
  std::ofstream(app.data_dir() / "notes.db") << "not a database";
  const auto before = names_in(app.data_dir());

  const std::string huge = "sqlite:" + std::string(1 << 20, 'a');
  struct Refused {
    std::string address;
    std::string error;
  };
  for (const auto& [address, error] : {
           Refused{"sqlite:webview", "database sqlite:webview is not one of this app's databases"},
           Refused{"sqlite:notes.db",
                   "database sqlite:notes.db is not one of this app's databases"},
           Refused{"sqlite::memory:",
                   "database sqlite::memory: is not one of this app's databases"},
           Refused{huge, "database sqlite:" + std::string(57, 'a') +
                             "\u2026 is not one of this app's databases"},
       }) {
    auto answer = app.call("plugin:sql|load", {{"db", address}});
    ASSERT_TRUE(answer.is_error());
    EXPECT_EQ(answer.text, error);
  }
  for (const char* command : {"plugin:sql|select", "plugin:sql|execute"}) {
    auto answer = app.call(command, {{"db", huge}, {"query", "SELECT 1"}});
    ASSERT_TRUE(answer.is_error());
    EXPECT_LT(answer.text.size(), 200u) << command;
  }
  EXPECT_EQ(names_in(app.data_dir()), before);
  EXPECT_EQ(read_bytes(app.data_dir() / "webview" / "databases" / "Databases.db"), "web view data");
  EXPECT_EQ(app.value("plugin:sql|take_damaged", {{"db", "sqlite:webview"}}), json::array());
}

}  // namespace
}  // namespace quvo::shell::services
