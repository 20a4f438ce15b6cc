// Turning the default main context from a test until something has happened.
#pragma once

#include <chrono>
#include <functional>

namespace quvo::tests {

// Turns the loop until `done` answers true or `limit` has passed; answers the last `done`.
bool turn_main_loop_until(const std::function<bool()>& done,
                          std::chrono::milliseconds limit = std::chrono::seconds(10));

// Turns the loop for `span`, letting queued work and bus traffic settle.
void turn_main_loop_for(std::chrono::milliseconds span);

}  // namespace quvo::tests
