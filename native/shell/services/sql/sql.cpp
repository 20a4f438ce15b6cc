// The SQL commands: arguments are decoded and checked before a statement reaches a database.
#include "shell/services/sql/sql.hpp"

#include <exception>
#include <memory>
#include <nlohmann/json.hpp>

#include "shell/core/app_handle.hpp"
#include "shell/runtime/log.hpp"
#include "shell/runtime/process_heap.hpp"
#include "shell/services/sql/answer_budget.hpp"
#include "shell/services/sql/sql_database.hpp"
#include "shell/services/sql/sql_databases.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
using Databases = std::shared_ptr<SqlDatabases>;

struct Statement {
  std::shared_ptr<SqlDatabase> db;
  std::string query;
  json values;
};

// Every argument is checked before the database is touched.
core::Result<Statement> statement(const SqlDatabases& databases, const core::Args& args) {
  auto address = args.string("db");
  if (!address) return address.failure();
  auto query = args.string("query");
  if (!query) return query.failure();
  json values = args.value("values");
  if (values.is_null()) values = json::array();
  if (!values.is_array())
    return core::fail(args.error("values", core::invalid_type(values, "a sequence")));
  for (const auto& value : values) {
    if (value.is_array() || value.is_object())
      return core::fail(
          args.error("values", core::invalid_type(value, "a number, a string, a boolean or null")));
  }
  auto db = databases.get(*address);
  if (!db) return db.failure();
  return Statement{std::move(*db), std::move(*query), std::move(values)};
}

core::Result<json> load(SqlDatabases& databases, const core::Call& call) {
  auto address = call.args.string("db");
  if (!address) return address.failure();
  auto dir = call.app.app_data_dir();
  if (!dir) return dir.failure();
  auto db = databases.load(*address, *dir);
  if (!db) {
    runtime::log(runtime::LogLevel::Warn, "sql", "a database could not be opened: " + db.error());
    return db.failure();
  }
  return json(*address);
}

// The answer's share of the budget is held until the reply has been handed on, so the rows and
// their text are freed before the next large answer is built.
void select(const SqlDatabases& databases, AnswerBudget& budget, const core::Args& args,
            core::Reply& reply) {
  AnswerBudget::Lease lease(budget);
  auto s = statement(databases, args);
  if (!s) return reply.reject(s.error());
  reply.answer(s->db->select(s->query, s->values, lease));
}

core::Result<json> execute(const SqlDatabases& databases, const core::Call& call) {
  auto s = statement(databases, call.args);
  if (!s) return s.failure();
  return s->db->execute(s->query, s->values);
}

// Whether the database could be opened only for reading, so that nothing new reaches it; the page
// tells the person rather than failing every save without a word.
core::Result<json> is_read_only(const SqlDatabases& databases, const core::Call& call) {
  auto address = call.args.string("db");
  if (!address) return address.failure();
  auto db = databases.get(*address);
  if (!db) return db.failure();
  return json((*db)->is_read_only());
}

// The names of the files set aside for `db` since the last ask, so the page can tell the person
// once that what was kept there is gone.
core::Result<json> take_damaged(SqlDatabases& databases, const core::Call& call) {
  auto address = call.args.string("db");
  if (!address) return address.failure();
  return json(databases.take_set_aside(*address));
}

// Without `db` every loaded database is closed.
core::Result<json> close(SqlDatabases& databases, const core::Call& call) {
  auto address = call.args.optional_string("db");
  if (!address) return address.failure();
  if (!*address) {
    databases.close_all();
    return json(true);
  }
  if (auto closed = databases.close(**address); !closed) return closed.failure();
  return json(true);
}

}  // namespace

core::Plugin make_sql_plugin(SqlAddresses addresses) {
  bound_sqlite_memory(kSqliteMemoryBytes);
  runtime::give_large_blocks_back();
  auto databases = std::make_shared<SqlDatabases>(std::move(addresses));
  auto budget = std::make_shared<AnswerBudget>(kAnswersInFlightBytes, kUncountedAnswerBytes);
  auto on_databases = [databases](auto body) {
    return [databases, body](const core::Call& call) { return body(*databases, call); };
  };
  // Run on the task pool like the others, but answered from inside the body, while the answer's
  // share of the budget is still held.
  auto select_in_task = [databases, budget](const core::Call& call, core::Reply& reply) {
    auto taken = std::make_shared<core::Reply>(std::move(reply));
    call.app.spawn_task([databases, budget, args = call.args, taken] {
      try {
        select(*databases, *budget, args, *taken);
      } catch (const std::exception& e) {
        taken->reject(e.what());  // no-op once answered
      }
    });
  };
  return {"sql",
          {core::task_command("load", on_databases(load)),
           core::deferred_command("select", select_in_task),
           core::task_command("execute", on_databases(execute)),
           core::task_command("close", on_databases(close)),
           core::task_command("take_damaged", on_databases(take_damaged)),
           core::task_command("is_read_only", on_databases(is_read_only))},
          {}};
}

}  // namespace quvo::shell::services
