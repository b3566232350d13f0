#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonTraits.h"

namespace engine {

// Key -> scalar value (text, number or boolean) as a tester writes it in the services settings
// file. Readers ask for the type they need; a value of another type reads as absent, so a typo in
// the file falls back to the caller's default instead of a surprising conversion.
class ServiceValueTable {
 public:
  ServiceValueTable() = default;
  ServiceValueTable(std::initializer_list<std::pair<std::string, nlohmann::ordered_json>> values);

  bool Contains(std::string_view key) const;
  std::vector<std::string> Keys() const;
  // Integral numbers only (3 or 3.0, not 3.5).
  std::optional<int64_t> GetInt(std::string_view key) const;
  std::optional<double> GetNumber(std::string_view key) const;
  std::optional<bool> GetBool(std::string_view key) const;
  std::optional<std::string> GetText(std::string_view key) const;
  // Any scalar as the text a remote service would hand out ("true", "3.5", "abc").
  std::optional<std::string> GetAsText(std::string_view key) const;
  void Set(std::string_view key, nlohmann::ordered_json value);

  const nlohmann::ordered_json& Values() const { return values; }

 private:
  const nlohmann::ordered_json* Find(std::string_view key) const;

  nlohmann::ordered_json values = nlohmann::ordered_json::object();
};

template <>
struct JsonTraits<ServiceValueTable> {
  static void Write(JsonWriter& writer, const ServiceValueTable& table);
  // An object whose values are all strings, numbers or booleans.
  static bool Read(const nlohmann::ordered_json& value, ServiceValueTable& out,
                   JsonReadContext& context);
};

}  // namespace engine
