// The tray follows the voice state, setting its tooltip on the main thread without a deadlock.
#include "src/app/desktop/voice_state.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "src/app/desktop/listen_item.hpp"
#include "src/app/desktop/tray.hpp"
#include "tests/desktop/desktop_app.hpp"

namespace quvo::app {
namespace {

using nlohmann::json;
using shell::gtk::TrayIcon;
using shell::gtk::TrayIcons;
using shell::gtk::TrayMenuItem;

struct VoiceStateRow {
  std::string state;
  std::string tooltip;
  std::string label;
};

class TrayTextsTest : public ::testing::TestWithParam<VoiceStateRow> {};

TEST_P(TrayTextsTest, ChoosesTooltipAndListenLabel) {
  auto texts = tray_texts(GetParam().state);
  EXPECT_EQ(texts.tooltip, GetParam().tooltip);
  EXPECT_EQ(texts.listen_label, GetParam().label);
}

INSTANTIATE_TEST_SUITE_P(
    VoiceStates, TrayTextsTest,
    ::testing::Values(VoiceStateRow{"listening", "Quvo \u2014 listening", "Stop Listening"},
                      VoiceStateRow{"thinking", "Quvo \u2014 thinking", "Start Listening"},
                      VoiceStateRow{"speaking", "Quvo \u2014 speaking", "Start Listening"},
                      VoiceStateRow{"idle", "Quvo", "Start Listening"},
                      VoiceStateRow{"paused", "Quvo", "Start Listening"},
                      VoiceStateRow{"Listening", "Quvo", "Start Listening"},
                      VoiceStateRow{"", "Quvo", "Start Listening"}));

class RecordingMenuItem : public TrayMenuItem {
 public:
  shell::core::Result<void> set_text(const std::string& value) override {
    text = value;
    return {};
  }
  std::string text = "Start Listening";
};

class RecordingTrayIcon : public TrayIcon {
 public:
  explicit RecordingTrayIcon(std::string id) : id_(std::move(id)) {}
  const std::string& id() const override { return id_; }
  shell::core::Result<void> set_tooltip(const std::string& text) override {
    tooltip = text;
    return {};
  }
  std::shared_ptr<TrayMenuItem> menu_item(std::string_view) override { return nullptr; }
  std::string tooltip = "Quvo";

 private:
  std::string id_;
};

struct Tray {
  std::shared_ptr<RecordingTrayIcon> icon = std::make_shared<RecordingTrayIcon>("quvo-tray");
  std::shared_ptr<RecordingMenuItem> listen = std::make_shared<RecordingMenuItem>();
  std::shared_ptr<ListenItem> listen_item = std::make_shared<ListenItem>(listen);

  shell::core::Builder builder(bool with_icon = true) {
    auto icons = std::make_shared<TrayIcons>();
    if (with_icon) icons->add(icon);
    shell::core::Builder builder;
    builder.manage(icons);
    builder.manage(listen_item);
    return builder;
  }
};

TEST(VoiceStateListener, FollowsThePageAndRestoresOnIdle) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder());
  auto app = desktop.handle();

  on_voice_state(app, json("listening"));
  EXPECT_EQ(tray.icon->tooltip, "Quvo \u2014 listening");
  EXPECT_EQ(tray.listen->text, "Stop Listening");

  on_voice_state(app, json("idle"));
  EXPECT_EQ(tray.icon->tooltip, "Quvo");
  EXPECT_EQ(tray.listen->text, "Start Listening");
}

// The page's events arrive on the main thread: nothing queued there may be waited for, so the
// tooltip is set before the main context runs anything.
TEST(VoiceStateListener, OnTheMainThreadSetsTheTooltipWithoutQueueing) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder());
  on_voice_state(desktop.handle(), json("thinking"));
  EXPECT_EQ(tray.icon->tooltip, "Quvo \u2014 thinking");
  EXPECT_EQ(desktop.main.run_pending(), 0);
}

TEST(VoiceStateListener, FromAnotherThreadWaitsForTheMainThread) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder());
  std::thread caller([app = desktop.handle()] { on_voice_state(app, json("speaking")); });
  while (desktop.main.run_until_idle(50) == 0) {
  }
  caller.join();
  EXPECT_EQ(tray.icon->tooltip, "Quvo \u2014 speaking");
}

TEST(VoiceStateListener, PoisonedListenLockKeepsTheLabelButNotTheTooltip) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder());
  try {
    auto guard = tray.listen_item->lock();
    throw std::runtime_error("a holder fails");
  } catch (const std::runtime_error&) {
  }
  on_voice_state(desktop.handle(), json("listening"));
  EXPECT_EQ(tray.icon->tooltip, "Quvo \u2014 listening");
  EXPECT_EQ(tray.listen->text, "Start Listening");
}

TEST(VoiceStateListener, WithoutTheTrayIconStillRelabelsTheListenRow) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder(false));
  on_voice_state(desktop.handle(), json("listening"));
  EXPECT_EQ(tray.listen->text, "Stop Listening");
}

TEST(VoiceStateListener, PayloadThatIsNoTextReadsAsIdle) {
  Tray tray;
  tests::DesktopApp desktop(true, tray.builder());
  on_voice_state(desktop.handle(), json("listening"));
  on_voice_state(desktop.handle(), json{{"state", "listening"}});
  EXPECT_EQ(tray.icon->tooltip, "Quvo");
  EXPECT_EQ(tray.listen->text, "Start Listening");
}

}  // namespace
}  // namespace quvo::app
