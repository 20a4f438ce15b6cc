// Tray icons as app indicators: the image goes through a PNG file, and a separator takes the click.
#include "shell/gtk/tray.hpp"

#include "shell/gtk/glib_ownership.hpp"

#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include <list>
#include <utility>

namespace quvo::shell::gtk {
namespace {

// A handle to one menu row that callers may keep past the icon itself. It holds its own reference
// to the widget, so setting the text after the menu is destroyed still touches a live object,
// though no row shows it.
class IndicatorMenuItem : public TrayMenuItem {
 public:
  explicit IndicatorMenuItem(GtkWidget* item) : item_(GTK_WIDGET(g_object_ref(item))) {}
  IndicatorMenuItem(const IndicatorMenuItem&) = delete;
  IndicatorMenuItem& operator=(const IndicatorMenuItem&) = delete;

  core::Result<void> set_text(const std::string& text) override {
    gtk_menu_item_set_label(GTK_MENU_ITEM(item_.get()), text.c_str());
    return {};
  }

 private:
  Owned<GtkWidget> item_;
};

// Indicators take their image from a file: the folder becomes the indicator's icon theme path.
core::Result<std::string> write_icon_file(const std::string& id, const RgbaImage& image) {
  // The pixbuf reads the buffer by these dimensions without checking its length, so a short one
  // would be read past its end. A 22 x 22 image must hold exactly 22 * 22 * 4 = 1936 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return core::fail("the tray image of " + id + " has the wrong size");
  // The pixbuf borrows the pixels rather than copying them, so `image` must outlive it. Rows are
  // packed without padding: 22 pixels make a stride of 88 bytes.
  Owned<GdkPixbuf> pixbuf(gdk_pixbuf_new_from_data(image.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8,
                                                   image.width, image.height, image.width * 4,
                                                   nullptr, nullptr));
  gchar* encoded_png = nullptr;
  gsize size = 0;
  OwnedError error;
  gboolean encoded =
      gdk_pixbuf_save_to_buffer(pixbuf.get(), &encoded_png, &size, "png", error.out(), nullptr);
  OwnedChars png(encoded_png);
  std::string prefix = std::string(g_get_prgname() ? g_get_prgname() : "app") + "-tray";
  OwnedChars folder(g_build_filename(g_get_user_runtime_dir(), prefix.c_str(), nullptr));
  std::string file_name = id + ".png";
  // The file is named after the id, so a second icon with the same id overwrites the first one's
  // image.
  OwnedChars path(g_build_filename(folder.get(), file_name.c_str(), nullptr));
  // A failed encoding keeps its error: the writing is then never tried.
  bool written = encoded && g_mkdir_with_parents(folder.get(), 0700) == 0 &&
                 g_file_set_contents(path.get(), png.get(), static_cast<gssize>(size), error.out());
  if (!written) {
    // Creating the folder reports through errno and sets no GError, hence the fallback text.
    return core::fail("cannot write the tray image of " + id + ": " +
                      error.text("cannot create the folder"));
  }
  return std::string(folder.get());
}

class Indicator : public TrayIcon {
 public:
  Indicator(TrayIconSettings settings, const std::string& icon_folder)
      : id_(std::move(settings.id)),
        on_menu_event_(std::move(settings.on_menu_event)),
        on_icon_event_(std::move(settings.on_icon_event)) {
    // The id doubles as the icon name: with the folder as theme path, "main" finds the "main.png"
    // written there.
    indicator_.reset(app_indicator_new_with_path(
        id_.c_str(), id_.c_str(), APP_INDICATOR_CATEGORY_APPLICATION_STATUS, icon_folder.c_str()));
    // A new menu has a floating reference; sinking it makes this object an owner.
    menu_.reset(GTK_WIDGET(g_object_ref_sink(gtk_menu_new())));
    GtkWidget* click_target = nullptr;
    for (const auto& entry : settings.menu) {
      if (entry.is_separator()) {
        GtkWidget* separator = gtk_separator_menu_item_new();
        // The secondary activation must name a visible row of the menu. A separator is a row no
        // panel lets the user choose, so it carries the icon's click without adding a row.
        if (!click_target) {
          // Only the first separator carries the click. A menu without one leaves `on_icon_event_`
          // uncalled.
          click_target = separator;
          g_signal_connect(separator, "activate", G_CALLBACK(&Indicator::on_click), this);
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), separator);
        continue;
      }
      GtkWidget* item = gtk_menu_item_new_with_label(entry.label.c_str());
      // The row keeps its own copy of the id, because `settings` is gone once the constructor
      // returns.
      auto& row = rows_.emplace_back(Row{this, entry.id});
      g_signal_connect(item, "activate", G_CALLBACK(&Indicator::on_item), &row);
      gtk_menu_shell_append(GTK_MENU_SHELL(menu_.get()), item);
      items_.emplace_back(entry.id, std::make_shared<IndicatorMenuItem>(item));
    }
    // Widgets start hidden, so this comes before a row is named as the activation target.
    gtk_widget_show_all(menu_.get());
    app_indicator_set_menu(indicator_.get(), GTK_MENU(menu_.get()));
    if (click_target) app_indicator_set_secondary_activate_target(indicator_.get(), click_target);
    app_indicator_set_title(indicator_.get(), settings.tooltip.c_str());
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_ACTIVE);
  }

