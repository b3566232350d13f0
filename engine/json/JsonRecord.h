#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Field.h"
#include "engine/json/JsonReadContext.h"
#include "engine/json/JsonResult.h"
#include "engine/json/JsonTraits.h"
#include "engine/json/JsonWriter.h"

namespace engine {

// Plain records as JSON objects, fields in declaration order (base record's first). Reading
// overwrites an existing record: keys it lacks are skipped, fields the text lacks keep their
// values. A failed read changes nothing, logs one error line and names the parser position or
// the field path ("balls[3]: expected ...").
class JsonRecord {
 public:
  template <IsRecord T>
  static std::string Write(const T& record, bool pretty = false) {
    JsonWriter writer(pretty);
    JsonTraits<T>::Write(writer, record);
    return writer.Take();
  }

  template <IsRecord T>
  static JsonResult Read(std::string_view text, T& record, void* user = nullptr) {
    nlohmann::ordered_json document;
    JsonResult parsed = Parse(text, document);
    if (!parsed.ok) return parsed;
    return FromJsonValue(document, record, user);
  }

  // A record read from defaults; nullopt when the text does not read.
  template <IsRecord T>
  static std::optional<T> ReadNew(std::string_view text, void* user = nullptr) {
    T record{};
    if (!Read(text, record, user).ok) return std::nullopt;
    return record;
  }

  // For documents that embed records. Floats are held as the doubles of their shortest text, so
  // the tree dumps as the record would write and reads back bit-exactly.
  template <IsRecord T>
  static nlohmann::ordered_json ToJsonValue(const T& record) {
    return nlohmann::ordered_json::parse(Write(record));
  }

  template <IsRecord T>
  static JsonResult FromJsonValue(const nlohmann::ordered_json& value, T& record,
                                  JsonReadContext& context) {
    JsonResult read = ReadInto(value, record, context);
    return read.ok ? read : Failure(read.error);
  }

  template <IsRecord T>
  static JsonResult FromJsonValue(const nlohmann::ordered_json& value, T& record,
                                  void* user = nullptr) {
    JsonReadContext context(user);
    return FromJsonValue(value, record, context);
  }

  // As FromJsonValue and Parse, for a caller that reports the failure in its own words: nothing
  // is logged, so a record that does not read makes one error line (the caller's), not two.
  template <IsRecord T>
  static JsonResult FromJsonValueQuietly(const nlohmann::ordered_json& value, T& record) {
    JsonReadContext context(nullptr);
    return ReadInto(value, record, context);
  }
  static JsonResult ParseQuietly(std::string_view text, nlohmann::ordered_json& out);

  // Deepest nesting of arrays and objects that outside text may have. Far beyond any record of
  // ours, and shallow enough for everything that walks a tree recursively (copies, dumps, the
  // readers of templates).
  static constexpr size_t MAX_DEPTH = 128;

  // Whole-text parse without exceptions; on failure out is unchanged and the error gives the line
  // and column. Trailing text after the value is an error, and so is nesting deeper than
  // MAX_DEPTH, refused as it is read (before the tree holds anything that deep). Every reader of
  // outside JSON goes through here.
  static JsonResult Parse(std::string_view text, nlohmann::ordered_json& out);

 private:
  static JsonResult Failure(const std::string& error);

  // Reads into a copy, so a record that does not read is left as it was.
  template <IsRecord T>
  static JsonResult ReadInto(const nlohmann::ordered_json& value, T& record,
                             JsonReadContext& context) {
    T copy = record;
    if (!JsonTraits<T>::Read(value, copy, context)) return {false, context.Error()};
    record = std::move(copy);
    return {true, {}};
  }
};

}  // namespace engine
