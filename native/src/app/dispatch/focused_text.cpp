// Only with accessibility trust; the value is cut at a character boundary, at most 4000 of them.
#include "src/app/dispatch/focused_text.hpp"

#include "src/app/text/text_prefix.hpp"
#include "src/platform/focused_element.hpp"

namespace quvo::app {
namespace {

constexpr std::size_t kMaxCharacters = 4000;

}  // namespace

std::string get_focused_text(platform::FocusedElement& focused) {
  if (!focused.is_trusted()) return {};
  auto value = focused.focused_text_value();
  if (!value) return {};
  auto length = utf8_prefix_length(*value, kMaxCharacters);
  if (!length) return {};
  value->resize(*length);
  return std::move(*value);
}

}  // namespace quvo::app
