// A second connection to the session bus, for tests that call this process's own objects as a
// panel would: every call turns the main loop until its answer arrives, so the objects can answer.
#pragma once

#include <gio/gio.h>

#include <string>

namespace quvo::tests {

class BusClient {
 public:
  BusClient();
  ~BusClient();
  BusClient(const BusClient&) = delete;
  BusClient& operator=(const BusClient&) = delete;

  // The answer (owned by the caller), or null with `error` set. Takes `args` if floating.
  GVariant* call(const std::string& destination, const std::string& path, const char* interface,
                 const char* method, GVariant* args, std::string* error = nullptr);

  // Reads one property; null when it cannot be read.
  GVariant* property(const std::string& destination, const std::string& path, const char* interface,
                     const char* name);

  // Whether someone owns `name` on the bus.
  bool has_owner(const char* name);

  // This process's name on the bus, the one its indicators and services answer on.
  static std::string own_name();

 private:
  GDBusConnection* connection_;
};

}  // namespace quvo::tests
