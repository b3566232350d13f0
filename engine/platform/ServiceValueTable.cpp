/*
 * Keeps a tester's scalar settings in one ordered JSON object and hands them out by type. The
 * typed getters look a key up through Find and return an empty optional when it is absent or of
 * another kind. Set takes single values for both the constructor and the JSON reader; the reader
 * checks the kind first, because Set does not. Writing walks the same object, so entries keep
 * their order.
 */
#include "engine/platform/ServiceValueTable.h"

#include <cmath>

#include "engine/base/Text.h"

namespace engine {

ServiceValueTable::ServiceValueTable(
    std::initializer_list<std::pair<std::string, nlohmann::ordered_json>> initial) {
  for (const auto& [key, value] : initial) Set(key, value);
}

// The pointer refers into the table and must not be kept across a Set, since adding a key can move
// the stored entries.
const nlohmann::ordered_json* ServiceValueTable::Find(std::string_view key) const {
  auto found = values.find(key);
  return found == values.end() ? nullptr : &*found;
}

bool ServiceValueTable::Contains(std::string_view key) const { return Find(key) != nullptr; }

std::vector<std::string> ServiceValueTable::Keys() const {
  std::vector<std::string> keys;
  for (auto it = values.begin(); it != values.end(); ++it) keys.push_back(it.key());
  return keys;
}

std::optional<int64_t> ServiceValueTable::GetInt(std::string_view key) const {
  const auto* value = Find(key);
  if (!value) return std::nullopt;
  if (value->is_number_integer()) return value->get<int64_t>();
  if (value->is_number_float()) {
    double number = value->get<double>();
    // 3.0 gives 3, while 3.5 and infinity read as absent. The bound lies just below 2^53, up to
    // which a double holds every integer exactly, and keeps the cast in range.
    if (std::isfinite(number) && std::trunc(number) == number && std::fabs(number) < 9.0e15) {
      return static_cast<int64_t>(number);
    }
  }
  return std::nullopt;
}

std::optional<double> ServiceValueTable::GetNumber(std::string_view key) const {
  const auto* value = Find(key);
  // Integers count as numbers too: 3 reads as 3.0.
  if (!value || !value->is_number()) return std::nullopt;
  return value->get<double>();
}

std::optional<bool> ServiceValueTable::GetBool(std::string_view key) const {
  const auto* value = Find(key);
  if (!value || !value->is_boolean()) return std::nullopt;
  return value->get<bool>();
}

std::optional<std::string> ServiceValueTable::GetText(std::string_view key) const {
  const auto* value = Find(key);
  if (!value || !value->is_string()) return std::nullopt;
  return value->get<std::string>();
}

std::optional<std::string> ServiceValueTable::GetAsText(std::string_view key) const {
  const auto* value = Find(key);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  if (value->is_boolean()) return std::string(value->get<bool>() ? "true" : "false");
  if (value->is_number_integer()) return Text::ToString(value->get<int64_t>());
  // Relies on the table holding scalars only, which leaves floating-point numbers here.
  return Text::ToString(value->get<double>());
}

// A new key goes to the end; an existing one keeps its place and takes the new value, so the last
// of two duplicates wins.
void ServiceValueTable::Set(std::string_view key, nlohmann::ordered_json value) {
  values[std::string(key)] = std::move(value);
}

void JsonTraits<ServiceValueTable>::Write(JsonWriter& writer, const ServiceValueTable& table) {
  writer.BeginObject();
  const auto& values = table.Values();
  for (auto it = values.begin(); it != values.end(); ++it) {
    writer.Key(it.key());
    const auto& value = it.value();
    if (value.is_string()) {
      writer.String(value.get<std::string>());
    } else if (value.is_boolean()) {
      writer.Bool(value.get<bool>());
    } else if (value.is_number_unsigned()) {
      // Tested before the signed case, because is_number_integer is true for unsigned values as
      // well.
      writer.UInt(value.get<uint64_t>());
    } else if (value.is_number_integer()) {
      writer.Int(value.get<int64_t>());
    } else {
      writer.Double(value.get<double>());
    }
  }
  writer.EndObject();
}

bool JsonTraits<ServiceValueTable>::Read(const nlohmann::ordered_json& value,
                                         ServiceValueTable& out, JsonReadContext& context) {
  if (!value.is_object()) return context.TypeError("an object", value);
  ServiceValueTable table;
  for (auto it = value.begin(); it != value.end(); ++it) {
    const auto& item = it.value();
    if (!item.is_string() && !item.is_number() && !item.is_boolean()) {
      auto scope = context.Enter(it.key());
      return context.TypeError("a text, number or boolean", item);
    }
    table.Set(it.key(), item);
  }
  // Assigned only after every entry passed, so a failed read leaves out untouched. Nothing is
  // merged: reading {"Missions": 1} drops the other keys out held before.
  out = std::move(table);
  return true;
}

}  // namespace engine
