// The configuration, checked field by field and written out as assignments to the shell's records.
#include "tools/manifest_gen/config_source.hpp"

#include "tools/manifest_gen/cpp_source.hpp"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace quvo::tools {
namespace {

using nlohmann::json;

// Checks a JSON configuration strictly and answers C++ source text that rebuilds it. config_source
// wraps the whole document in one ObjectReader and passes it to the section builders, which take
// their members from it and open further readers for nested objects. The text of app_config is
// begun by identity_and_package_source, continued by app_section_source and closed by
// build_bundle_plugins_source, so that order is fixed. A reader remembers the keys it was asked
// for, so no_other_keys has to follow the last lookup. Failures travel up as Results whose
// messages name the section.
enum class Kind { Bool, Number, Text, TitleBarStyle, ScrollBarStyle, Theme, Color };

// One row drives the whole path of a setting: key is looked up in the JSON, kind picks the type
// check and the conversion, and member is the name assigned in the generated code.
struct Field {
  std::string_view key;
  std::string_view member;
  Kind kind;
  bool required;  // the record's optional members may be left out
};

// A window key without a row here is refused as unknown, so a new setting needs both a row and a
// member in core::WindowConfig. The row order is also the order of the generated assignments and
// decides which of several errors is reported.
constexpr Field kWindowFields[] = {
    {"label", "label", Kind::Text, true},
    {"create", "create", Kind::Bool, true},
    {"url", "url", Kind::Text, true},
    {"title", "title", Kind::Text, true},
    {"width", "width", Kind::Number, true},
    {"height", "height", Kind::Number, true},
    {"minWidth", "min_width", Kind::Number, false},
    {"minHeight", "min_height", Kind::Number, false},
    {"maxWidth", "max_width", Kind::Number, false},
    {"maxHeight", "max_height", Kind::Number, false},
    {"x", "x", Kind::Number, false},
    {"y", "y", Kind::Number, false},
    {"center", "center", Kind::Bool, true},
    {"maximized", "maximized", Kind::Bool, true},
    {"decorations", "decorations", Kind::Bool, true},
    {"titleBarStyle", "title_bar_style", Kind::TitleBarStyle, true},
    {"hiddenTitle", "hidden_title", Kind::Bool, true},
    {"backgroundColor", "background_color", Kind::Color, false},
    {"shadow", "shadow", Kind::Bool, true},
    {"dragDropEnabled", "drag_drop_enabled", Kind::Bool, true},
    {"focus", "focus", Kind::Bool, true},
    {"focusable", "focusable", Kind::Bool, true},
    {"visible", "visible", Kind::Bool, true},
    {"resizable", "resizable", Kind::Bool, true},
    {"maximizable", "maximizable", Kind::Bool, true},
    {"minimizable", "minimizable", Kind::Bool, true},
    {"closable", "closable", Kind::Bool, true},
    {"allowLinkPreview", "allow_link_preview", Kind::Bool, true},
    {"generalAutofillEnabled", "general_autofill_enabled", Kind::Bool, true},
    {"scrollBarStyle", "scroll_bar_style", Kind::ScrollBarStyle, true},
    {"fullscreen", "fullscreen", Kind::Bool, true},
    {"transparent", "transparent", Kind::Bool, true},
    {"alwaysOnBottom", "always_on_bottom", Kind::Bool, true},
    {"alwaysOnTop", "always_on_top", Kind::Bool, true},
    {"visibleOnAllWorkspaces", "visible_on_all_workspaces", Kind::Bool, true},
    {"contentProtected", "content_protected", Kind::Bool, true},
    {"skipTaskbar", "skip_taskbar", Kind::Bool, true},
    {"acceptFirstMouse", "accept_first_mouse", Kind::Bool, true},
    {"incognito", "incognito", Kind::Bool, true},
    {"zoomHotkeysEnabled", "zoom_hotkeys_enabled", Kind::Bool, true},
    {"browserExtensionsEnabled", "browser_extensions_enabled", Kind::Bool, true},
    {"useHttpsScheme", "use_https_scheme", Kind::Bool, true},
    {"javascriptDisabled", "javascript_disabled", Kind::Bool, true},
    {"disableInputAccessoryView", "disable_input_accessory_view", Kind::Bool, true},
    {"userAgent", "user_agent", Kind::Text, false},
    {"theme", "theme", Kind::Theme, false},
    {"devtools", "devtools", Kind::Bool, false},
};

// Pairs the spelling in the JSON with the C++ expression written for it; the match is exact,
// including case.
struct EnumName {
  std::string_view text;
  std::string_view cpp;
};
constexpr EnumName kTitleBarStyles[] = {{"visible", "core::TitleBarStyle::Visible"},
                                        {"transparent", "core::TitleBarStyle::Transparent"},
                                        {"overlay", "core::TitleBarStyle::Overlay"}};
constexpr EnumName kScrollBarStyles[] = {{"default", "core::ScrollBarStyle::Default"},
                                         {"overlay", "core::ScrollBarStyle::Overlay"}};
constexpr EnumName kThemes[] = {{"light", "core::Theme::Light"}, {"dark", "core::Theme::Dark"}};

// Walks one JSON object: each key read once, unknown keys refused at the end.
class ObjectReader {
 public:
  // The object is held by reference and must outlive the reader. where becomes the prefix of
  // messages, as in: window 0: "url" is missing.
  ObjectReader(const json& object, std::string where) : object_(object), where_(std::move(where)) {}

