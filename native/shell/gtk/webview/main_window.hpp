// The application's window with its web view, serving our own scheme from the asset table.
// Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <vector>

#include "shell/core/result.hpp"
#include "shell/core/window_port.hpp"

namespace quvo::shell::core {
class App;
class AssetTable;
}  // namespace quvo::shell::core

namespace quvo::shell::gtk {

struct WindowSpec {
  std::string label = "main";
  std::string url = "index.html";
  std::string title;
  int width = 1280;
  int height = 900;
  int min_width = 0;
  int min_height = 0;
  bool center = true;
  bool maximized = false;
  bool decorations = true;
  bool resizable = true;
  bool visible = true;
  bool focus = true;
  std::uint8_t background_rgba[4] = {0, 0, 0, 255};
};

struct WebViewSpec {
  std::string scheme;                 // our asset scheme, e.g. "quvo-app"
  std::filesystem::path data_dir;     // persistent website data (local storage, IndexedDB)
  bool automation = false;            // let WebKitWebDriver drive this web view
  bool mock_capture_devices = false;  // fake camera and microphone, for tests
  const core::AssetTable* assets = nullptr;
};

class MainWindow : public core::WindowPort {
 public:
  // Starts loading the page before the application exists, so that the web process starts while
  // the rest of the program sets itself up; the window shows, and the page's calls are answered,
  // once attach() names the application.
  static core::Result<std::unique_ptr<MainWindow>> open(const WindowSpec& window,
                                                        const WebViewSpec& webview,
                                                        const nlohmann::json& page_settings);
  void attach(core::App& app);

  // open() and attach() at once.
  static core::Result<std::unique_ptr<MainWindow>> create(core::App& app, const WindowSpec& window,
                                                          const WebViewSpec& webview,
                                                          const nlohmann::json& page_settings);
  ~MainWindow() override;

  core::Result<void> show() override;
  core::Result<void> hide() override;
  core::Result<void> set_focus() override;
  core::Result<void> maximize() override;
  core::Result<bool> is_visible() override;
  void activate_keyboard() override;
  core::Result<void> start_dragging() override;

  // The origin of our own pages, e.g. "quvo-app://localhost".
  const std::string& origin() const;

  // The toolkit's window and web view, for the other adapters of this layer; defined in
  // shell/gtk/webview/main_window_widgets.hpp.
  struct Widgets;
  Widgets widgets() const;

  struct Native;

 private:
  explicit MainWindow(std::unique_ptr<Native> native);
  std::unique_ptr<Native> native_;
};

// Sets the icon every window without one of its own shows: `rgba` is size x size pixels.
void set_default_window_icon(std::span<const unsigned char> rgba, int size);

}  // namespace quvo::shell::gtk