  // Destroying the menu, not just dropping our reference, disposes its rows and disconnects their
  // signals. This must happen before the members go, since the handlers point at `this` and into
  // `rows_`, and a row may live on through a handle from menu_item().
  ~Indicator() override {
    app_indicator_set_status(indicator_.get(), APP_INDICATOR_STATUS_PASSIVE);
    indicator_.reset();
    gtk_widget_destroy(menu_.get());
    menu_.reset();
  }
  Indicator(const Indicator&) = delete;
  Indicator& operator=(const Indicator&) = delete;

  const std::string& id() const override { return id_; }

  core::Result<void> set_tooltip(const std::string& text) override {
    app_indicator_set_title(indicator_.get(), text.c_str());
    return {};
  }

  std::shared_ptr<TrayMenuItem> menu_item(std::string_view id) override {
    // Separators are not in `items_`, so an empty id finds nothing; of duplicate ids the first row
    // wins.
    for (const auto& [item_id, item] : items_)
      if (item_id == id) return item;
    return nullptr;
  }

 private:
  struct Row {
    Indicator* owner;
    std::string id;
  };

  static void on_item(GtkMenuItem*, gpointer data) {
    const auto& row = *static_cast<const Row*>(data);
    if (row.owner->on_menu_event_) row.owner->on_menu_event_(row.id);
  }

  static void on_click(GtkMenuItem*, gpointer data) {
    auto* self = static_cast<Indicator*>(data);
    if (self->on_icon_event_) self->on_icon_event_({PointerButton::Left, ButtonState::Up});
  }

  std::string id_;
  std::function<void(std::string_view)> on_menu_event_;
  std::function<void(const TrayIconEvent&)> on_icon_event_;
  Owned<AppIndicator> indicator_;
  Owned<GtkWidget> menu_;
  std::list<Row> rows_;  // stable addresses: the rows' signal data
  std::vector<std::pair<std::string, std::shared_ptr<IndicatorMenuItem>>> items_;
};

}  // namespace

core::Result<std::shared_ptr<TrayIcon>> make_tray_icon(TrayIconSettings settings) {
  if (settings.id.empty()) return core::fail("a tray icon needs an id");
  // The image is written before `settings` is moved from, and a failure here means no indicator is
  // created.
  auto folder = write_icon_file(settings.id, settings.image);
  if (!folder) return folder.failure();
  return std::shared_ptr<TrayIcon>(std::make_shared<Indicator>(std::move(settings), *folder));
}

void TrayIcons::add(std::shared_ptr<TrayIcon> icon) {
  // The id is copied first because the assignment below empties `icon`, which must not be null. An
  // icon already stored under that id is replaced, and the registry's share of it dropped.
  auto id = icon->id();
  icons_[std::move(id)] = std::move(icon);
}

std::shared_ptr<TrayIcon> TrayIcons::by_id(std::string_view id) const {
  // The map's transparent comparator lets the view be looked up without building a string.
  auto it = icons_.find(id);
  return it == icons_.end() ? nullptr : it->second;
}

}  // namespace quvo::shell::gtk
