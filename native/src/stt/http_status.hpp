// An HTTP status as log lines show it: the three-digit code and its standard reason phrase.
#pragma once

#include <string>

namespace quvo::stt {

// "403 Forbidden"; a code without a standard phrase gets "<unknown status code>".
std::string http_status_text(long code);

}  // namespace quvo::stt
