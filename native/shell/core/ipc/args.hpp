// A command's named arguments as the page sent them, decoded strictly: the first bad argument ends
// the call with one invalid-argument text naming the key and the command. Any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/core/result.hpp"

namespace quvo::shell::core {

class Args {
 public:
  // `values` is the JSON the page sent; anything but an object counts as no arguments.
  Args(std::string command, nlohmann::json values);
  Args(const Args&) = default;
  Args& operator=(const Args&) = default;
  ~Args();

  const std::string& command() const { return command_; }

  Result<std::string> string(std::string_view key) const;
  // Absent and null both mean no value.
  Result<std::optional<std::string>> optional_string(std::string_view key) const;
  Result<std::uint32_t> u32(std::string_view key) const;
  Result<std::int64_t> i64(std::string_view key) const;
  Result<std::uint64_t> u64(std::string_view key) const;
  Result<bool> boolean(std::string_view key) const;
  Result<std::vector<std::string>> strings(std::string_view key) const;
  // A JSON object (a record); its fields are decoded by the caller with record_error() texts.
  Result<nlohmann::json> object(std::string_view key) const;
  // Any JSON value, or null when absent.
  nlohmann::json value(std::string_view key) const;
  bool has(std::string_view key) const;

  // The invalid-argument text for `key` with the reader's reason, for records decoded by callers.
  std::string error(std::string_view key, std::string_view reason) const;

 private:
  const nlohmann::json* find(std::string_view key) const;
  Failure missing(std::string_view key) const;

  std::string command_;
  std::shared_ptr<const nlohmann::json> values_;
};

// The reader's words for a JSON value's kind: "invalid type: string \"10\", expected u32".
std::string invalid_type(const nlohmann::json& value, std::string_view expected);

}  // namespace quvo::shell::core
