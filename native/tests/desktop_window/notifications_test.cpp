// Notifications as the session's notification server receives them, from a stand-in server.
#include "shell/gtk/notifications.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "shell/runtime/child.hpp"
#include "tests/desktop_window/bus_client.hpp"
#include "tests/desktop_window/main_loop.hpp"

namespace quvo::shell::gtk {
namespace {

constexpr const char* kServerName = "org.freedesktop.Notifications";

// Runs the fake notification server as a child process that writes what it receives to a file, one
// JSON object per line. The constructor and destructor wait for the bus name to be taken and given
// up, so a server exists for exactly this object's lifetime. Starting can fail quietly, so tests
// check is_up() first.
class StandInServer {
 public:
  explicit StandInServer(bool reads_markup)
      : record_(std::filesystem::temp_directory_path() /
                ("notifications-" + std::to_string(::getpid()) + ".jsonl")) {
    // The path depends only on the process id, so tests in one process share it, and records left
    // by an earlier one would be counted again.
    std::filesystem::remove(record_);
    std::vector<std::string> argv{QUVO_FAKE_NOTIFICATION_SERVER, record_.string()};
    if (!reads_markup) argv.push_back("--plain");
    auto started = runtime::Child::start(argv);
    if (started) child_.emplace(std::move(*started));
    tests::BusClient bus;
    is_up_ = child_ && tests::turn_main_loop_until([&] { return bus.has_owner(kServerName); });
  }
  ~StandInServer() {
    if (child_) {
      (void)child_->kill(SIGTERM);
      (void)child_->wait();
    }
    // Waiting for the name to be released keeps this server out of the next test; the one that
    // expects no server depends on it.
    tests::BusClient bus;
    tests::turn_main_loop_until([&] { return !bus.has_owner(kServerName); });
    std::filesystem::remove(record_);
  }

  bool is_up() const { return is_up_; }

  // Reads the file from the start on each call, without waiting for more. A missing file gives an
  // empty list.
  std::vector<nlohmann::json> received() const {
    std::vector<nlohmann::json> out;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
  }

 private:
  std::filesystem::path record_;
  std::optional<runtime::Child> child_;
  bool is_up_ = false;
};

// Holds each character the markup case must escape, quotes, ampersand and angle brackets, plus a
// newline that must pass unchanged.
const std::string kBody = "Line one\n\"quoted\" & <b>not bold</b>";

TEST(Notifications, AMarkupServerGetsTheBodyEscapedSoItShowsTheCharacters) {
  StandInServer server(true);
  ASSERT_TRUE(server.is_up());
  auto notifications = make_desktop_notifications("Quvo");
  auto shown = notifications->show("Quvo", kBody);
  ASSERT_TRUE(shown) << shown.error();
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["app"], "Quvo");
  EXPECT_EQ(received[0]["summary"], "Quvo");
  // For example, <b> arrives as &lt;b&gt;, which a markup server shows as the three characters <b>
  // and not as bold type.
  EXPECT_EQ(received[0]["body"], "Line one\n&quot;quoted&quot; &amp; &lt;b&gt;not bold&lt;/b&gt;");
}

TEST(Notifications, APlainServerGetsTheBodyAsItIs) {
  StandInServer server(false);
  ASSERT_TRUE(server.is_up());
  auto shown = make_desktop_notifications("Quvo")->show("Quvo", kBody);
  ASSERT_TRUE(shown) << shown.error();
  auto received = server.received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["body"], kBody);
}

TEST(Notifications, WithoutAServerShowingAnswersAnError) {
  auto shown = make_desktop_notifications("Quvo")->show("Quvo", "nobody listens");
  EXPECT_FALSE(shown);
}

}  // namespace
}  // namespace quvo::shell::gtk
