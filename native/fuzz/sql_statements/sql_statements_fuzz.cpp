// Statements through the SQL service's own entry, on a fresh database each run. The input is lines,
// one statement each: a leading '>' runs it as a select, and a tab puts the JSON of its values
// after it. A statement answers rows or [affected, last id], or fails; none may crash. Files a
// statement names without a folder land in the working folder, a scratch one under scripts/fuzz.
#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "expect.hpp"
#include "shell/services/sql/sql_database.hpp"

namespace {

using nlohmann::json;
using quvo::fuzz::expect;

constexpr std::size_t kMostStatements = 16;

// A recursive query or a blob of any size asked for by number runs or grows for as long as the
// statement says; SQLite does what it is told, and a run that long only hides the crashes sought.
constexpr std::string_view kUnboundedWork[] = {"recursive", "zeroblob", "randomblob"};

bool asks_for_unbounded_work(std::string_view input) {
  std::string lower(input);
  for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (auto word : kUnboundedWork) {
    if (lower.find(word) != std::string::npos) return true;
  }
  return false;
}

std::filesystem::path folder;

void run(quvo::shell::services::SqlDatabase& db, std::string_view line) {
  const bool is_select = line.starts_with('>');
  if (is_select) line.remove_prefix(1);
  json values = json::array();
  if (auto tab = line.find('\t'); tab != std::string_view::npos) {
    values = json::parse(line.substr(tab + 1), nullptr, false);
    if (values.is_discarded()) values = json::array();
    line = line.substr(0, tab);
  }
  if (is_select) {
    auto rows = db.select(line, values);
    if (rows) expect(rows->is_array(), "a select answers an array of rows");
    return;
  }
  auto done = db.execute(line, values);
  if (done) expect(done->is_array() && done->size() == 2, "an execute answers [affected, last id]");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // On tmpfs where there is one: every run starts a database, and syncs would dominate.
  std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string name = base + "/quvo-fuzz-sql-XXXXXX";
  expect(mkdtemp(name.data()) != nullptr, "a private folder is made");
  folder = name;
  std::atexit([] { std::filesystem::remove_all(folder); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  if (asks_for_unbounded_work(input)) return -1;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    std::filesystem::remove_all(entry.path());
  auto db = quvo::shell::services::SqlDatabase::open(folder / "fuzz.db");
  expect(db.ok(), "a fresh database opens");

  for (std::size_t n = 0; n < kMostStatements && !input.empty(); ++n) {
    auto end = input.find('\n');
    run(**db, input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }
  return 0;
}
