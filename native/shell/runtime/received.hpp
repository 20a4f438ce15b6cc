// What a bounded wait on a channel found: a value, nothing yet, or a channel that will never
// deliver.
#pragma once

#include <optional>

namespace quvo::shell::runtime {

enum class RecvStatus { Value, Timeout, Closed };

template <class T>
struct Received {
  RecvStatus status;
  std::optional<T> value;  // engaged exactly when status is Value

  bool has_value() const { return status == RecvStatus::Value; }
  bool is_timeout() const { return status == RecvStatus::Timeout; }
  bool is_closed() const { return status == RecvStatus::Closed; }
};

}  // namespace quvo::shell::runtime