  bool is_object() const { return object_.is_object(); }
  runtime::Failure failure(const std::string& message) const {
    return runtime::fail(where_ + ": " + message);
  }

  // Has three outcomes: a failure, a null pointer for an optional key that is absent, or a pointer
  // into the JSON that is valid as long as the document is. An optional key that is present with
  // the value null fails as a wrong type; only optional_text treats null as absent.
  runtime::Result<const json*> member(std::string_view key, json::value_t type, bool required) {
    // Noted before the lookup, so a key counts as known whether or not it is present.
    seen_.emplace_back(key);
    const auto found = object_.find(key);
    if (found == object_.end()) {
      if (required) return failure("\"" + std::string(key) + "\" is missing");
      return static_cast<const json*>(nullptr);
    }
    // number_float stands for any number: integers are fine where a size is wanted.
    const bool number_wanted = type == json::value_t::number_float;
    // 800 parses as an unsigned and -5 as a signed integer, so number_float accepts both besides
    // 0.5. Any other wanted type must match exactly: number_unsigned refuses -1 and 32.0.
    if (number_wanted ? !found->is_number() : found->type() != type) {
      return failure("\"" + std::string(key) + "\" has the wrong type");
    }
    return &*found;
  }

  runtime::Result<std::string> text(std::string_view key) {
    auto value = member(key, json::value_t::string, true);
    if (!value) return value.failure();
    return (*value)->get<std::string>();
  }

  // Absent and null both mean "not set".
  runtime::Result<std::optional<std::string>> optional_text(std::string_view key) {
    // Null is caught here because member would call it a wrong type; the key must then be noted by
    // hand, or no_other_keys would refuse it.
    const auto found = object_.find(key);
    if (found != object_.end() && found->is_null()) {
      seen_.emplace_back(key);
      return std::optional<std::string>{};
    }
    auto value = member(key, json::value_t::string, false);
    if (!value) return value.failure();
    if (*value == nullptr) return std::optional<std::string>{};
    return std::optional<std::string>{(*value)->get<std::string>()};
  }

  // Looks at this object's own keys and not into nested objects, which need a reader and a call of
  // their own.
  runtime::Result<void> no_other_keys() const {
    for (const auto& [key, value] : object_.items()) {
      if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) {
        return failure("unknown key \"" + key + "\"");
      }
    }
    return {};
  }

 private:
  const json& object_;
  std::string where_;
  std::vector<std::string> seen_;
};

