// Strict reading: repeated keys or wrong types make the answer unreadable; empty text means none.
#include "src/stt/recognizer_response.hpp"

#include <nlohmann/json.hpp>

#include <set>
#include <vector>

namespace quvo::stt {
namespace {

using nlohmann::json;

// The JSON reader keeps the last of two equal keys; an answer that has any counts as unreadable.
std::optional<json> parse_without_repeated_keys(std::string_view body) {
  std::vector<std::set<std::string>> keys_of_open_objects;
  bool has_repeated_key = false;
  auto watch = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        keys_of_open_objects.emplace_back();
        break;
      case json::parse_event_t::key:
        if (!keys_of_open_objects.back().insert(parsed.get<std::string>()).second)
          has_repeated_key = true;
        break;
      case json::parse_event_t::object_end:
        keys_of_open_objects.pop_back();
        break;
      default:
        break;
    }
    return true;
  };
  json parsed = json::parse(body.begin(), body.end(), watch, /*allow_exceptions=*/false);
  if (parsed.is_discarded() || has_repeated_key) return std::nullopt;
  return parsed;
}

// The member under `key`, null when absent; nullopt when it is present with another type.
std::optional<const json*> member(const json& object, const char* key, json::value_t type) {
  static const json absent;
  auto it = object.find(key);
  if (it == object.end() || it->is_null()) return &absent;
  if (it->type() != type) return std::nullopt;
  return &*it;
}

// Every element an object; each object's `key`, when present, of `type`.
bool is_array_of_records(const json& array, const char* key, json::value_t type) {
  for (const auto& element : array) {
    if (!element.is_object() || !member(element, key, type)) return false;
  }
  return true;
}

// The first alternative's transcript of each result that has one; later alternatives never count.
std::optional<std::vector<std::string>> first_transcripts(const json& results) {
  std::vector<std::string> texts;
  for (const auto& result : results) {
    const json* alternatives = *member(result, "alternatives", json::value_t::array);
    if (!is_array_of_records(*alternatives, "transcript", json::value_t::string))
      return std::nullopt;
    if (alternatives->empty()) continue;
    const json* transcript = *member(alternatives->front(), "transcript", json::value_t::string);
    if (transcript->is_string()) texts.push_back(transcript->get<std::string>());
  }
  return texts;
}

}  // namespace

std::optional<std::string> read_transcript(std::string_view body) {
  auto response = parse_without_repeated_keys(body);
  if (!response || !response->is_object()) return std::nullopt;
  auto results = member(*response, "results", json::value_t::array);
  if (!results || (*results)->is_null()) return std::nullopt;
  if (!is_array_of_records(**results, "alternatives", json::value_t::array)) return std::nullopt;
  auto texts = first_transcripts(**results);
  if (!texts) return std::nullopt;

  std::string joined;
  for (std::size_t i = 0; i < texts->size(); ++i) {
    if (i > 0) joined += ' ';
    joined += (*texts)[i];
  }
  if (joined.empty()) return std::nullopt;
  return joined;
}

}  // namespace quvo::stt
