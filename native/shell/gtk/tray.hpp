// Tray icons: an icon in the desktop's status area with a small menu, and the application's
// registry of them by id. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::shell::gtk {

struct RgbaImage {
  std::vector<unsigned char> rgba;  // width x height pixels, 4 bytes each, rows top to bottom
  int width = 0;
  int height = 0;
};

// One row of a tray menu; a row without an id is a separator.
struct TrayMenuEntry {
  std::string id;
  std::string label;
  bool is_separator() const { return id.empty(); }
};

enum class PointerButton { Left, Right, Middle };
enum class ButtonState { Down, Up };

// A pointer click on the icon itself (not on its menu).
struct TrayIconEvent {
  PointerButton button = PointerButton::Left;
  ButtonState state = ButtonState::Up;
};

// A menu row whose text changes after the menu is built.
class TrayMenuItem {
 public:
  virtual ~TrayMenuItem() = default;
  virtual core::Result<void> set_text(const std::string& text) = 0;
};

class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  virtual const std::string& id() const = 0;
  virtual core::Result<void> set_tooltip(const std::string& text) = 0;
  // The menu row with this id, or null.
  virtual std::shared_ptr<TrayMenuItem> menu_item(std::string_view id) = 0;
};

struct TrayIconSettings {
  std::string id;
  RgbaImage image;
  std::string tooltip;
  std::vector<TrayMenuEntry> menu;
  std::function<void(std::string_view item_id)> on_menu_event;
  std::function<void(const TrayIconEvent&)> on_icon_event;
};

// An Ayatana application indicator, published on the session bus for the panel to draw. The
// panel owns the clicks: it opens the menu itself and offers no tooltip. The tooltip text becomes
// the indicator's title, and the one click the panel hands over (the secondary activation, a
// middle click on most panels) reaches `on_icon_event` as a left-button release. The image is
// drawn as it is: indicators have no template (monochrome mask) images.
core::Result<std::shared_ptr<TrayIcon>> make_tray_icon(TrayIconSettings settings);

// The application's tray icons, kept alive here for the life of the process.
class TrayIcons {
 public:
  void add(std::shared_ptr<TrayIcon> icon);
  std::shared_ptr<TrayIcon> by_id(std::string_view id) const;

 private:
  std::map<std::string, std::shared_ptr<TrayIcon>, std::less<>> icons_;
};

}  // namespace quvo::shell::gtk
