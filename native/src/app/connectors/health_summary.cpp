// Each HealthKit query waits boundedly and counts a timeout as zero; sleep sums asleep samples.
#include "src/app/connectors/health_summary.hpp"

#include <array>
#include <exception>
#include <nlohmann/json.hpp>
#include <thread>
#include <utility>

#include "shell/core/json_text.hpp"
#include "shell/runtime/channel.hpp"
#include "shell/runtime/log.hpp"
#include "src/app/connectors/access_granted_block.hpp"
#include "src/app/connectors/rounding.hpp"
#include "src/app/text/time_text.hpp"

namespace quvo::app {
namespace {

using platform::HealthType;
using platform::HealthUnit;
using shell::runtime::Sender;

constexpr std::array kReadTypes = {
    HealthType::StepCount,     HealthType::DistanceWalkingRunning, HealthType::ActiveEnergyBurned,
    HealthType::HeartRate,     HealthType::RestingHeartRate,       HealthType::BodyMass,
    HealthType::BodyMassIndex, HealthType::SleepAnalysis,
};

constexpr auto kWeek = std::chrono::seconds(604'800);
constexpr auto kDay = std::chrono::seconds(86'400);

// The sleep-analysis values that mean asleep: unspecified, core, deep and REM.
bool is_asleep(long value) {
  return value == 1 || value == 3 || value == 4 || value == 5;
}

platform::StatisticsCompletion statistics_result_block(Sender<double> waiting_thread,
                                                       unsigned options) {
  return [waiting_thread, options](std::optional<platform::HealthStatistics> statistics) mutable {
    std::optional<double> quantity;
    if (statistics) {
      quantity = (options & platform::kCumulativeSum) ? statistics->sum : statistics->average;
    }
    (void)waiting_thread.try_send(quantity.value_or(0.0));
  };
}

platform::SamplesCompletion latest_sample_block(Sender<std::optional<double>> waiting_thread) {
  return [waiting_thread](std::optional<std::vector<platform::HealthSample>> results) mutable {
    std::optional<double> value;
    if (results && !results->empty()) {
      if (const auto* sample = std::get_if<platform::QuantitySample>(&results->front()))
        value = sample->quantity;
    }
    (void)waiting_thread.try_send(value);
  };
}

// Every counted sample adds its whole duration, also past the window and where sources overlap.
platform::SamplesCompletion sleep_samples_block(Sender<double> waiting_thread) {
  return [waiting_thread](std::optional<std::vector<platform::HealthSample>> results) mutable {
    double total = 0;
    for (const auto& result : results.value_or(std::vector<platform::HealthSample>{})) {
      const auto* sample = std::get_if<platform::CategorySample>(&result);
      if (!sample || !is_asleep(sample->value)) continue;
      total += std::chrono::duration<double>(sample->end - sample->start).count();
    }
    (void)waiting_thread.try_send(total);
  };
}

// Each wait's only sender is the one inside the block, so a block the store drops unanswered
// ends the wait at once.
template <class T>
std::optional<T> wait_for(shell::runtime::Receiver<T>& receiver, std::chrono::milliseconds limit) {
  auto got = receiver.recv_for(limit);
  return got.has_value() ? std::move(got.value) : std::nullopt;
}

double stats_query(platform::HealthStore& store, HealthType type, platform::SampleWindow window,
                   HealthUnit unit, unsigned options, std::chrono::milliseconds limit) {
  auto [sender, receiver] = shell::runtime::unbounded<double>();
  store.execute_statistics_query(type, window, options, unit,
                                 statistics_result_block(std::move(sender), options));
  return wait_for(receiver, limit).value_or(0.0);
}

std::optional<double> latest_sample(platform::HealthStore& store, HealthType type,
                                    std::optional<platform::SampleWindow> window, HealthUnit unit,
                                    std::chrono::milliseconds limit) {
  auto [sender, receiver] = shell::runtime::unbounded<std::optional<double>>();
  store.execute_sample_query({type, window, 1, platform::StartDateOrder::Descending, unit},
                             latest_sample_block(std::move(sender)));
  return wait_for(receiver, limit).value_or(std::nullopt);
}

double seconds_asleep(platform::HealthStore& store, platform::HealthInstant sleep_start,
                      platform::HealthInstant now, std::chrono::milliseconds limit) {
  auto [sender, receiver] = shell::runtime::unbounded<double>();
  store.execute_sample_query({HealthType::SleepAnalysis, platform::SampleWindow{sleep_start, now},
                              0, platform::StartDateOrder::Ascending, HealthUnit::Count},
                             sleep_samples_block(std::move(sender)));
  return wait_for(receiver, limit).value_or(0.0);
}

bool is_authorized(platform::HealthStore& store, std::chrono::milliseconds limit) {
  auto [sender, receiver] = shell::runtime::unbounded<bool>();
  store.request_read_authorization({kReadTypes.begin(), kReadTypes.end()},
                                   access_granted_block(std::move(sender)));
  return wait_for(receiver, limit).value_or(false);
}

std::string read_summary(platform::HealthKit& health_kit, HealthWaits waits) {
  if (!health_kit.is_health_data_available()) return kHealthUnavailable;
  auto store = health_kit.new_store();
  for (auto type : kReadTypes) {
    if (!health_kit.knows_type(type)) return kHealthUnavailable;
  }
  if (!is_authorized(*store, waits.authorization)) return kHealthNotAuthorized;

  const auto now = health_kit.now();
  const platform::SampleWindow today{health_kit.start_of_day(now), now};
  const platform::SampleWindow week{health_kit.now() - kWeek, now};
  const auto limit = waits.query;
  using platform::kCumulativeSum;
  HealthValues values;
  values.steps_today =
      stats_query(*store, HealthType::StepCount, today, HealthUnit::Count, kCumulativeSum, limit);
  values.steps_week =
      stats_query(*store, HealthType::StepCount, week, HealthUnit::Count, kCumulativeSum, limit);
  values.distance_km_today = stats_query(*store, HealthType::DistanceWalkingRunning, today,
                                         HealthUnit::Kilometre, kCumulativeSum, limit);
  values.active_kcal_today = stats_query(*store, HealthType::ActiveEnergyBurned, today,
                                         HealthUnit::Kilocalorie, kCumulativeSum, limit);
  values.latest_heart_rate =
      latest_sample(*store, HealthType::HeartRate, week, HealthUnit::CountPerMinute, limit);
  values.resting_heart_rate_average =
      stats_query(*store, HealthType::RestingHeartRate, week, HealthUnit::CountPerMinute,
                  platform::kDiscreteAverage, limit);
  values.weight_kg =
      latest_sample(*store, HealthType::BodyMass, std::nullopt, HealthUnit::Kilogram, limit);
  values.body_mass_index =
      latest_sample(*store, HealthType::BodyMassIndex, std::nullopt, HealthUnit::Count, limit);
  values.seconds_asleep = seconds_asleep(*store, health_kit.now() - kDay, now, limit);
  return health_summary_text(values, health_kit.now());
}

}  // namespace

std::string get_health_data(std::shared_ptr<platform::HealthKit> health_kit, HealthWaits waits) {
  auto [sender, receiver] = shell::runtime::oneshot<std::string>();
  std::thread([health_kit = std::move(health_kit), waits, sender = std::move(sender)]() mutable {
    try {
      health_summary_thread(std::move(sender), *health_kit, waits);
    } catch (const std::exception& e) {
      shell::runtime::log(shell::runtime::LogLevel::Error, "health",
                          std::string("the summary thread failed: ") + e.what());
    } catch (...) {
      shell::runtime::log(shell::runtime::LogLevel::Error, "health", "the summary thread failed");
    }
  }).detach();
  return receiver.recv().value_or(kHealthUnavailable);
}

void health_summary_thread(shell::runtime::OneShotSender<std::string> result,
                           platform::HealthKit& health_kit, HealthWaits waits) {
  result.send(read_summary(health_kit, waits));
}

std::string health_summary_text(const HealthValues& values,
                                std::chrono::system_clock::time_point updated_at) {
  nlohmann::json summary = {
      {"available", true},
      {"authorized", true},
      {"steps",
       {{"today", saturating_cast<std::uint64_t>(values.steps_today)},
        {"weekAvg", saturating_cast<std::uint64_t>(values.steps_week / 7.0)}}},
      {"distance", {{"today", round_to_decimals(values.distance_km_today, 2)}, {"unit", "km"}}},
      {"activeEnergy",
       {{"today", round_to_decimals(values.active_kcal_today, 0)}, {"unit", "kcal"}}},
      {"updatedAt", rfc3339_utc(updated_at)},
  };
  if (values.latest_heart_rate) {
    const double resting = values.resting_heart_rate_average;
    summary["heartRate"] = {
        {"latest", rounded_integer<std::uint64_t>(*values.latest_heart_rate)},
        {"restingAvg", resting > 0 ? nlohmann::json(rounded_integer<std::uint64_t>(resting))
                                   : nlohmann::json(nullptr)},
        {"unit", "bpm"},
    };
  }
  if (values.weight_kg) {
    summary["weight"] = {{"unit", "kg"}, {"value", round_to_decimals(*values.weight_kg, 1)}};
  }
  if (values.body_mass_index) {
    summary["bmi"] = {{"value", round_to_decimals(*values.body_mass_index, 1)}};
  }
  if (values.seconds_asleep > 0) {
    summary["sleep"] = {{"durationHours", round_to_decimals(values.seconds_asleep / 3600.0, 1)}};
  }
  return shell::core::to_json_text(summary);
}

}  // namespace quvo::app
