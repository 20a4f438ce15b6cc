// Health records read from a JSON fixture that QUVO_HEALTH_FIXTURE names; without one, health data
// is not available here. The fixture:
//   {"authorized": true,
//    "samples": [{"type": "stepCount", "start": 1765790000, "end": 1765793600, "value": 1200},
//    ...]}
// "start" and "end" are seconds since the epoch ("end" defaults to "start"); "value" is in the
// unit the type is read in: stepCount and bodyMassIndex counts, distanceWalkingRunning km,
// activeEnergyBurned kcal, heartRate and restingHeartRate per minute, bodyMass kg, and for
// sleepAnalysis the platform's category value (0 in bed, 1 asleep, 2 awake, 3 core, 4 deep, 5 REM).
// A statistic adds up or averages the whole value of every sample that overlaps its window.
#include "src/platform/health_store.hpp"

#include "shell/runtime/log.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace quvo::platform {
namespace {

constexpr char kFixtureSetting[] = "QUVO_HEALTH_FIXTURE";

struct Record {
  HealthType type;
  HealthInstant start;
  HealthInstant end;
  double value;
};

struct Fixture {
  bool is_authorized = true;
  std::vector<Record> records;
};

const std::map<std::string, HealthType, std::less<>>& type_names() {
  static const std::map<std::string, HealthType, std::less<>> names = {
      {"stepCount", HealthType::StepCount},
      {"distanceWalkingRunning", HealthType::DistanceWalkingRunning},
      {"activeEnergyBurned", HealthType::ActiveEnergyBurned},
      {"heartRate", HealthType::HeartRate},
      {"restingHeartRate", HealthType::RestingHeartRate},
      {"bodyMass", HealthType::BodyMass},
      {"bodyMassIndex", HealthType::BodyMassIndex},
      {"sleepAnalysis", HealthType::SleepAnalysis},
  };
  return names;
}

HealthUnit unit_of(HealthType type) {
  switch (type) {
    case HealthType::DistanceWalkingRunning:
      return HealthUnit::Kilometre;
    case HealthType::ActiveEnergyBurned:
      return HealthUnit::Kilocalorie;
    case HealthType::HeartRate:
    case HealthType::RestingHeartRate:
      return HealthUnit::CountPerMinute;
    case HealthType::BodyMass:
      return HealthUnit::Kilogram;
    default:
      return HealthUnit::Count;
  }
}

// Beyond this the clock's nanoseconds would overflow; no real record is that far out.
constexpr double kLatestSeconds = 9.0e9;

HealthInstant instant_of(double seconds) {
  if (!(std::fabs(seconds) <= kLatestSeconds)) throw std::runtime_error("a time out of range");
  return HealthInstant(
      std::chrono::duration_cast<HealthInstant::duration>(std::chrono::duration<double>(seconds)));
}

std::optional<Fixture> load_fixture(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    shell::runtime::log(shell::runtime::LogLevel::Warn, "health", "cannot read " + path);
    return std::nullopt;
  }
  try {
    const auto document = nlohmann::json::parse(file);
    Fixture fixture;
    fixture.is_authorized = document.value("authorized", true);
    for (const auto& sample : document.value("samples", nlohmann::json::array())) {
      const auto type = type_names().find(sample.at("type").get<std::string>());
      if (type == type_names().end()) throw std::runtime_error("unknown sample type");
      const double start = sample.at("start").get<double>();
      fixture.records.push_back({type->second, instant_of(start),
                                 instant_of(sample.value("end", start)),
                                 sample.at("value").get<double>()});
    }
    return fixture;
  } catch (const std::exception& e) {
    shell::runtime::log(shell::runtime::LogLevel::Warn, "health",
                        path + " is not a health fixture: " + e.what());
    return std::nullopt;
  }
}

bool overlaps(const Record& record, const SampleWindow& window) {
  return record.start <= window.end && record.end >= window.start;
}

class FixtureStore : public HealthStore {
 public:
  explicit FixtureStore(Fixture fixture) : fixture_(std::move(fixture)) {}

  void request_read_authorization(const std::vector<HealthType>&,
                                  AuthorizationCompletion completion) override {
    completion(fixture_.is_authorized);
  }

  void execute_statistics_query(HealthType type, SampleWindow window, unsigned options,
                                HealthUnit unit, StatisticsCompletion completion) override {
    double total = 0;
    int count = 0;
    for (const auto& record : fixture_.records) {
      if (record.type != type || !overlaps(record, window)) continue;
      total += record.value;
      ++count;
    }
    if (count == 0 || unit != unit_of(type)) return completion(std::nullopt);
    HealthStatistics statistics;
    if (options & kCumulativeSum) statistics.sum = total;
    if (options & kDiscreteAverage) statistics.average = total / count;
    completion(statistics);
  }

  void execute_sample_query(const SampleQuery& query, SamplesCompletion completion) override {
    std::vector<const Record*> matching;
    for (const auto& record : fixture_.records) {
      if (record.type == query.type && (!query.window || overlaps(record, *query.window)))
        matching.push_back(&record);
    }
    std::stable_sort(matching.begin(), matching.end(), [&](const Record* a, const Record* b) {
      return query.order == StartDateOrder::Ascending ? a->start < b->start : a->start > b->start;
    });
    if (query.limit > 0 && matching.size() > query.limit) matching.resize(query.limit);
    std::vector<HealthSample> samples;
    for (const auto* record : matching) {
      if (record->type == HealthType::SleepAnalysis) {
        samples.emplace_back(
            CategorySample{std::lround(record->value), record->start, record->end});
      } else if (query.unit == unit_of(record->type)) {
        samples.emplace_back(QuantitySample{record->value});
      } else {
        samples.emplace_back(OtherSample{});
      }
    }
    completion(std::move(samples));
  }

 private:
  Fixture fixture_;
};

class FixtureHealthKit : public HealthKit {
 public:
  explicit FixtureHealthKit(std::string path) : path_(std::move(path)) {}

  bool is_health_data_available() override {
    return !path_.empty() && load_fixture(path_).has_value();
  }
  bool knows_type(HealthType) override { return true; }
  std::unique_ptr<HealthStore> new_store() override {
    auto fixture = load_fixture(path_);
    if (!fixture) fixture.emplace(Fixture{false, {}});
    return std::make_unique<FixtureStore>(std::move(*fixture));
  }
  HealthInstant now() override { return std::chrono::system_clock::now(); }
  HealthInstant start_of_day(HealthInstant moment) override {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(moment);
    std::tm local{};
    localtime_r(&seconds, &local);
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
  }

 private:
  std::string path_;
};

}  // namespace

std::unique_ptr<HealthKit> make_health_kit() {
  const char* path = std::getenv(kFixtureSetting);
  return std::make_unique<FixtureHealthKit>(path ? path : "");
}

}  // namespace quvo::platform
