// The health fixture reader over any fixture file, read as the setting names it and summed up by
// the Health page's summary at a fixed moment, so the seeds' samples fall in its day and week.
// Whatever the file holds, the summary is one of its three answers and valid JSON.
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "expect.hpp"
#include "shell/runtime/oneshot.hpp"
#include "src/app/connectors/health_summary.hpp"
#include "src/platform/health_store.hpp"

namespace {

using quvo::fuzz::expect;
using namespace quvo::platform;

// Wednesday 16 December 2026, 18:00 UTC; its day starts at midnight UTC.
const HealthInstant kNow = std::chrono::system_clock::from_time_t(1797444000);

// The fixture's own store, seen at a fixed moment.
class FixedMomentHealthKit : public HealthKit {
 public:
  explicit FixedMomentHealthKit(std::unique_ptr<HealthKit> kit) : kit_(std::move(kit)) {}
  bool is_health_data_available() override { return kit_->is_health_data_available(); }
  bool knows_type(HealthType type) override { return kit_->knows_type(type); }
  std::unique_ptr<HealthStore> new_store() override { return kit_->new_store(); }
  HealthInstant now() override { return kNow; }
  HealthInstant start_of_day(HealthInstant moment) override {
    return moment - std::chrono::hours(18);
  }

 private:
  std::unique_ptr<HealthKit> kit_;
};

std::string fixture_path;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fixture_path = "/tmp/quvo-fuzz-health-" + std::to_string(getpid()) + ".json";
  setenv("QUVO_HEALTH_FIXTURE", fixture_path.c_str(), 1);
  std::atexit([] { std::remove(fixture_path.c_str()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(fixture_path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  FixedMomentHealthKit kit(make_health_kit());
  auto [sender, receiver] = quvo::shell::runtime::oneshot<std::string>();
  quvo::app::health_summary_thread(std::move(sender), kit, {});
  auto summary = receiver.recv();
  expect(summary.has_value(), "the summary always answers");
  if (*summary == quvo::app::kHealthUnavailable || *summary == quvo::app::kHealthNotAuthorized)
    return 0;
  auto parsed = nlohmann::json::parse(*summary, nullptr, false);
  expect(!parsed.is_discarded() && parsed.value("available", false) &&
             parsed.value("authorized", false),
         "a full summary is a JSON object that says available and authorized");
  return 0;
}
