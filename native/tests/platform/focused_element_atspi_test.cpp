// The AT-SPI stand-in against a real accessible application: a small GTK program on a private
// display and session bus, whose focused widget the stand-in reads.
#include "src/platform/focused_element.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "shell/runtime/child.hpp"
#include "tests/fakes/private_desktop.hpp"

namespace quvo::platform {
namespace {

namespace runtime = shell::runtime;

// A window with an entry holding the given text, focused, and a button that takes the focus on
// SIGUSR1.
constexpr const char* kProbeApp = R"(
import signal, sys, gi
gi.require_version("Gtk", "3.0")
from gi.repository import GLib, Gtk
window = Gtk.Window(title="probe")
box = Gtk.Box()
entry = Gtk.Entry(text=sys.argv[1])
button = Gtk.Button(label="Send")
box.add(entry)
box.add(button)
window.add(box)
window.show_all()
window.present()
entry.grab_focus()
GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, lambda: button.grab_focus() or True)
Gtk.main()
)";

const std::string kEntryText = "Dear Sam, caf\xC3\xA9 at 3 \xE2\x9C\x93";

class FocusedElementAtspi : public testing::Test {
 protected:
  void SetUp() override {
    auto started = tests::PrivateDesktop::start({.width = 640, .height = 480});
    ASSERT_TRUE(started) << started.error();
    desktop_ = std::move(*started);
  }

  void TearDown() override {
    if (!probe_) return;
    (void)probe_->kill(SIGCONT);
    (void)probe_->kill(SIGTERM);
    (void)probe_->wait();
  }

  void start_probe(const std::string& text) {
    runtime::SpawnOptions options;
    options.environment = desktop_->environment();
    auto probe = runtime::Child::start({"/usr/bin/python3", "-c", kProbeApp, text}, options);
    ASSERT_TRUE(probe) << probe.error();
    probe_.emplace(std::move(*probe));
  }

  // Asks until the answer is no longer `before`: the probe needs a moment to show its window and
  // register, and to move its focus.
  std::optional<std::string> value_other_than(FocusedElement& focused,
                                              const std::optional<std::string>& before) {
    std::optional<std::string> value = before;
    for (int attempt = 0; attempt < 100 && value == before; ++attempt) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      value = focused.focused_text_value();
    }
    return value;
  }

  std::unique_ptr<tests::PrivateDesktop> desktop_;
  std::optional<runtime::Child> probe_;
};

TEST_F(FocusedElementAtspi, ReadsTheFocusedEntryOfAnotherApplication) {
  start_probe(kEntryText);
  auto focused = make_focused_element();
  EXPECT_EQ(value_other_than(*focused, std::nullopt), kEntryText);
  EXPECT_TRUE(focused->is_trusted());
}

TEST_F(FocusedElementAtspi, ElementWithoutTextHasNoValue) {
  start_probe("first");
  auto focused = make_focused_element();
  ASSERT_EQ(value_other_than(*focused, std::nullopt), "first");
  ASSERT_TRUE(probe_->kill(SIGUSR1));
  EXPECT_EQ(value_other_than(*focused, "first"), std::nullopt);
}

// An application that stops answering costs the budget and gives no value, never a hang.
TEST_F(FocusedElementAtspi, StoppedApplicationGivesNoValue) {
  start_probe(kEntryText);
  auto focused = make_focused_element();
  ASSERT_EQ(value_other_than(*focused, std::nullopt), kEntryText);
  ASSERT_TRUE(probe_->kill(SIGSTOP));
  EXPECT_EQ(focused->focused_text_value(), std::nullopt);
}

TEST_F(FocusedElementAtspi, WithoutAnyBusItIsNotTrusted) {
  const std::string address = desktop_->bus_address();
  const char* runtime_dir = std::getenv("XDG_RUNTIME_DIR");
  const std::optional<std::string> saved_runtime_dir =
      runtime_dir ? std::optional<std::string>(runtime_dir) : std::nullopt;
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::unsetenv("XDG_RUNTIME_DIR");
  auto focused = make_focused_element();
  const bool trusted = focused->is_trusted();
  const auto value = focused->focused_text_value();
  ::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
  if (saved_runtime_dir) ::setenv("XDG_RUNTIME_DIR", saved_runtime_dir->c_str(), 1);
  EXPECT_FALSE(trusted);
  EXPECT_EQ(value, std::nullopt);
}

}  // namespace
}  // namespace quvo::platform
