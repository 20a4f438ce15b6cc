// What the page learns from the shell at start: the server addresses set for this launch.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>

namespace quvo::app {

// Our own pages' scheme; never "quvo", which is the deep-link scheme.
inline constexpr std::string_view kAssetScheme = "quvo-app";

// {"apiBase": $QUVO_API_BASE, "apiBase2": $QUVO_API_BASE_2, "modelHub": $QUVO_MODEL_HUB,
// "plaidHost": $QUVO_PLAID_HOST, "walletSdkUrl": $QUVO_WALLET_SDK_URL},
// each only when set.
nlohmann::json host_settings();

}  // namespace quvo::app
