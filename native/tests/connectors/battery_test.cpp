// Battery status: reading pmset's lines, running pmset, and the pmset stand-in over a sysfs tree.
#include "src/app/connectors/battery.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "tests/connectors/fake_tools.hpp"

namespace quvo::app {
namespace {

struct BatteryCase {
  const char* name;
  std::string output;
  bool charging;
  std::uint32_t percent;
  std::string time_remaining;
};

class ParseBatteryStatus : public testing::TestWithParam<BatteryCase> {};

TEST_P(ParseBatteryStatus, ReadsPercentChargingAndTheEstimate) {
  const auto status = parse_battery_status(GetParam().output);
  EXPECT_EQ(status.charging, GetParam().charging);
  EXPECT_EQ(status.percent, GetParam().percent);
  EXPECT_EQ(status.time_remaining, GetParam().time_remaining);
}

const std::string kSource = "Now drawing from 'AC Power'\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, ParseBatteryStatus,
    testing::Values(
        BatteryCase{
            "Charging",
            kSource + " -InternalBattery-0 (id=1)\t85%; charging; 1:20 remaining present: true\n",
            true, 85, "1:20"},
        BatteryCase{"Discharging",
                    " -InternalBattery-0 (id=1)\t42%; discharging; 3:05 remaining present: true",
                    false, 42, "3:05"},
        BatteryCase{"Charged", "\t100%; charged; 0:00 remaining present: true\n", true, 100, ""},
        BatteryCase{"AcAttached", "\t100%; AC attached; not charging present: true\n", true, 100,
                    "not charging"},
        BatteryCase{"NoEstimate", "\t64%; discharging; (no estimate) present: true\n", false, 64,
                    ""},
        BatteryCase{"PlusSign", "\t+85%; discharging; 2:00 remaining\n", false, 85, "2:00"},
        BatteryCase{"NotAWholeNumber", "\t85.5%; discharging\n", false, 100, ""},
        BatteryCase{"TooLarge", "\t4294967296%; charging\n", true, 100, ""},
        BatteryCase{"LoneSign", "\t+%; charging\n", true, 100, ""},
        BatteryCase{"NoWordBeforePercent", "%; charging; 1:00 remaining\n", true, 100, "1:00"},
        BatteryCase{"FewerThanThreeFields", "\t70%; charging\n", true, 70, ""},
        BatteryCase{"NoPercentLine", kSource, false, 100, ""},
        BatteryCase{"Empty", "", false, 100, ""},
        BatteryCase{"CarriageReturns", "\t77%; charging; 0:45 remaining\r\n", true, 77, "0:45"},
        // The last line decides charging; percent and estimate come from the last that has them.
        BatteryCase{"TwoLines", "\t50%; charging; 1:10 remaining\n%; discharging; (no estimate)\n",
                    false, 50, "1:10"},
        BatteryCase{"LaterLineOverrides",
                    "\t50%; charging; 1:10 remaining\n\t60%; discharging; 2:30 remaining\n", false,
                    60, "2:30"}),
    [](const auto& info) { return std::string(info.param.name); });

class GetBatteryStatus : public testing::Test {
 protected:
  tests::FakeTools tools_;
};

TEST_F(GetBatteryStatus, RunsPmsetAndAnswersTheStatusText) {
  tools_.add_printing(
      "pmset",
      kSource + " -InternalBattery-0 (id=1)\t85%; charging; 1:20 remaining present: true\n", 3);
  EXPECT_EQ(get_battery_status().value_or("error"),
            R"({"charging":true,"percent":85,"time_remaining":"1:20"})");
  EXPECT_EQ(tools_.argv("pmset"), (std::vector<std::string>{"-g", "batt"}));
}

TEST_F(GetBatteryStatus, FailsWithTheSystemsMessageWhenPmsetCannotStart) {
  auto answer = get_battery_status();
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error(), "No such file or directory (os error 2)");
}

// The stand-in pmset over a fake power-supply tree.
struct SupplyCase {
  const char* name;
  std::map<std::string, std::map<std::string, std::string>> supplies;
  std::string answer;
};

class PmsetStandIn : public testing::TestWithParam<SupplyCase> {
 protected:
  void SetUp() override {
    ::setenv("QUVO_TOOLS_DIR", QUVO_SOURCE_ROOT "/native/src/platform/tools", 1);
    ::setenv("QUVO_POWER_SUPPLY_DIR", tree_.folder().c_str(), 1);
  }
  void TearDown() override { ::unsetenv("QUVO_POWER_SUPPLY_DIR"); }

  // Only a temporary folder here: the stand-in itself is the tool under test.
  tests::FakeTools tree_;
};

TEST_P(PmsetStandIn, PrintsLinesTheCommandReads) {
  for (const auto& [supply, values] : GetParam().supplies) {
    std::filesystem::create_directories(tree_.folder() / supply);
    for (const auto& [file, value] : values)
      std::ofstream(tree_.folder() / supply / file) << value << "\n";
  }
  EXPECT_EQ(get_battery_status().value_or("error"), GetParam().answer);
}

const std::map<std::string, std::string> kMainsOnline = {{"type", "Mains"}, {"online", "1"}};

INSTANTIATE_TEST_SUITE_P(
    Supplies, PmsetStandIn,
    testing::Values(
        SupplyCase{"NoBattery",
                   {{"AC", kMainsOnline}},
                   R"({"charging":false,"percent":100,"time_remaining":""})"},
        SupplyCase{"Charging",
                   {{"AC", kMainsOnline},
                    {"BAT0",
                     {{"type", "Battery"},
                      {"capacity", "85"},
                      {"status", "Charging"},
                      {"energy_now", "30000000"},
                      {"energy_full", "50000000"},
                      {"power_now", "15000000"}}}},
                   R"({"charging":true,"percent":85,"time_remaining":"1:20"})"},
        SupplyCase{"Discharging",
                   {{"BAT0",
                     {{"type", "Battery"},
                      {"capacity", "42"},
                      {"status", "Discharging"},
                      {"charge_now", "2500000"},
                      {"current_now", "-1000000"}}}},
                   R"({"charging":false,"percent":42,"time_remaining":"2:30"})"},
        SupplyCase{"DischargingWithoutRate",
                   {{"BAT0",
                     {{"type", "Battery"},
                      {"capacity", "42"},
                      {"status", "Discharging"},
                      {"energy_now", "2500000"},
                      {"power_now", "0"}}}},
                   R"({"charging":false,"percent":42,"time_remaining":""})"},
        SupplyCase{"Full",
                   {{"AC", kMainsOnline},
                    {"BAT0", {{"type", "Battery"}, {"capacity", "100"}, {"status", "Full"}}}},
                   R"({"charging":true,"percent":100,"time_remaining":""})"},
        SupplyCase{
            "NotCharging",
            {{"AC", kMainsOnline},
             {"BAT0", {{"type", "Battery"}, {"capacity", "80"}, {"status", "Not charging"}}}},
            R"({"charging":true,"percent":80,"time_remaining":"not charging"})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quvo::app
