// The health summary of the Health page, as a JSON text that always answers: unavailable, not
// authorized, or the full summary. Any thread; blocks until the call's worker thread answers.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "shell/runtime/oneshot.hpp"
#include "src/platform/health_store.hpp"

namespace quvo::app {

inline constexpr char kHealthUnavailable[] = R"({"available":false})";
inline constexpr char kHealthNotAuthorized[] = R"({"available":true,"authorized":false})";

struct HealthWaits {
  std::chrono::milliseconds authorization{30'000};
  std::chrono::milliseconds query{8'000};
};

// What the queries found, in the units the summary is written in.
struct HealthValues {
  double steps_today = 0;
  double steps_week = 0;
  double distance_km_today = 0;
  double active_kcal_today = 0;
  std::optional<double> latest_heart_rate;
  double resting_heart_rate_average = 0;
  std::optional<double> weight_kg;
  std::optional<double> body_mass_index;
  double seconds_asleep = 0;
};

std::string get_health_data(std::shared_ptr<platform::HealthKit> health_kit,
                            HealthWaits waits = {});

void health_summary_thread(shell::runtime::OneShotSender<std::string> result,
                           platform::HealthKit& health_kit, HealthWaits waits);

// The full summary's text, keys in ascending order, rounded as the page shows the values.
std::string health_summary_text(const HealthValues& values,
                                std::chrono::system_clock::time_point updated_at);

}  // namespace quvo::app
