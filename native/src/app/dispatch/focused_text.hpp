// The text of the element that has keyboard focus, for the page's desktop context. Main thread.
#pragma once

#include <string>

namespace quvo::platform {
class FocusedElement;
}

namespace quvo::app {

// The focused element's text value, cut after 4000 characters; the empty text when the process
// is not trusted (asked without prompting), nothing has focus or the value is not text.
std::string get_focused_text(platform::FocusedElement& focused);

}  // namespace quvo::app
