// Local wall-clock instants for tests that run in a fixed zone away from UTC.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <ctime>

namespace quvo::tests {

// Sets TZ for the test's life, so a time written in UTC by mistake shows.
class InZone : public testing::Test {
 protected:
  void SetUp() override {
    ::setenv("TZ", "America/New_York", 1);
    ::tzset();
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }
};

inline std::int64_t local_seconds(int year, int month, int day, int hour, int minute) {
  std::tm wall{};
  wall.tm_year = year - 1900;
  wall.tm_mon = month - 1;
  wall.tm_mday = day;
  wall.tm_hour = hour;
  wall.tm_min = minute;
  wall.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&wall));
}

}  // namespace quvo::tests
