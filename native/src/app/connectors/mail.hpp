// Unread mail from Mail's inboxes, as a JSON text of {from, subject} objects; never an error.
// Any thread: the script runs on the blocking pool and the caller waits at most the limit.
#pragma once

#include <chrono>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace quvo::shell::runtime {
class BlockingPool;
}

namespace quvo::app {

inline constexpr std::chrono::milliseconds kMailLimit{8'000};

// `count` asks for 1 to 20 messages (0 asks for 1). "[]" when the script cannot start, outlives
// the limit (it then runs to its end and its output is dropped) or writes nothing.
std::string read_email(shell::runtime::BlockingPool& pool, std::uint32_t count,
                       std::chrono::milliseconds limit = kMailLimit);

// The Mail script that writes up to `message_count` lines of subject "|||" sender.
std::string mail_script(std::uint32_t message_count);

// {from, subject}: split at the first "|||", both sides trimmed; no "|||" gives an empty from.
nlohmann::json parse_mail_line(std::string_view line);

}  // namespace quvo::app