// The enumeration kinds are plain strings in the JSON and get their values checked later by
// enum_value. With no default case, a compiler can warn when a new Kind is not handled.
json::value_t json_type_of(Kind kind) {
  switch (kind) {
    case Kind::Bool:
      return json::value_t::boolean;
    case Kind::Number:
      return json::value_t::number_float;
    case Kind::Color:
      return json::value_t::array;
    case Kind::Text:
    case Kind::TitleBarStyle:
    case Kind::ScrollBarStyle:
    case Kind::Theme:
      break;
  }
  return json::value_t::string;
}

// N is deduced from the table, so adding a row needs no other change here. The message does not
// name the field; window_source adds that.
template <std::size_t N>
runtime::Result<std::string> enum_value(const EnumName (&names)[N], const std::string& text) {
  for (const EnumName& name : names) {
    if (name.text == text) return std::string(name.cpp);
  }
  return runtime::fail("\"" + text + "\" is not one of its values");
}

// Expects an array, which member has checked. [255, 128, 0, 255] becomes core::Rgba{255, 128, 0,
// 255}.
runtime::Result<std::string> color_value(const json& color) {
  if (color.size() != 4) return runtime::fail("a colour is four numbers: red, green, blue, alpha");
  std::string channels;
  for (const json& channel : color) {
    // The type is tested first, because get would throw on a string and would quietly convert a
    // fraction.
    if (!channel.is_number_unsigned() || channel.get<unsigned>() > 255) {
      return runtime::fail("a colour channel is a whole number from 0 to 255");
    }
    channels += (channels.empty() ? "" : ", ") + std::to_string(channel.get<unsigned>());
  }
  return "core::Rgba{" + channels + "}";
}

// The value must already have passed member with json_type_of(field.kind); the get calls throw on
// any other type.
runtime::Result<std::string> field_value(const Field& field, const json& value) {
  switch (field.kind) {
    case Kind::Bool:
      return std::string(value.get<bool>() ? "true" : "false");
    case Kind::Number:
      // A JSON number is also a valid C++ literal, so 800 and 0.5 are written as they stand.
      return value.dump();
    case Kind::Text:
      return cpp_string_expression(value.get_ref<const std::string&>());
    case Kind::TitleBarStyle:
      return enum_value(kTitleBarStyles, value.get<std::string>());
    case Kind::ScrollBarStyle:
      return enum_value(kScrollBarStyles, value.get<std::string>());
    case Kind::Theme:
      return enum_value(kThemes, value.get<std::string>());
    case Kind::Color:
      return color_value(value);
  }
  return runtime::fail("unknown field kind");
}

// Each window is written as a block with its own braces, so the generated code can use the name
// window again for the next one. The index serves only the messages.
runtime::Result<std::string> window_source(const json& data, std::size_t index) {
  ObjectReader window(data, "window " + std::to_string(index));
  if (!window.is_object()) return window.failure("expected an object");
  std::string source = "  {\n    core::WindowConfig window;\n";
  for (const Field& field : kWindowFields) {
    auto value = window.member(field.key, json_type_of(field.kind), field.required);
    if (!value) return value.failure();
    // An optional setting that was left out produces no line, and the generated record keeps its
    // own default.
    if (*value == nullptr) continue;
    auto cpp = field_value(field, **value);
    if (!cpp) return window.failure("\"" + std::string(field.key) + "\": " + cpp.error());
    // "minWidth": 400 becomes window.min_width = 400;
    source += "    window." + std::string(field.member) + " = " + *cpp + ";\n";
  }
  if (auto checked = window.no_other_keys(); !checked) return checked.failure();
  return source + "    config.windows.push_back(std::move(window));\n  }\n";
}

bool is_numeric(std::string_view text) {
  // The empty test is needed because all_of is true for an empty range. The unsigned char
  // parameter keeps isdigit from getting a negative value, for which it is undefined.
  return !text.empty() && std::all_of(text.begin(), text.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
}

// Dot-separated identifiers of letters, digits and hyphens, none empty.
bool is_dotted_identifiers(std::string_view text) {
  if (text.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    // Without a further dot, npos - start exceeds what is left and substr takes the rest. For "a."
    // start ends up at the length, the last part is empty, and the text is refused.
    const std::string_view part = text.substr(start, dot - start);
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](unsigned char c) {
          return std::isalnum(c) != 0 || c == '-';
        })) {
      return false;
    }
    if (dot == std::string_view::npos) return true;
    start = dot + 1;
  }
}

