// The keyring over libsecret's blocking calls, each cancelled by a watchdog once its time is up
// (an unanswered prompt to unlock would otherwise wait for as long as D-Bus lets it).
#include "shell/gtk/keyring.hpp"

#include <libsecret/secret.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "shell/gtk/glib_ownership.hpp"

namespace quvo::shell::gtk {
namespace {

// Cancels `cancellable` unless it is dropped first.
class Watchdog {
 public:
  Watchdog(GCancellable* cancellable, std::chrono::milliseconds timeout)
      : thread_([this, cancellable, timeout] {
          std::unique_lock lock(mutex_);
          if (!ended_.wait_for(lock, timeout, [this] { return is_done_; }))
            g_cancellable_cancel(cancellable);
        }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      std::lock_guard lock(mutex_);
      is_done_ = true;
    }
    ended_.notify_one();
    thread_.join();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool is_done_ = false;
  std::thread thread_;
};

struct SchemaUnref {
  void operator()(SecretSchema* schema) const { secret_schema_unref(schema); }
};
using OwnedSchema = std::unique_ptr<SecretSchema, SchemaUnref>;

// The table points into `attributes`, which must outlive it.
OwnedTable attribute_table(const SecretAttributes& attributes) {
  OwnedTable table(g_hash_table_new(g_str_hash, g_str_equal));
  for (const auto& [name, value] : attributes)
    g_hash_table_insert(table.get(), const_cast<char*>(name.c_str()),
                        const_cast<char*>(value.c_str()));
  return table;
}

OwnedSchema schema_of(const std::string& name, const SecretAttributes& attributes) {
  OwnedTable types(g_hash_table_new(g_str_hash, g_str_equal));
  for (const auto& [attribute, _] : attributes)
    g_hash_table_insert(types.get(), const_cast<char*>(attribute.c_str()),
                        GINT_TO_POINTER(SECRET_SCHEMA_ATTRIBUTE_STRING));
  return OwnedSchema(secret_schema_newv(name.c_str(), SECRET_SCHEMA_NONE, types.get()));
}

std::string keyring_error(const OwnedError& error) {
  if (g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_CANCELLED))
    return "the keyring did not answer in time";
  return "the keyring cannot be used: " + error.text();
}

class SecretServiceKeyring final : public Keyring {
 public:
  SecretServiceKeyring(std::string schema_name, std::chrono::milliseconds timeout)
      : schema_name_(std::move(schema_name)), timeout_(timeout) {}

  core::Result<std::optional<std::string>> find(const SecretAttributes& attributes) override {
    auto schema = schema_of(schema_name_, attributes);
    auto table = attribute_table(attributes);
    Owned<GCancellable> cancellable(g_cancellable_new());
    OwnedError error;
    gchar* found = nullptr;
    {
      Watchdog watchdog(cancellable.get(), timeout_);
      found =
          secret_password_lookupv_sync(schema.get(), table.get(), cancellable.get(), error.out());
    }
    if (error) return core::fail(keyring_error(error));
    if (!found) return std::optional<std::string>();
    std::string secret(found);
    secret_password_free(found);  // wipes before it frees
    return std::optional<std::string>(std::move(secret));
  }

  core::Result<void> keep(const SecretAttributes& attributes, const std::string& label,
                          const std::string& secret) override {
    auto schema = schema_of(schema_name_, attributes);
    auto table = attribute_table(attributes);
    Owned<GCancellable> cancellable(g_cancellable_new());
    OwnedError error;
    gboolean kept = FALSE;
    {
      Watchdog watchdog(cancellable.get(), timeout_);
      kept = secret_password_storev_sync(schema.get(), table.get(), SECRET_COLLECTION_DEFAULT,
                                         label.c_str(), secret.c_str(), cancellable.get(),
                                         error.out());
    }
    if (error) return core::fail(keyring_error(error));
    if (!kept) return core::fail("the keyring did not keep the secret");
    return {};
  }

  core::Result<void> remove(const SecretAttributes& attributes) override {
    auto schema = schema_of(schema_name_, attributes);
    auto table = attribute_table(attributes);
    Owned<GCancellable> cancellable(g_cancellable_new());
    OwnedError error;
    {
      Watchdog watchdog(cancellable.get(), timeout_);
      secret_password_clearv_sync(schema.get(), table.get(), cancellable.get(), error.out());
    }
    if (error) return core::fail(keyring_error(error));
    return {};
  }

 private:
  std::string schema_name_;
  std::chrono::milliseconds timeout_;
};

}  // namespace

std::unique_ptr<Keyring> make_secret_service_keyring(std::string schema_name,
                                                     std::chrono::milliseconds timeout) {
  return std::make_unique<SecretServiceKeyring>(std::move(schema_name), timeout);
}

}  // namespace quvo::shell::gtk
