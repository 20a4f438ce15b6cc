// The reminders command: due texts, the incomplete filter, and its two bounded waits.
#include "src/app/connectors/reminders.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "tests/connectors/fake_event_store.hpp"

namespace quvo::app {
namespace {

using namespace std::chrono_literals;
using platform::DueDateComponents;
using tests::EventStoreScript;

// Runs get_reminders against a scripted event store and compares the JSON text it answers, and
// checks due_text separately with a table of month and day pairs. The fixture shares script_ with
// the store that the factory makes, so a test sets access, reminders or fetch_answers first and
// then runs call(). Both waits are 100 ms, which keeps the case of a fetch that gives no answer
// short.
constexpr EventKitWaits kShortWaits{100ms, 100ms};

struct DueCase {
  std::int64_t month;
  std::int64_t day;
  std::string text;
};

class DueText : public testing::TestWithParam<DueCase> {};

TEST_P(DueText, WritesTheMonthAbbreviationAndTheDay) {
  EXPECT_EQ(due_text({GetParam().month, GetParam().day}), GetParam().text);
}

// A month past 12 keeps its day behind a question mark, while a zero or negative month, or a zero
// day, empties the whole text.
INSTANTIATE_TEST_SUITE_P(Months, DueText,
                         testing::Values(DueCase{3, 7, "Mar 7"}, DueCase{1, 5, "Jan 5"},
                                         DueCase{12, 31, "Dec 31"}, DueCase{13, 2, "? 2"},
                                         DueCase{0, 7, ""}, DueCase{3, 0, ""}, DueCase{-1, 7, ""},
                                         // Unset components read as a huge number.
                                         DueCase{9223372036854775807, 1, "? 1"}));

class Reminders : public testing::Test {
 protected:
  std::shared_ptr<EventStoreScript> script_ = std::make_shared<EventStoreScript>();

  EventKitAnswer call() { return get_reminders(tests::fake_store_factory(script_), kShortWaits); }
};

TEST_F(Reminders, ListsOnlyIncompleteRemindersInTheStoresOrder) {
  // Four go in and three come out. A missing due date and a {0, 0} one both give an empty due
  // text, and a missing list becomes "" rather than null.
  script_->reminders = std::vector<platform::Reminder>{
      {"Call the bank", false, DueDateComponents{3, 7}, "Errands"},
      {"Filed taxes", true, DueDateComponents{4, 15}, "Errands"},
      {"Water plants", false, std::nullopt, std::nullopt},
      {"Renew passport", false, DueDateComponents{0, 0}, "Travel"},
  };
  auto answer = call();
  ASSERT_TRUE(answer.ok()) << answer.error();
  // The keys stand in alphabetical order because nlohmann::json sorts object members by default.
  EXPECT_EQ(*answer, R"([{"due":"Mar 7","list":"Errands","title":"Call the bank"},)"
                     R"({"due":"","list":"","title":"Water plants"},)"
                     R"({"due":"","list":"Travel","title":"Renew passport"}])");
}

TEST_F(Reminders, AnswersAnEmptyListWhenAWaitEndsOrNothingCame) {
  script_->access = EventStoreScript::Access::Refused;
  EXPECT_EQ(call().value_or("error"), "[]");
  // Refused access ends the call before any fetch, and still counts as success: an error would
  // show as "error" through value_or.
  EXPECT_EQ(script_->fetches, 0);

  script_->access = EventStoreScript::Access::Granted;
  script_->fetch_answers = false;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(call().value_or("error"), "[]");
  // At least 100 ms must pass, which shows that the fetch wait ran to its end and was not skipped.
  EXPECT_GE(std::chrono::steady_clock::now() - started, kShortWaits.reminder_fetch);

  script_->fetch_answers = true;
  script_->reminders = std::nullopt;
  EXPECT_EQ(call().value_or("error"), "[]");
}

}  // namespace
}  // namespace quvo::app
