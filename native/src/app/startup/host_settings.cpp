// The server and model hub addresses, the Plaid host and the wallet SDK's module from QUVO_
// environment variables; unset or empty ones are left out.
#include "src/app/startup/host_settings.hpp"

#include <cstdlib>
#include <nlohmann/json.hpp>

namespace quvo::app {

nlohmann::json host_settings() {
  nlohmann::json settings = nlohmann::json::object();
  auto put = [&settings](const char* key, const char* variable) {
    const char* value = std::getenv(variable);
    if (value && *value) settings[key] = value;
  };
  put("apiBase", "QUVO_API_BASE");
  put("apiBase2", "QUVO_API_BASE_2");
  put("plaidHost", "QUVO_PLAID_HOST");
  put("modelHub", "QUVO_MODEL_HUB");
  put("walletSdkUrl", "QUVO_WALLET_SDK_URL");
  return settings;
}

}  // namespace quvo::app