// Cuts the optional parts off from the right, then splits what is left into three numbers.
// "1.4.0-rc.1+build.7" gives 1, 4 and 0, the pre-release rc.1 and the build build.7; a part that
// is absent is passed on as empty text.
runtime::Result<std::string> semver_source(std::string_view version) {
  const auto bad = [&] {
    return runtime::fail("\"" + std::string(version) + "\" is no semantic version");
  };
  std::string_view rest = version;
  std::string_view build, pre;
  // The build part has to go first, since it may contain hyphens: "1.0.0+a-b" has no pre-release.
  if (const auto plus = rest.find('+'); plus != std::string_view::npos) {
    build = rest.substr(plus + 1);
    rest = rest.substr(0, plus);
    if (!is_dotted_identifiers(build)) return bad();
  }
  // Only the first hyphen separates, so "1.0.0-rc-1" has the pre-release rc-1.
  if (const auto dash = rest.find('-'); dash != std::string_view::npos) {
    pre = rest.substr(dash + 1);
    rest = rest.substr(0, dash);
    if (!is_dotted_identifiers(pre)) return bad();
  }
  std::vector<std::string_view> numbers;
  for (std::size_t start = 0;;) {
    const std::size_t dot = rest.find('.', start);
    numbers.push_back(rest.substr(start, dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  // "1.2" gives two parts and fails here; "1..2" gives three, and its empty one fails the digit
  // test below.
  if (numbers.size() != 3) return bad();
  for (std::string_view number : numbers) {
    // A leading zero is no semantic version and would also turn the generated literal into an
    // octal one. Nineteen digits are the most that fit an unsigned 64-bit number whatever the
    // digits are.
    if (!is_numeric(number) || (number.size() > 1 && number.front() == '0') || number.size() > 19) {
      return bad();
    }
  }
  return "core::SemVer{" + std::string(numbers[0]) + "u, " + std::string(numbers[1]) + "u, " +
         std::string(numbers[2]) + "u, " + cpp_string_expression(pre) + ", " +
         cpp_string_expression(build) + "}";
}

// An http(s) address with a host and, if given, a numeric port.
runtime::Result<void> check_dev_url(std::string_view url) {
  const auto bad = [&] {
    return runtime::fail("\"" + std::string(url) + "\" is no http(s) address");
  };
  std::string_view rest = url;
  if (rest.starts_with("http://")) {
    rest.remove_prefix(7);
  } else if (rest.starts_with("https://")) {
    rest.remove_prefix(8);
  } else {
    return bad();
  }
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const auto colon = authority.rfind(':');
  // Without a colon the count is npos, and the host is the whole authority.
  const std::string_view host = authority.substr(0, colon);
  if (host.empty()) return bad();
  if (colon != std::string_view::npos) {
    const std::string_view port = authority.substr(colon + 1);
    // The order matters: digits only and at most five of them, so stoul can neither throw nor
    // overflow. An empty port, as in "localhost:", fails is_numeric; 65536 fails the last test.
    if (!is_numeric(port) || port.size() > 5 || std::stoul(std::string(port)) > 65535) return bad();
  }
  return {};
}

// Here app is the reader of the whole document, not of its "app" section. The returned text holds
// package_details complete but stops inside the body of app_config, for the next builders to go
// on.
runtime::Result<std::string> identity_and_package_source(ObjectReader& app) {
  auto product = app.text("productName");
  auto version = app.text("version");
  auto identifier = app.text("identifier");
  if (!product) return product.failure();
  if (!version) return version.failure();
  if (!identifier) return identifier.failure();
  // is_dotted_identifiers also accepts a single part, so the dot is asked for separately:
  // "com.example.app" passes, "example" does not.
  if (!is_dotted_identifiers(*identifier) || identifier->find('.') == std::string::npos) {
    return app.failure("\"identifier\" must be a reverse-domain name");
  }
  auto semver = semver_source(*version);
  if (!semver) return app.failure(semver.error());

  auto package_data = app.member("package", json::value_t::object, true);
  if (!package_data) return package_data.failure();
  ObjectReader package(**package_data, "package");
  auto authors = package.text("authors");
  auto description = package.text("description");
  auto package_name = package.text("packageName");
  if (!authors) return authors.failure();
  if (!description) return description.failure();
  if (!package_name) return package_name.failure();
  if (auto checked = package.no_other_keys(); !checked) return checked.failure();

  // The records are filled by position, so the values must stand in the order of their members.
  // The version appears twice: as a parsed core::SemVer in the package details and as its original
  // text in the identity.
  return "core::PackageDetails package_details() {\n  return core::PackageDetails{" +
         cpp_string_expression(*product) + ", " + *semver + ", " + cpp_string_expression(*authors) +
         ", " + cpp_string_expression(*description) + ", " + cpp_string_expression(*package_name) +
         "};\n}\n\n" + "core::AppConfig app_config() {\n  core::AppConfig config;\n" +
         "  config.identity = core::AppIdentity{" + cpp_string_expression(*product) + ", " +
         cpp_string_expression(*version) + ", " + cpp_string_expression(*identifier) + "};\n";
}

// Answers statements only, which assume a local variable named config that the preceding text has
// declared.
runtime::Result<std::string> app_section_source(ObjectReader& top) {
  auto section = top.member("app", json::value_t::object, true);
  if (!section) return section.failure();
  ObjectReader app(**section, "app");
  std::string source;

  auto windows = app.member("windows", json::value_t::array, true);
  if (!windows) return windows.failure();
  // The windows keep their order from the JSON, and i is the number a message shows, counted from
  // 0.
  for (std::size_t i = 0; i < (*windows)->size(); ++i) {
    auto window = window_source((**windows)[i], i);
    if (!window) return window.failure();
    source += *window;
  }

  auto security_data = app.member("security", json::value_t::object, true);
  if (!security_data) return security_data.failure();
  ObjectReader security(**security_data, "app.security");
  auto csp = security.optional_text("csp");
  if (!csp) return csp.failure();
  // An absent or null policy writes no line, so the record's default stays in force.
  if (*csp) {
    source += "  config.security.content_security_policy = " + cpp_string_expression(**csp) + ";\n";
  }
  auto freeze = security.member("freezePrototype", json::value_t::boolean, true);
  if (!freeze) return freeze.failure();
  source += "  config.security.freeze_prototype = " +
            std::string((*freeze)->get<bool>() ? "true" : "false") + ";\n";
  if (auto checked = security.no_other_keys(); !checked) return checked.failure();

  auto gtk_id = app.member("useGtkApplicationId", json::value_t::boolean, true);
  if (!gtk_id) return gtk_id.failure();
  source += "  config.use_gtk_application_id = " +
            std::string((*gtk_id)->get<bool>() ? "true" : "false") + ";\n";
  if (auto checked = app.no_other_keys(); !checked) return checked.failure();
  return source;
}

// Reads three top-level sections and ends the function, so no statement on config can follow its
// text.
runtime::Result<std::string> build_bundle_plugins_source(ObjectReader& top) {
  auto build_data = top.member("build", json::value_t::object, true);
  if (!build_data) return build_data.failure();
  ObjectReader build(**build_data, "build");
  auto dist = build.text("frontendDist");
  auto dev_url = build.text("devUrl");
  if (!dist) return dist.failure();
  if (!dev_url) return dev_url.failure();
  // check_dev_url knows nothing of the section, so its message gets the "build" prefix here.
  if (auto checked = check_dev_url(*dev_url); !checked) return build.failure(checked.error());
  if (auto checked = build.no_other_keys(); !checked) return checked.failure();
  std::string source = "  config.build = core::BuildConfig{" + cpp_string_expression(*dist) + ", " +
                       cpp_string_expression(*dev_url) + "};\n";

  auto bundle_data = top.member("bundle", json::value_t::object, true);
  if (!bundle_data) return bundle_data.failure();
  ObjectReader bundle(**bundle_data, "bundle");
  auto icons = bundle.member("icon", json::value_t::array, true);
  if (!icons) return icons.failure();
  for (const json& icon : **icons) {
    // member checked only that the value is an array; without this test get_ref would throw on an
    // element that is no string.
    if (!icon.is_string()) return bundle.failure("\"icon\" must hold file names");
    source += "  config.bundle.icons.push_back(" +
              cpp_string_expression(icon.get_ref<const std::string&>()) + ");\n";
  }
  if (auto checked = bundle.no_other_keys(); !checked) return checked.failure();

  auto plugins = top.member("plugins", json::value_t::object, true);
  if (!plugins) return plugins.failure();
  // The names of plugins are open, so there is no check for unknown keys here: each entry must be
  // an object, and its content is passed on as JSON without being looked into.
  for (const auto& [service, settings] : (*plugins)->items()) {
    if (!settings.is_object()) {
      return top.failure("plugins: the settings of \"" + service + "\" must be an object");
    }
    source += "  config.plugins.emplace(" + cpp_string_expression(service) + ", " +
              cpp_json_expression(settings) + ");\n";
  }
  return source + "  return config;\n}\n";
}

// The pixels come in as icon; file is not opened here and only serves the message. The result is a
// set of complete definitions, independent of the app_config text.
runtime::Result<std::string> window_icon_source(ObjectReader& top,
                                                std::span<const unsigned char> icon) {
  auto data = top.member("windowIcon", json::value_t::object, true);
  if (!data) return data.failure();
  ObjectReader reader(**data, "windowIcon");
  auto file = reader.text("file");
  auto width = reader.member("width", json::value_t::number_unsigned, true);
  auto height = reader.member("height", json::value_t::number_unsigned, true);
  if (!file) return file.failure();
  if (!width) return width.failure();
  if (!height) return height.failure();
  if (auto checked = reader.no_other_keys(); !checked) return checked.failure();
  const std::uint64_t w = (*width)->get<std::uint64_t>();
  const std::uint64_t h = (*height)->get<std::uint64_t>();
  // The limits are tested before the product is formed, so it stays at 4194304 or below and cannot
  // wrap. A 32 x 32 image needs exactly 4096 bytes.
  if (w == 0 || h == 0 || w > 1024 || h > 1024 || icon.size() != w * h * 4) {
    return reader.failure(*file + " holds " + std::to_string(icon.size()) +
                          " bytes, not the RGBA bytes of a " + std::to_string(w) + " x " +
                          std::to_string(h) + " image");
  }

  std::string bytes;
  for (std::size_t i = 0; i < icon.size(); ++i) {
    // Sixteen decimal values to a line; the comma after the last one is allowed in a C++
    // initializer.
    bytes += (i % 16 == 0 ? "\n    " : " ") + std::to_string(icon[i]) + ",";
  }
  return "namespace {\nconstexpr unsigned char kWindowIcon[] = {" + bytes +
         "\n};\n}  // namespace\n\ncore::WindowIcon default_window_icon() {\n  return "
         "core::WindowIcon{kWindowIcon, " +
         std::to_string(w) + ", " + std::to_string(h) + "};\n}\n\n";
}

}  // namespace

runtime::Result<std::string> config_source(const json& app,
                                           std::span<const unsigned char> window_icon) {
  ObjectReader top(app, "app.json");
  if (!top.is_object()) return top.failure("expected an object");
  std::string source;
  // The braces evaluate the three calls from left to right, and all of them run before the first
  // result is looked at. If several fail, the earliest section's message is returned.
  for (auto part : {identity_and_package_source(top), app_section_source(top),
                    build_bundle_plugins_source(top)}) {
    if (!part) return part.failure();
    source += *part;
  }
  auto icon = window_icon_source(top, window_icon);
  if (!icon) return icon.failure();
  // This has to wait for window_icon_source as well: asked any earlier, it would refuse
  // "windowIcon" as unknown.
  if (auto checked = top.no_other_keys(); !checked) return checked.failure();
  return *icon + source;
}

}  // namespace quvo::tools
