// The user's health records, behind the system's read authorization. A store is made for one call
// and used from one thread; query completions may run on any thread, even before the query that
// takes them returns.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace quvo::platform {

enum class HealthType {
  StepCount,
  DistanceWalkingRunning,
  ActiveEnergyBurned,
  HeartRate,
  RestingHeartRate,
  BodyMass,
  BodyMassIndex,
  SleepAnalysis,  // a category type; the others are quantity types
};

enum class HealthUnit { Count, Kilometre, Kilocalorie, Kilogram, CountPerMinute };

using HealthInstant = std::chrono::system_clock::time_point;

// Samples that overlap [start, end].
struct SampleWindow {
  HealthInstant start;
  HealthInstant end;
};

// Bit values as the platform defines them.
enum StatisticsOptions : unsigned { kDiscreteAverage = 2, kCumulativeSum = 16 };

// Quantities in the unit the query asked for; none where the platform has no quantity.
struct HealthStatistics {
  std::optional<double> sum;
  std::optional<double> average;
};

struct QuantitySample {
  double quantity = 0;  // in the unit the query asked for
};
struct CategorySample {
  long value = 0;
  HealthInstant start;
  HealthInstant end;
};
// A result of another kind, which the summary never reads.
struct OtherSample {};
using HealthSample = std::variant<QuantitySample, CategorySample, OtherSample>;

enum class StartDateOrder { Ascending, Descending };

struct SampleQuery {
  HealthType type = HealthType::StepCount;
  std::optional<SampleWindow> window;  // none: over all time
  std::size_t limit = 0;               // 0: no limit
  StartDateOrder order = StartDateOrder::Descending;
  HealthUnit unit = HealthUnit::Count;  // for quantity samples
};

using AuthorizationCompletion = std::function<void(bool granted)>;
using StatisticsCompletion = std::function<void(std::optional<HealthStatistics>)>;
// None when the query had no results to give.
using SamplesCompletion = std::function<void(std::optional<std::vector<HealthSample>>)>;

class HealthStore {
 public:
  virtual ~HealthStore() = default;

  virtual void request_read_authorization(const std::vector<HealthType>& types,
                                          AuthorizationCompletion completion) = 0;
  virtual void execute_statistics_query(HealthType type, SampleWindow window, unsigned options,
                                        HealthUnit unit, StatisticsCompletion completion) = 0;
  virtual void execute_sample_query(const SampleQuery& query, SamplesCompletion completion) = 0;
};

// What the system offers before any store exists: availability, the types it knows, its clock.
class HealthKit {
 public:
  virtual ~HealthKit() = default;

  virtual bool is_health_data_available() = 0;
  virtual bool knows_type(HealthType type) = 0;
  virtual std::unique_ptr<HealthStore> new_store() = 0;
  virtual HealthInstant now() = 0;
  // The start of the day of `moment` in the user's calendar and time zone.
  virtual HealthInstant start_of_day(HealthInstant moment) = 0;
};

// Defined by the stand-in CMake compiles.
std::unique_ptr<HealthKit> make_health_kit();

}  // namespace quvo::platform
