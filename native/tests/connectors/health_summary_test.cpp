// The health summary: its fixed texts, the queries it makes, the rounding and the waits.
#include "src/app/connectors/health_summary.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <thread>

namespace quvo::app {
namespace {

using namespace std::chrono_literals;
using platform::HealthInstant;
using platform::HealthSample;
using platform::HealthType;
using platform::HealthUnit;

// Drives get_health_data against a scripted health store and compares the JSON it returns. A test
// fills a HealthScript, call() passes it in through FakeHealthKit, and each FakeStore made from
// that kit answers from the script and logs its queries there. Time is frozen at kNow, so windows
// and updatedAt are exact. Both waits here are shorter than the 300 ms and 400 ms delays of the
// late answers, which therefore miss them. The HealthFixture tests instead use the real kit and
// clock, with a JSON file named by an environment variable.
constexpr HealthWaits kShortWaits{150ms, 100ms};
const HealthInstant kNow{std::chrono::seconds(1'765'000'000)};  // 2025-12-06T05:46:40Z
// Five hours back is 00:46:40Z, which differs from both the 24-hour and the 7-day start, so a
// query given the wrong window shows up.
const HealthInstant kStartOfDay = kNow - 5h;

// One logged query of either kind. Fields that a kind does not use keep a filler value, such as
// limit 0 for statistics.
struct Asked {
  HealthType type;
  std::optional<platform::SampleWindow> window;
  unsigned options = 0;   // statistics only
  std::size_t limit = 0;  // samples only
  platform::StartDateOrder order = platform::StartDateOrder::Descending;
  HealthUnit unit;
};

// What the fake store answers and what it was asked, shared by every store of one test.
struct HealthScript {
  bool is_available = true;
  // Types the kit denies knowing. One entry is enough to make the whole summary unavailable.
  std::set<HealthType> unknown_types;
  enum class Authorization { Granted, Refused, DroppedUnanswered, GrantedLate };
  Authorization authorization = Authorization::Granted;
  // A type missing from this map or from samples is answered with nullopt, which differs from an
  // entry holding an empty list.
  std::map<HealthType, platform::HealthStatistics> statistics;
  std::map<HealthType, std::vector<HealthSample>> samples;
  // Types whose answer comes from another thread after 300 ms; the others are answered before the
  // query call returns.
  std::set<HealthType> answers_late;
  bool throws = false;

  // Guards asked and late, which are appended to while a command runs. The scripted answers are
  // read without it, so change them only between calls.
  std::mutex mutex;
  std::vector<Asked> asked;
  std::vector<std::thread> late;

  // Destroying a joinable std::thread ends the process, so the late threads are joined first. A
  // test with late answers therefore lasts at least as long as their sleep.
  ~HealthScript() {
    for (auto& thread : late) thread.join();
  }

  template <class Completion, class Value>
  void answer(HealthType type, Completion done, Value value) {
    if (!answers_late.contains(type)) return done(std::move(value));
    std::lock_guard lock(mutex);
    // Holds its own copies of done and value, because the store and the caller's locals may be
    // gone when the sleep ends.
    late.emplace_back([done, value] {
      std::this_thread::sleep_for(300ms);
      done(value);
    });
  }
};

class FakeStore : public platform::HealthStore {
 public:
  explicit FakeStore(std::shared_ptr<HealthScript> script) : script_(std::move(script)) {}

  void request_read_authorization(const std::vector<HealthType>& types,
                                  platform::AuthorizationCompletion done) override {
    // The nine queries of a full run cover eight distinct types, since steps are asked for twice,
    // and permission for all of them is requested at once.
    EXPECT_EQ(types.size(), 8u);
    switch (script_->authorization) {
      case HealthScript::Authorization::Granted:
        return done(true);
      case HealthScript::Authorization::Refused:
        return done(false);
      case HealthScript::Authorization::DroppedUnanswered:
        // Returns without calling done, so the command has to notice that no answer will come and
        // report not authorized.
        return;
      case HealthScript::Authorization::GrantedLate: {
        std::lock_guard lock(script_->mutex);
        script_->late.emplace_back([done] {
          std::this_thread::sleep_for(400ms);
          done(true);
        });
      }
    }
  }

  void execute_statistics_query(HealthType type, platform::SampleWindow window, unsigned options,
                                HealthUnit unit, platform::StatisticsCompletion done) override {
    // Throws before recording. The sample query has no such check, so only a statistics query can
    // fail this way.
    if (script_->throws) throw std::runtime_error("the store broke");
    // Logged before answering, so late and missing answers still appear in asked, in the order the
    // queries were made.
    record({type, window, options, 0, platform::StartDateOrder::Descending, unit});
    auto found = script_->statistics.find(type);
    std::optional<platform::HealthStatistics> statistics;
    if (found != script_->statistics.end()) statistics = found->second;
    script_->answer(type, done, statistics);
  }

  void execute_sample_query(const platform::SampleQuery& query,
                            platform::SamplesCompletion done) override {
    record({query.type, query.window, 0, query.limit, query.order, query.unit});
    auto found = script_->samples.find(query.type);
    std::optional<std::vector<HealthSample>> results;
    if (found != script_->samples.end()) results = found->second;
    script_->answer(query.type, done, results);
  }

 private:
  void record(Asked asked) {
    std::lock_guard lock(script_->mutex);
    script_->asked.push_back(asked);
  }

  std::shared_ptr<HealthScript> script_;
};

class FakeHealthKit : public platform::HealthKit {
 public:
  explicit FakeHealthKit(std::shared_ptr<HealthScript> script) : script_(std::move(script)) {}
  bool is_health_data_available() override { return script_->is_available; }
  bool knows_type(HealthType type) override { return !script_->unknown_types.contains(type); }
  std::unique_ptr<platform::HealthStore> new_store() override {
    return std::make_unique<FakeStore>(script_);
  }
  HealthInstant now() override { return kNow; }
  // Expects to be asked about the very instant now() gave, so that the day's start and the end of
  // the windows come from one reading of the clock.
  HealthInstant start_of_day(HealthInstant moment) override {
    EXPECT_EQ(moment, kNow);
    return kStartOfDay;
  }

 private:
  std::shared_ptr<HealthScript> script_;
};

// Builds a sleep sample by its length and how long ago it ended: asleep(3, 7h, 1h) runs from eight
// hours before kNow to one hour before it.
platform::CategorySample asleep(long stage, std::chrono::seconds length,
                                std::chrono::seconds ended_ago = 0s) {
  return {stage, kNow - ended_ago - length, kNow - ended_ago};
}

class HealthSummary : public testing::Test {
 protected:
  // Makes a new kit on each call but keeps the script, so a test can change an answer and call
  // again. The asked list keeps growing across calls.
  std::string call() {
    return get_health_data(std::make_shared<FakeHealthKit>(script_), kShortWaits);
  }
  std::shared_ptr<HealthScript> script_ = std::make_shared<HealthScript>();
};

// Covers the paths that stop before any query: no health data, an unknown type, and three ways of
// not getting permission in time. The texts are compared whole, so a change in spacing or key
// order fails.
TEST_F(HealthSummary, AnswersTheFixedTextsByteForByte) {
  script_->is_available = false;
  EXPECT_EQ(call(), "{\"available\":false}");

  script_->is_available = true;
  script_->unknown_types = {HealthType::SleepAnalysis};
  EXPECT_EQ(call(), "{\"available\":false}");

  script_->unknown_types.clear();
  for (auto refusal :
       {HealthScript::Authorization::Refused, HealthScript::Authorization::DroppedUnanswered,
        HealthScript::Authorization::GrantedLate}) {
    script_->authorization = refusal;
    EXPECT_EQ(call(), "{\"available\":true,\"authorized\":false}");
  }
  // None of the five calls above may have queried the store, not even the one whose permission was
  // granted too late.
  EXPECT_TRUE(script_->asked.empty());
}

// Missing sums are written as zero, while heart rate, weight, BMI and sleep lose their keys
// entirely. Steps are whole numbers; energy and distance keep a decimal point.
TEST_F(HealthSummary, WithoutDataWritesZerosAndLeavesTheOptionalKeysOut) {
  EXPECT_EQ(call(),
            R"({"activeEnergy":{"today":0.0,"unit":"kcal"},"authorized":true,"available":true,)"
            R"("distance":{"today":0.0,"unit":"km"},"steps":{"today":0,"weekAvg":0},)"
            R"("updatedAt":"2025-12-06T05:46:40+00:00"})");
}

TEST_F(HealthSummary, RoundsEachValueAsThePageShowsIt) {
  // The fake ignores the window, so this sum answers both step queries. It appears as 69999 for
  // today, and 69999 / 7 = 9999.86 is cut to 9999 for the week, not rounded up.
  script_->statistics[HealthType::StepCount] = {69'999.0, std::nullopt};
  script_->statistics[HealthType::DistanceWalkingRunning] = {3.456, std::nullopt};
  script_->statistics[HealthType::ActiveEnergyBurned] = {351.5, std::nullopt};
  // The second value is the average, which the resting rate uses; 58.5 rounds up to 59, as 72.5
  // below becomes 73. The first value is the sum.
  script_->statistics[HealthType::RestingHeartRate] = {std::nullopt, 58.5};
  script_->samples[HealthType::HeartRate] = {platform::QuantitySample{72.5}};
  script_->samples[HealthType::BodyMass] = {platform::QuantitySample{72.46}};
  script_->samples[HealthType::BodyMassIndex] = {platform::QuantitySample{23.46}};
  // 7 h core and 20 min REM count; awake, in bed and an unknown stage do not.
  script_->samples[HealthType::SleepAnalysis] = {
      asleep(0, 8h),          asleep(3, 7h, 1h), asleep(2, 30min),
      asleep(5, 20min),       asleep(9, 1h),     platform::QuantitySample{1.0},
      platform::OtherSample{}};
  EXPECT_EQ(call(),
            R"({"activeEnergy":{"today":352.0,"unit":"kcal"},"authorized":true,"available":true,)"
            R"("bmi":{"value":23.5},"distance":{"today":3.46,"unit":"km"},)"
            R"("heartRate":{"latest":73,"restingAvg":59,"unit":"bpm"},)"
            R"("sleep":{"durationHours":7.3},"steps":{"today":69999,"weekAvg":9999},)"
            R"("updatedAt":"2025-12-06T05:46:40+00:00","weight":{"unit":"kg","value":72.5}})");
}

TEST_F(HealthSummary, AsksEachQueryOverItsWindowInItsUnitAndOrder) {
  (void)call();
  const platform::SampleWindow today{kStartOfDay, kNow};
  // 604,800 s is seven days and 86,400 s is one. Sleep looks back a full 24 hours rather than to
  // the start of the day.
  const platform::SampleWindow week{kNow - 604'800s, kNow};
  const platform::SampleWindow day{kNow - 86'400s, kNow};
  using platform::StartDateOrder;
  // Listed in the order the queries must be made, because the check below goes index by index.
  // Weight and BMI have no window, so an old measurement still counts.
  const std::vector<std::tuple<HealthType, std::optional<platform::SampleWindow>, unsigned,
                               std::size_t, HealthUnit>>
      expected = {
          {HealthType::StepCount, today, 16, 0, HealthUnit::Count},
          {HealthType::StepCount, week, 16, 0, HealthUnit::Count},
          {HealthType::DistanceWalkingRunning, today, 16, 0, HealthUnit::Kilometre},
          {HealthType::ActiveEnergyBurned, today, 16, 0, HealthUnit::Kilocalorie},
          {HealthType::HeartRate, week, 0, 1, HealthUnit::CountPerMinute},
          {HealthType::RestingHeartRate, week, 2, 0, HealthUnit::CountPerMinute},
          {HealthType::BodyMass, std::nullopt, 0, 1, HealthUnit::Kilogram},
          {HealthType::BodyMassIndex, std::nullopt, 0, 1, HealthUnit::Count},
          {HealthType::SleepAnalysis, day, 0, 0, HealthUnit::Count},
      };
  // Stops the test on a different count, since the loop would otherwise index past the end of
  // asked.
  ASSERT_EQ(script_->asked.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& asked = script_->asked[i];
    const auto& [type, window, options, limit, unit] = expected[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(asked.type, type);
    EXPECT_EQ(asked.window.has_value(), window.has_value());
    // A mismatch in presence is already reported above; this guard keeps an empty optional from
    // being dereferenced.
    if (asked.window && window) {
      EXPECT_EQ(asked.window->start, window->start);
      EXPECT_EQ(asked.window->end, window->end);
    }
    EXPECT_EQ(asked.options, options);
    EXPECT_EQ(asked.limit, limit);
    EXPECT_EQ(asked.unit, unit);
    const bool is_sleep = type == HealthType::SleepAnalysis;
    // Order is checked only for sample queries. Statistics entries carry a filler order, and sleep
    // has limit 0, so it has to be named separately.
    if (limit > 0 || is_sleep) {
      EXPECT_EQ(asked.order, is_sleep ? StartDateOrder::Ascending : StartDateOrder::Descending);
    }
  }
}

// The latest sample decides whether heartRate appears. Without a resting average the key stays
// with a null inside; a resting average alone writes nothing.
TEST_F(HealthSummary, AHeartRateWithoutARestingAverageWritesNull) {
  script_->samples[HealthType::HeartRate] = {platform::QuantitySample{64.0}};
  EXPECT_NE(call().find(R"("heartRate":{"latest":64,"restingAvg":null,"unit":"bpm"})"),
            std::string::npos);

  script_->samples.clear();
  script_->statistics[HealthType::RestingHeartRate] = {std::nullopt, 58.0};
  EXPECT_EQ(call().find("heartRate"), std::string::npos);
}

TEST_F(HealthSummary, ANewestSampleThatIsNoQuantityCountsAsMissing) {
  // The fake returns both samples whatever the limit, so this also shows that the command does not
  // search past the first one for a usable 80.
  script_->samples[HealthType::BodyMass] = {platform::OtherSample{}, platform::QuantitySample{80}};
  script_->samples[HealthType::BodyMassIndex] = {};
  const auto text = call();
  EXPECT_EQ(text.find("weight"), std::string::npos);
  EXPECT_EQ(text.find("bmi"), std::string::npos);
}

// A late answer costs only its own value: steps fall back to 0 and weight is left out, yet energy,
// asked for after the late steps, still arrives as 200.
TEST_F(HealthSummary, AnAnswerAfterItsWaitLeavesTheValueMissing) {
  script_->statistics[HealthType::StepCount] = {5000.0, std::nullopt};
  script_->samples[HealthType::BodyMass] = {platform::QuantitySample{70.0}};
  script_->statistics[HealthType::ActiveEnergyBurned] = {200.0, std::nullopt};
  script_->answers_late = {HealthType::StepCount, HealthType::BodyMass};
  const auto summary = nlohmann::json::parse(call());
  EXPECT_EQ(summary["steps"], (nlohmann::json{{"today", 0}, {"weekAvg", 0}}));
  EXPECT_FALSE(summary.contains("weight"));
  EXPECT_EQ(summary["activeEnergy"]["today"], 200.0);
}

TEST_F(HealthSummary, AThreadThatEndsWithoutAnAnswerMeansUnavailable) {
  script_->throws = true;
  EXPECT_EQ(call(), "{\"available\":false}");
}

TEST(HealthSummaryText, CountsSleepHoursToOneDecimalAndOnlyWhenAboveZero) {
  HealthValues values;
  // 25,200 s gives 7.0, with the decimal kept even for a whole number of hours. Zero seconds drops
  // the key instead of writing 0.0.
  values.seconds_asleep = 7 * 3600;
  EXPECT_NE(health_summary_text(values, kNow).find(R"("sleep":{"durationHours":7.0})"),
            std::string::npos);
  values.seconds_asleep = 0;
  EXPECT_EQ(health_summary_text(values, kNow).find("sleep"), std::string::npos);
}

// The fixture stand-in, read through the real command.
class HealthFixture : public testing::Test {
 protected:
  void TearDown() override {
    ::unsetenv("QUVO_HEALTH_FIXTURE");
    // Removing a file that was never written is not an error, so tests that create no fixture can
    // share this.
    std::filesystem::remove(path_);
  }
  // The process id keeps test processes running at the same time from sharing one fixture file.
  std::filesystem::path path_ = std::filesystem::temp_directory_path() /
                                ("quvo-health-" + std::to_string(::getpid()) + ".json");
};

TEST_F(HealthFixture, WithoutAFixtureHealthDataIsNotAvailable) {
  ::unsetenv("QUVO_HEALTH_FIXTURE");
  EXPECT_EQ(get_health_data(platform::make_health_kit()), "{\"available\":false}");
  ::setenv("QUVO_HEALTH_FIXTURE", "/nonexistent/health.json", 1);
  EXPECT_EQ(get_health_data(platform::make_health_kit()), "{\"available\":false}");
}

TEST_F(HealthFixture, AnswersTheSummaryOfTheFixturesSamples) {
  using namespace std::chrono;
  // Sample times are set relative to the real clock, because this kit does not use the frozen
  // kNow.
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
  const auto sample = [](const char* type, double start, double end, double value) {
    return nlohmann::json{{"type", type}, {"start", start}, {"end", end}, {"value", value}};
  };
  const nlohmann::json fixture = {
      {"authorized", true},
      {"samples",
       {sample("stepCount", now - 3 * 86400, now - 3 * 86400 + 60, 7000),
        sample("stepCount", now - 1, now - 1, 700), sample("heartRate", now - 600, now - 600, 61.4),
        sample("heartRate", now - 60, now - 60, 70.6),
        sample("bodyMass", now - 400 * 86400, now - 400 * 86400, 81.25),
        sample("sleepAnalysis", now - 30 * 3600, now - 20 * 3600, 4)}},
  };
  std::ofstream(path_) << fixture.dump();
  ::setenv("QUVO_HEALTH_FIXTURE", path_.c_str(), 1);
  const auto summary = nlohmann::json::parse(get_health_data(platform::make_health_kit()));
  EXPECT_EQ(summary["available"], true);
  EXPECT_EQ(summary["authorized"], true);
  // Both step samples fall within the week: (7000 + 700) / 7 = 1100. Today's count is not checked,
  // as it would depend on the time of day the test runs.
  EXPECT_EQ(summary["steps"]["weekAvg"], 1100);
  EXPECT_EQ(summary["heartRate"]["latest"], 71);
  EXPECT_EQ(summary["heartRate"]["restingAvg"], nullptr);
  // The sample is 400 days old and still counts, because weight is asked for without a window;
  // 81.25 is shown as 81.3.
  EXPECT_EQ(summary["weight"]["value"], 81.3);
  // A night that began 30 hours ago and ended 20 hours ago counts in full.
  EXPECT_EQ(summary["sleep"]["durationHours"], 10.0);
  EXPECT_FALSE(summary.contains("bmi"));
}

TEST_F(HealthFixture, AnUnauthorizedFixtureAnswersNotAuthorized) {
  std::ofstream(path_) << R"({"authorized": false, "samples": []})";
  ::setenv("QUVO_HEALTH_FIXTURE", path_.c_str(), 1);
  EXPECT_EQ(get_health_data(platform::make_health_kit()),
            "{\"available\":true,\"authorized\":false}");
}

}  // namespace
}  // namespace quvo::app
