// The element that has keyboard focus in the application the user is working in. Any thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace quvo::platform {

class FocusedElement {
 public:
  virtual ~FocusedElement() = default;

  // Whether this process may read other applications' elements. Asking never prompts the user.
  virtual bool is_trusted() = 0;
  // The focused element's value when it is text; nullopt when nothing has focus, the element has
  // no value, its value is not text, or the system did not answer.
  virtual std::optional<std::string> focused_text_value() = 0;
};

// Defined by the stand-in that the build compiles.
std::unique_ptr<FocusedElement> make_focused_element();

}  // namespace quvo::platform
