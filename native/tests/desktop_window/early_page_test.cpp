// A window opened before the application exists loads its page at once; it shows, and the page's
// calls made meanwhile are answered in their order, once the application is attached.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "shell/core/assets/asset_table.hpp"
#include "shell/core/ipc/invoke.hpp"
#include "shell/gtk/webview/main_window.hpp"
#include "shell/gtk/webview/main_window_widgets.hpp"
#include "tests/desktop/desktop_app.hpp"
#include "tests/desktop_window/fixture_page.hpp"
#include "tests/desktop_window/main_loop.hpp"

namespace quvo::shell::gtk {
namespace {

// Answers "echo" with its argument, and records the order the calls came in.
core::Builder echoing(std::vector<std::string>& seen) {
  // The returned builder's handler keeps a reference to `seen`, so that vector has to outlive the
  // application built from it.
  core::Builder builder;
  builder.invoke_handler([&seen](core::Invoke& call, core::AppHandle&) {
    // False tells the dispatcher that this handler did not take the call; only "echo" gets past
    // this line and is recorded.
    if (call.command != "echo") return false;
    seen.push_back(call.args.value("text", ""));
    call.reply.resolve(call.args);
    return true;
  });
  return builder;
}

// Runs `script` in the page and blocks, turning the main loop, until WebKit hands back the result.
// Only a string comes through: a script that throws, or that ends in a promise, number or array,
// gives null. That is why the scripts here end in JSON.stringify(...) or a literal such as
// 'asked'.
std::optional<std::string> page_value(WebKitWebView* view, const char* script) {
  std::optional<std::string> value;
  bool done = false;
  // WebKit takes a plain C callback, which a capturing lambda cannot become, so the locals are
  // reached through this struct.
  struct Wait {
    std::optional<std::string>* value;
    bool* done;
  } wait{&value, &done};
  webkit_web_view_evaluate_javascript(
      view, script, -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* wait = static_cast<Wait*>(data);
        JSCValue* answer =
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, nullptr);
        if (answer && jsc_value_is_string(answer)) {
          // jsc_value_to_string hands over a new string, which is copied into the optional before
          // it is freed.
          gchar* text = jsc_value_to_string(answer);
          *wait->value = text;
          g_free(text);
        }
        if (answer) g_object_unref(answer);
        *wait->done = true;
      },
      &wait);
  tests::turn_main_loop_until([&] { return done; });
  return value;
}

class EarlyPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
    auto assets = tests::fixture_page_assets();
    ASSERT_TRUE(assets) << assets.error();
    assets_.emplace(std::move(*assets));
    WindowSpec window;
    window.title = "early page";
    const WebViewSpec webview = tests::fixture_page_webview(*assets_, "quvo-early-page-test");
    auto opened = MainWindow::open(window, webview, nlohmann::json::object());
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
  }

  // The order of these members matters. The handler inside desktop_ refers to seen_, and the web
  // view in window_ holds a pointer to the table in assets_. Destruction runs backwards, so the
  // window goes before its assets, and the application before the vector it writes to.
  std::vector<std::string> seen_;
  tests::DesktopApp desktop_{true, echoing(seen_)};
  std::optional<core::AssetTable> assets_;
  std::unique_ptr<MainWindow> window_;
};

TEST_F(EarlyPageTest, CallsBeforeTheApplicationAreHeldThenAnsweredInOrder) {
  WebKitWebView* view = window_->widgets().view;
  ASSERT_TRUE(tests::turn_main_loop_until([&] { return !webkit_web_view_is_loading(view); }));
  EXPECT_FALSE(gtk_widget_get_visible(GTK_WIDGET(window_->widgets().window)));

  // `answers` is set on window so that later, separate scripts can read it. Nothing here awaits
  // the promises: the script ends at once with 'asked' while both calls are still open.
  page_value(view,
             "window.answers = [];"
             "for (const text of ['first', 'second'])"
             "  window.__QUVO_IPC__.invoke('echo', { text }).then((v) => answers.push(v.text));"
             "'asked'");
  // Gives a premature answer time to reach the page, so that the empty array below means the calls
  // are held and not merely slow.
  tests::turn_main_loop_for(std::chrono::milliseconds(200));
  EXPECT_EQ(page_value(view, "JSON.stringify(answers)"), "[]") << "nothing answers yet";

  window_->attach(desktop_.app());
  desktop_.settle();
  EXPECT_TRUE(gtk_widget_get_visible(GTK_WIDGET(window_->widgets().window)));
  std::optional<std::string> answers;
  // An answer goes from the handler back to the page in several steps, so each turn settles the
  // application and then reads the array again.
  EXPECT_TRUE(tests::turn_main_loop_until([&] {
    desktop_.settle();
    answers = page_value(view, "JSON.stringify(answers)");
    return answers == "[\"first\",\"second\"]";
  })) << answers.value_or("no answer");
  // The array in the page shows the order in which the promises resolved; this shows the order in
  // which the handler saw the calls.
  EXPECT_EQ(seen_, (std::vector<std::string>{"first", "second"}));

  // Once attached, a call is answered at once.
  page_value(view, "window.__QUVO_IPC__.invoke('echo', { text: 'third' }).then((v) => answers.push(v.text)); 'asked'");
  EXPECT_TRUE(tests::turn_main_loop_until([&] {
    desktop_.settle();
    return page_value(view, "JSON.stringify(answers)") == "[\"first\",\"second\",\"third\"]";
  }));
}

}  // namespace
}  // namespace quvo::shell::gtk
