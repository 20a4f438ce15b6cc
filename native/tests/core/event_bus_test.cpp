// Emissions reach page and native listeners on the main thread; a reload cuts off the old page.
#include "shell/core/event_bus.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/fakes/core/fake_main_context.hpp"
#include "tests/fakes/core/recorded_reply.hpp"

namespace quvo::shell::core {
namespace {

using nlohmann::json;

// Drives an EventBus with a fake main context and a web view that records what it is sent. Page
// listeners are registered with the page's callback id and receive JSON text; native listeners are
// functions that receive the JSON value itself. emit and send_to_callback only queue work, so
// nothing can be checked before run_pending has run it. Starting a new page document cuts off the
// page's listeners and pending callbacks but leaves native listeners in place.
TEST(EventBus, EmissionReachesPageAndNativeListenersWithPayloadIntact) {
  tests::FakeMainContext main;
  tests::RecordingWebView page;
  EventBus bus(main);
  bus.attach(&page);
  auto id = bus.listen_page("quvo://clipboard", 41);
  std::vector<json> native;
  bus.listen("quvo://clipboard", [&](const json& payload) { native.push_back(payload); });

  // Quotes, a closing script tag and a line separator are what could break a payload carried as
  // script text. Parsing the delivery must give back the same string.
  std::string tricky = "say \"hi\" </script>\u2028 done";
  bus.emit("quvo://clipboard", tricky);
  EXPECT_TRUE(page.deliveries.empty());  // delivered on the main thread, not inline
  main.run_pending();

  ASSERT_EQ(page.deliveries.size(), 1u);
  EXPECT_EQ(page.deliveries[0].callback_id, 41u);
  auto message = json::parse(page.deliveries[0].json_text);
  EXPECT_EQ(message["event"], "quvo://clipboard");
  EXPECT_EQ(message["id"], id);
  EXPECT_EQ(message["payload"], tricky);
  ASSERT_EQ(native.size(), 1u);
  EXPECT_EQ(native[0], tricky);
}

TEST(EventBus, UnlistenedPageListenerReceivesNothing) {
  tests::FakeMainContext main;
  tests::RecordingWebView page;
  EventBus bus(main);
  bus.attach(&page);
  auto id = bus.listen_page("quvo://toggle", 7);
  bus.listen_page("quvo://toggle", 8);
  // Removal goes by the id listen_page returned, not by the page's callback id 7.
  bus.unlisten_page("quvo://toggle", id);
  bus.emit("quvo://toggle", nullptr);
  bus.emit("other", nullptr);
  main.run_pending();
  ASSERT_EQ(page.deliveries.size(), 1u);
  EXPECT_EQ(page.deliveries[0].callback_id, 8u);
}

// A reloaded page hands out callback ids from the start again; the old page's listeners and
// channels would call whatever the new page registered under them.
TEST(EventBus, ANewPageDocumentReceivesNothingMeantForTheOldOne) {
  tests::FakeMainContext main;
  tests::RecordingWebView page;
  EventBus bus(main);
  bus.attach(&page);
  bus.listen_page("quvo://toggle", 3);
  int native = 0;
  bus.listen("quvo://toggle", [&](const json&) { ++native; });
  // Read before the reload: this value ties a callback to the document that asked for it.
  const auto old_document = bus.page_document();
  // Queued while the old document is current but run after the change, so it is dropped only if
  // the document is compared at delivery, not just at sending.
  bus.send_to_callback(old_document, 3, "sent before the reload, arriving after it");

  bus.begin_page_document();
  // Reuses callback id 3 on purpose: a message for the old document that slipped through would
  // reach this listener and raise the count of deliveries above two.
  bus.listen_page("quvo://navigate", 3);
  bus.emit("quvo://toggle", nullptr);
  bus.emit("quvo://navigate", "/talk");
  bus.send_to_callback(old_document, 3, "for the old document");
  bus.send_to_callback(bus.page_document(), 4, "for the new document");
  main.run_pending();

  ASSERT_EQ(page.deliveries.size(), 2u);
  EXPECT_EQ(json::parse(page.deliveries[0].json_text)["event"], "quvo://navigate");
  EXPECT_EQ(page.deliveries[1].callback_id, 4u);
  // A direct callback gets the bare JSON value, without the event, id and payload wrapper that
  // listeners get.
  EXPECT_EQ(page.deliveries[1].json_text, "\"for the new document\"");
  EXPECT_EQ(native, 1);
}

TEST(EventBus, EventNames) {
  EXPECT_TRUE(EventBus::is_valid_name("quvo://voice-state"));
  EXPECT_TRUE(EventBus::is_valid_name("meeting_segment"));
  EXPECT_FALSE(EventBus::is_valid_name(""));
  EXPECT_FALSE(EventBus::is_valid_name("bad name"));
  EXPECT_FALSE(EventBus::is_valid_name("a.b"));
}

}  // namespace
}  // namespace quvo::shell::core
