// Tray texts per voice state; the tooltip is set on the main thread and waited for from elsewhere.
#include "src/app/desktop/voice_state.hpp"

#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <string>

#include "shell/core/app_handle.hpp"
#include "src/app/desktop/listen_item.hpp"
#include "src/app/desktop/tray.hpp"

namespace quvo::app {
namespace {

namespace core = shell::core;

void run_on_main_and_wait(const core::AppHandle& app, const std::function<void()>& job) {
  if (app.is_main_thread()) return job();
  std::promise<void> done;
  auto finished = done.get_future();
  app.post_main([&] {
    job();
    done.set_value();
  });
  finished.wait();
}

}  // namespace

TrayTexts tray_texts(std::string_view voice_state) {
  if (voice_state == "listening") return {"Quvo — listening", "Stop Listening"};
  if (voice_state == "thinking") return {"Quvo — thinking", "Start Listening"};
  if (voice_state == "speaking") return {"Quvo — speaking", "Start Listening"};
  return {"Quvo", "Start Listening"};
}

void on_voice_state(const core::AppHandle& app, const nlohmann::json& payload) {
  auto texts = tray_texts(payload.is_string() ? payload.get_ref<const std::string&>() : "");

  auto icons = app.state<shell::gtk::TrayIcons>();
  if (auto icon = icons ? icons->by_id(kTrayId) : nullptr)
    run_on_main_and_wait(app, [&] { (void)icon->set_tooltip(std::string(texts.tooltip)); });

  auto listen = app.state<ListenItem>();
  if (!listen) return;
  auto item = listen->lock();
  if (item.is_poisoned() || !*item) return;
  (void)(*item)->set_text(std::string(texts.listen_label));
}

}  // namespace quvo::app
