// An HTTP answer's body as text, for the log: decoded by the charset it names.
#pragma once

#include <string>
#include <string_view>

namespace quvo::stt {

// UTF-8. The charset is the Content-Type's "charset" parameter, UTF-8 when it names none or one
// this system does not know; a byte-order mark at the start decides over it. A malformed sequence
// becomes U+FFFD.
std::string response_text(std::string_view body, std::string_view content_type);

}  // namespace quvo::stt
