// The Mail script runs on the blocking pool for 1-20 messages; a timeout or failure answers none.
#include "src/app/connectors/mail.hpp"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>

#include "shell/core/json_text.hpp"
#include "shell/runtime/blocking_pool.hpp"
#include "src/app/connectors/connector_reply.hpp"
#include "src/app/connectors/osascript.hpp"
#include "src/app/text/lossy_utf8.hpp"
#include "src/app/text/output_lines.hpp"
#include "src/app/text/white_space.hpp"

namespace quvo::app {

std::string mail_script(std::uint32_t message_count) {
  // An error outside a single message ends the walk; the outer trap still returns what was read.
  return "\nset maxCount to " + std::to_string(message_count) + "\n" + R"script(set output to ""
set processed to 0
try
    tell application "Mail"
        repeat with acct in every account
            if processed >= maxCount then exit repeat
            set candidateBoxes to (every mailbox of acct whose name is "INBOX" or name is "Inbox")
            if (count of candidateBoxes) is 0 then
                set candidateBoxes to {inbox of acct}
            end if
            repeat with mb in candidateBoxes
                if processed >= maxCount then exit repeat
                set unreadMsgs to (every message of mb whose read status is false)
                repeat with m in unreadMsgs
                    if processed >= maxCount then exit repeat
                    try
                        set subj to subject of m
                        if subj is missing value then set subj to "(no subject)"
                        set sndr to sender of m
                        if sndr is missing value then set sndr to ""
                        if output is not "" then set output to output & "\n"
                        set output to output & subj & "|||" & sndr
                        set processed to processed + 1
                    end try
                end repeat
            end repeat
        end repeat
    end tell
end try
return output
)script";
}

nlohmann::json parse_mail_line(std::string_view line) {
  const auto separator = line.find("|||");
  const auto subject = line.substr(0, separator);
  const auto from =
      separator == std::string_view::npos ? std::string_view() : line.substr(separator + 3);
  return {{"subject", trim_white_space(subject)}, {"from", trim_white_space(from)}};
}

std::string read_email(shell::runtime::BlockingPool& pool, std::uint32_t count,
                       std::chrono::milliseconds limit) {
  using Ran = shell::core::Result<shell::runtime::ProcessOutput>;
  const auto message_count = std::clamp<std::uint32_t>(count, 1, 20);
  auto job = pool.run<Ran>(std::function<Ran()>(
      [script = mail_script(message_count)] { return run_osascript(script); }));
  auto ran = job.recv_for(limit);
  if (!ran.has_value() || !ran.value->ok()) return kNoItems;
  const std::string output = lossy_utf8((*ran.value)->stdout_text);
  auto items = nlohmann::json::array();
  for (auto line : split_lines(trim_white_space(output))) {
    if (trim_white_space(line).empty()) continue;
    items.push_back(parse_mail_line(line));
  }
  return shell::core::to_json_text(items);
}

}  // namespace quvo::app
