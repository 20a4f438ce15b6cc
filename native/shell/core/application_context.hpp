// What an application hands the shell at start: its configuration, package facts, default window
// icon, permission table and embedded assets. Built once on a start-up thread, then only read.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "shell/core/assets/asset_table.hpp"
#include "shell/core/ipc/acl.hpp"

namespace quvo::shell::core {

struct AppIdentity {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain; names the per-user data and configuration folders
};

struct Rgba {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;
  bool operator==(const Rgba&) const = default;
};

enum class TitleBarStyle { Visible, Transparent, Overlay };
enum class ScrollBarStyle { Default, Overlay };
enum class Theme { Light, Dark };

// One window the shell creates. Sizes are logical pixels; an absent value leaves the shell's
// default.
struct WindowConfig {
  std::string label;
  bool create = true;
  std::string url;  // relative: a path of the embedded assets
  std::string title;
  double width = 800;
  double height = 600;
  std::optional<double> min_width;
  std::optional<double> min_height;
  std::optional<double> max_width;
  std::optional<double> max_height;
  std::optional<double> x;
  std::optional<double> y;
  bool center = false;
  bool maximized = false;
  bool decorations = true;
  TitleBarStyle title_bar_style = TitleBarStyle::Visible;
  bool hidden_title = false;
  std::optional<Rgba> background_color;
  bool shadow = true;
  bool drag_drop_enabled = true;
  bool focus = true;
  bool focusable = true;
  bool visible = true;
  bool resizable = true;
  bool maximizable = true;
  bool minimizable = true;
  bool closable = true;
  bool allow_link_preview = true;
  bool general_autofill_enabled = true;
  ScrollBarStyle scroll_bar_style = ScrollBarStyle::Default;
  bool fullscreen = false;
  bool transparent = false;
  bool always_on_bottom = false;
  bool always_on_top = false;
  bool visible_on_all_workspaces = false;
  bool content_protected = false;
  bool skip_taskbar = false;
  bool accept_first_mouse = false;
  bool incognito = false;
  bool zoom_hotkeys_enabled = false;
  bool browser_extensions_enabled = false;
  bool use_https_scheme = false;
  bool javascript_disabled = false;
  bool disable_input_accessory_view = false;
  std::optional<std::string> user_agent;
  std::optional<Theme> theme;  // absent: follow the system appearance
  std::optional<bool> devtools;
};

struct SecurityConfig {
  std::optional<std::string> content_security_policy;  // absent: pages are served without one
  bool freeze_prototype = false;
};

struct BuildConfig {
  std::string frontend_dist;  // relative to the native project
  std::string dev_url;        // development runs only
};

struct BundleConfig {
  std::vector<std::string> icons;
};

// Service name to the settings object that service reads when it is registered.
using PluginSettings = std::map<std::string, nlohmann::json, std::less<>>;

struct AppConfig {
  AppIdentity identity;
  std::vector<WindowConfig> windows;
  SecurityConfig security;
  BuildConfig build;
  BundleConfig bundle;
  bool use_gtk_application_id = false;
  PluginSettings plugins;

  // Out of line so that holders of the configuration need not see the full JSON type.
  AppConfig();
  AppConfig(const AppConfig&);
  AppConfig(AppConfig&&) noexcept;
  AppConfig& operator=(const AppConfig&);
  AppConfig& operator=(AppConfig&&) noexcept;
  ~AppConfig();
};

struct SemVer {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::string pre_release;
  std::string build_metadata;
  bool operator==(const SemVer&) const = default;
};

struct PackageDetails {
  std::string name;
  SemVer version;
  std::string authors;
  std::string description;
  std::string package_name;  // the native program's package
};

// 8-bit RGBA rows, top to bottom; the bytes live in the program for its whole life.
struct WindowIcon {
  std::span<const unsigned char> rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct ApplicationContext {
  AppConfig config;
  PackageDetails package;
  WindowIcon default_window_icon;  // for any window that sets no icon of its own
  Acl acl;
  AssetTable assets;
};

}  // namespace quvo::shell::core
