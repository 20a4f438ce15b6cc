// Opening a new mail message and adding a calendar event: literals, dates and failed runs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "src/app/connectors/calendar_entry.hpp"
#include "src/app/connectors/compose_email.hpp"
#include "tests/connectors/fake_tools.hpp"

namespace quvo::app {
namespace {

bool holds(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

TEST(ComposeScript, PlacesEachTextAsOneLiteral) {
  const auto script = compose_script("ann@example.com, bob@example.com", R"(Re: "plan")",
                                     "line one\nC:\\path\\ \" end");
  EXPECT_TRUE(holds(script, R"({subject:"Re: 'plan'", content:"line one)"
                            "\n"
                            R"(C:\\path\\ ' end", visible:true})"))
      << script;
  // One recipient, however many addresses the text names.
  EXPECT_TRUE(holds(script, R"({address:"ann@example.com, bob@example.com"})")) << script;
  EXPECT_TRUE(holds(script, "activate\n"));
}

TEST(CalendarEventScript, CutsTheMillisecondsTowardZeroBeforeDateReadsThem) {
  const auto script = calendar_event_script(R"(Review "Q3")", 999, -1500, "");
  EXPECT_TRUE(
      holds(script, "set startText to do shell script \"date -r 0 '+%B %d, %Y %H:%M:%S'\"\n"))
      << script;
  EXPECT_TRUE(
      holds(script, "set endText to do shell script \"date -r -1 '+%B %d, %Y %H:%M:%S'\"\n"));
  EXPECT_TRUE(holds(
      script,
      R"({summary:"Review 'Q3'", start date:date startText, end date:date endText, description:""})"))
      << script;
  EXPECT_TRUE(holds(script, "tell calendar 1\n"));
  EXPECT_TRUE(holds(calendar_event_script("t", 1'700'000'000'123, 1'700'003'600'999, "n"),
                    "date -r 1700003600 "));
}

class ScriptActions : public testing::Test {
 protected:
  tests::FakeTools tools_;
};

TEST_F(ScriptActions, ASuccessfulRunAnswersNullAndReadsNoOutput) {
  tools_.add_printing("osascript", "some output\n");
  auto composed = compose_email("a@x", "s", "b");
  ASSERT_TRUE(composed.ok()) << composed.error();
  EXPECT_TRUE(composed->is_null());
  EXPECT_EQ(tools_.script(), compose_script("a@x", "s", "b"));

  auto created = create_calendar_event("t", 0, 3'600'000, "n");
  ASSERT_TRUE(created.ok()) << created.error();
  EXPECT_TRUE(created->is_null());
  EXPECT_EQ(tools_.script(), calendar_event_script("t", 0, 3'600'000, "n"));
}

TEST_F(ScriptActions, AFailedRunAnswersStandardErrorUnchanged) {
  tools_.add("osascript",
             "printf 'ignored' ; printf '  Calendar got an error: not allowed (-1743)\\n' >&2; "
             "exit 1");
  auto created = create_calendar_event("t", 0, 0, "n");
  ASSERT_FALSE(created.ok());
  EXPECT_EQ(created.error(), "  Calendar got an error: not allowed (-1743)\n");
  auto composed = compose_email("a@x", "s", "b");
  ASSERT_FALSE(composed.ok());
  EXPECT_EQ(composed.error(), "  Calendar got an error: not allowed (-1743)\n");
}

TEST_F(ScriptActions, ATextHoldingANulByteIsRefusedBeforeAnythingRuns) {
  tools_.add_printing("osascript", "");
  auto composed = compose_email("a@x", "s", std::string("body\0tail", 9));
  ASSERT_FALSE(composed.ok());
  EXPECT_TRUE(holds(composed.error(), "NUL")) << composed.error();
  EXPECT_FALSE(tools_.ran("osascript"));
}

TEST_F(ScriptActions, WithoutOsascriptTheSystemsMessageIsTheError) {
  auto composed = compose_email("a@x", "s", "b");
  ASSERT_FALSE(composed.ok());
  EXPECT_EQ(composed.error(), "No such file or directory (os error 2)");
}

TEST(OsascriptStandIn, FailsClearlyOnThisSystem) {
  ::setenv("QUVO_TOOLS_DIR", QUVO_SOURCE_ROOT "/native/src/platform/tools", 1);
  auto composed = compose_email("a@x", "s", "b");
  ::unsetenv("QUVO_TOOLS_DIR");
  ASSERT_FALSE(composed.ok());
  EXPECT_TRUE(holds(composed.error(), "AppleScript is not available on this system"))
      << composed.error();
}

}  // namespace
}  // namespace quvo::app
