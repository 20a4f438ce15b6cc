// The vault commands as tasks: a vault file must resolve inside the data folder, bytes are 0-255.
#include "shell/services/vault/vault.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "shell/services/vault/vault_key.hpp"
#include "shell/services/vault/vault_snapshot.hpp"

namespace quvo::shell::services {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Serves the page's vault commands from a table of open vaults that the commands share. A call's
// path is first resolved to a file inside the folder, and that path is the key into the table.
// "initialize" derives the key and puts a snapshot there, and the commands for saving, clients and
// records fail until it has done so. "destroy" takes the entry out again. Bytes cross to and from
// the page as JSON arrays of numbers.
struct Vaults {
  // This and `folder` are set before the commands exist and then only read, so they need no lock.
  fs::path salt_file;
  fs::path folder;
  // Guards `open` and also the snapshots in it, because with_vault keeps it locked while its body
  // works on one.
  std::mutex mutex;
  // Keyed by the normalized path, so "a/../b" and "b" name the same open vault.
  std::map<fs::path, VaultSnapshot> open;
};

// Works on the path's text alone, so the file need not exist yet. With the folder /data/app,
// "sub/v" gives /data/app/sub/v, while "../v" gives /data/v and is refused. An absolute name
// replaces the folder when joined and fails the same comparison unless it leads back inside.
core::Result<fs::path> vault_file(const Vaults& vaults, const core::Args& args) {
  auto named = args.string("snapshotPath");
  if (!named) return named.failure();
  fs::path file = (vaults.folder / *named).lexically_normal();
  fs::path folder = vaults.folder.lexically_normal();
  // Compares whole components, not characters: /data/app2/v does not count as inside /data/app.
  // The folder must be matched to its end.
  auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
  // The file name check refuses names that end as a folder, such as "sub/" or ".".
  if (named->empty() || end != folder.end() || file.filename().empty() || file == folder)
    return core::fail(
        args.error("snapshotPath", "the vault file must be inside the application's data folder"));
  return file;
}

core::Result<std::string> bytes_argument(const core::Args& args, std::string_view key) {
  json value = args.value(key);
  if (!value.is_array())
    return core::fail(args.error(key, core::invalid_type(value, "a sequence of bytes")));
  std::string bytes;
  for (const auto& item : value) {
    // A fraction such as 1.0 is not an integer and is refused. An unsigned value too large for the
    // signed type turns negative and fails the lower bound.
    if (!item.is_number_integer() || item.get<std::int64_t>() < 0 || item.get<std::int64_t>() > 255)
      return core::fail(args.error(key, "expected a sequence of bytes"));
    bytes.push_back(static_cast<char>(item.get<std::int64_t>()));
  }
  return bytes;
}

// No value becomes null and an empty value becomes [], so the page can tell a missing record from
// an empty one.
json bytes_answer(const std::optional<std::string>& bytes) {
  if (!bytes) return json();
  json out = json::array();
  // The loop variable must be unsigned: where char is signed, byte 200 would otherwise reach the
  // page as -56.
  for (unsigned char byte : *bytes) out.push_back(byte);
  return out;
}

// Runs `body` on the open vault that the call names.
core::Result<json> with_vault(Vaults& vaults, const core::Args& args,
                              const std::function<core::Result<json>(VaultSnapshot&)>& body) {
  auto file = vault_file(vaults, args);
  if (!file) return file.failure();
  // Held until `body` returns, so calls on different vaults also wait for each other. The mutex is
  // not recursive: a body must not call with_vault again.
  std::lock_guard lock(vaults.mutex);
  auto it = vaults.open.find(*file);
  if (it == vaults.open.end()) return core::fail("the vault " + file->string() + " is not open");
  return body(it->second);
}

core::Result<json> initialize(Vaults& vaults, const core::Args& args) {
  auto file = vault_file(vaults, args);
  if (!file) return file.failure();
  auto password = args.string("password");
  if (!password) return password.failure();
  // Hashing the password is slow on purpose, so it and the opening run before the lock is taken
  // and do not hold up calls on open vaults.
  auto key = VaultKey::derive(*password, vaults.salt_file);
  if (!key) return key.failure();
  auto snapshot = VaultSnapshot::open(*file, std::move(*key));
  if (!snapshot) return snapshot.failure();
  std::lock_guard lock(vaults.mutex);
  // Opening a vault that is already open replaces its snapshot with the one just opened.
  vaults.open.insert_or_assign(*file, std::move(*snapshot));
  return json();
}

// Drops the open snapshot without calling save. A vault that is not open is no error.
core::Result<json> destroy(Vaults& vaults, const core::Args& args) {
  auto file = vault_file(vaults, args);
  if (!file) return file.failure();
  std::lock_guard lock(vaults.mutex);
  vaults.open.erase(*file);
  return json();
}

core::Result<json> save(Vaults& vaults, const core::Args& args) {
  return with_vault(vaults, args, [](VaultSnapshot& vault) -> core::Result<json> {
    if (auto saved = vault.save(); !saved) return saved.failure();
    return json();
  });
}

core::Result<json> create_client(Vaults& vaults, const core::Args& args) {
  auto client = args.string("client");
  if (!client) return client.failure();
  return with_vault(vaults, args, [&](VaultSnapshot& vault) -> core::Result<json> {
    if (auto made = vault.create_client(*client); !made) return made.failure();
    return json();
  });
}

// Loads nothing: it answers whether the open vault has the client, and fails if not.
core::Result<json> load_client(Vaults& vaults, const core::Args& args) {
  auto client = args.string("client");
  if (!client) return client.failure();
  return with_vault(vaults, args, [&](VaultSnapshot& vault) -> core::Result<json> {
    if (!vault.has_client(*client)) return core::fail("the vault has no client " + *client);
    return json();
  });
}

// Where a store record lives: its client and its key.
struct RecordName {
  std::string client;
  std::string key;
};

// Reads both names before a vault is looked up, so a bad argument is reported even when the vault
// is not open.
core::Result<RecordName> record_name(const core::Args& args) {
  auto client = args.string("client");
  if (!client) return client.failure();
  auto key = args.string("key");
  if (!key) return key.failure();
  return RecordName{std::move(*client), std::move(*key)};
}

core::Result<json> get_store_record(Vaults& vaults, const core::Args& args) {
  auto name = record_name(args);
  if (!name) return name.failure();
  return with_vault(vaults, args, [&](VaultSnapshot& vault) -> core::Result<json> {
    auto value = vault.record(name->client, name->key);
    if (!value) return value.failure();
    return bytes_answer(*value);
  });
}

core::Result<json> save_store_record(Vaults& vaults, const core::Args& args) {
  auto name = record_name(args);
  if (!name) return name.failure();
  auto value = bytes_argument(args, "value");
  if (!value) return value.failure();
  // Capturing by reference works because with_vault runs the body before it returns, and moving
  // the value out works because it runs it at most once.
  return with_vault(vaults, args, [&](VaultSnapshot& vault) -> core::Result<json> {
    auto put = vault.put_record(name->client, name->key, std::move(*value));
    if (!put) return put.failure();
    return json();
  });
}

core::Result<json> remove_store_record(Vaults& vaults, const core::Args& args) {
  auto name = record_name(args);
  if (!name) return name.failure();
  return with_vault(vaults, args, [&](VaultSnapshot& vault) -> core::Result<json> {
    auto removed = vault.remove_record(name->client, name->key);
    if (!removed) return removed.failure();
    // Answers with what the removal handed back, or null when that was nothing.
    return bytes_answer(*removed);
  });
}

}  // namespace

core::Plugin make_vault_plugin(fs::path salt_file, fs::path folder) {
  // Shared by the commands, which outlive this function; the table goes when the last of them
  // does.
  auto vaults = std::make_shared<Vaults>();
  vaults->salt_file = std::move(salt_file);
  vaults->folder = std::move(folder);
  // Binds one of the functions above, all of the same signature, to its command name and the
  // shared table.
  auto command = [vaults](std::string name,
                          core::Result<json> (*body)(Vaults&, const core::Args&)) {
    return core::task_command(std::move(name), [vaults, body](const core::Call& call) {
      return body(*vaults, call.args);
    });
  };
  return {"vault",
          {command("initialize", initialize), command("destroy", destroy), command("save", save),
           command("create_client", create_client), command("load_client", load_client),
           command("get_store_record", get_store_record),
           command("save_store_record", save_store_record),
           command("remove_store_record", remove_store_record)},
          {}};
}

}  // namespace quvo::shell::services
