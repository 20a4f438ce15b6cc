// The latest say process sits in an atomic slot that is only exchanged, so a piece is ended once.
#include "src/app/speech/speech.hpp"

#include <atomic>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "src/app/speech/say_process.hpp"
#include "src/platform/system_tools.hpp"

namespace quvo::app {
namespace {

// The say process that speak_text started most recently and that nobody has taken since; only
// ever exchanged, so of two takers only one gets a given process.
std::atomic<std::shared_ptr<SayProcess>>& recorded_piece() {
  static std::atomic<std::shared_ptr<SayProcess>> piece;
  return piece;
}

std::shared_ptr<SayProcess> take_recorded_piece() {
  return recorded_piece().exchange(nullptr);
}

}  // namespace

shell::core::Result<nlohmann::json> speak_text(const std::string& text) {
  if (text.find('\0') != std::string::npos)
    return shell::core::fail("the text contains a NUL byte and cannot be spoken");
  if (auto previous = take_recorded_piece()) previous->end();

  auto started = platform::start_tool({"say", "--", text});
  if (!started) return started.failure();
  auto piece = std::make_shared<SayProcess>(std::move(*started));
  recorded_piece().store(piece);

  piece->wait();
  // Only our own piece is cleared: a later call that recorded its piece meanwhile keeps it, so
  // that piece can still be stopped.
  auto own = piece;
  recorded_piece().compare_exchange_strong(own, nullptr);
  return nlohmann::json(nullptr);
}

shell::core::Result<nlohmann::json> stop_speech() {
  if (auto piece = take_recorded_piece()) piece->end();
  return nlohmann::json(nullptr);
}

}  // namespace quvo::app
