#include "engine/json/JsonRecord.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Lines and columns count from 1, as the parser's own messages do; position is the number of
// characters read.
std::string LineAndColumn(std::string_view text, size_t position) {
  std::string_view before = text.substr(0, std::min(position, text.size()));
  size_t lineStart = before.rfind('\n');
  size_t column =
      lineStart == std::string_view::npos ? before.size() : before.size() - lineStart - 1;
  size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the first container deeper than depth opens. The parser has read the text up to there,
// so it is well formed that far and strings can be skipped by their quotes.
size_t OpeningDeeperThan(std::string_view text, size_t depth) {
  size_t level = 0;
  bool inString = false;
  bool escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++level > depth) return i;
    } else if ((c == ']' || c == '}') && level > 0) {
      --level;
    }
  }
  return text.size();
}

// Builds the tree from nlohmann's event parser, which reports errors by value instead of
// throwing. The method names are the ones that parser calls.
class TreeBuilder {
 public:
  TreeBuilder(Json& rootNode, std::string_view input) : root(rootNode), text(input) {}

  bool null() { return Put(nullptr); }
  bool boolean(bool value) { return Put(value); }
  bool number_integer(Json::number_integer_t value) { return Put(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(value); }
  bool string(Json::string_t& value) { return Put(std::move(value)); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool key(Json::string_t& name) {
    pendingKey = std::move(name);
    return true;
  }
  bool end_object() { return Close(); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool end_array() { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const std::exception& error) {
    // Drop nlohmann's "[json.exception.parse_error.101] " tag.
    std::string_view what = error.what();
    size_t tagEnd = what.find("] ");
    message = tagEnd == std::string_view::npos ? what : what.substr(tagEnd + 2);
    // Syntax errors carry their line and column; range errors (number overflow) do not.
    if (message.find(" line ") == std::string::npos)
      message += " at " + LineAndColumn(text, position);
    return false;
  }

  const std::string& Message() const { return message; }
  bool TooDeep() const { return tooDeep; }

 private:
  // An open container stays where it is: only the innermost one grows.
  Json* Insert(Json value) {
    if (open.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    Json& slot = parent[pendingKey];
    slot = std::move(value);
    return &slot;
  }
  bool Put(Json value) {
    Insert(std::move(value));
    return true;
  }
  // Refusing here stops the parser before anything deeper is built.
  bool Open(Json container) {
    if (open.size() >= JsonRecord::MAX_DEPTH) {
      tooDeep = true;
      return false;
    }
    open.push_back(Insert(std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  Json& root;
  std::string_view text;
  std::vector<Json*> open;
  std::string pendingKey;
  std::string message;
  bool tooDeep = false;
};

}  // namespace

JsonResult JsonRecord::ParseQuietly(std::string_view text, Json& out) {
  Json document;
  TreeBuilder builder(document, text);
  if (!Json::sax_parse(text.begin(), text.end(), &builder)) {
    if (builder.TooDeep()) {
      const size_t opening = OpeningDeeperThan(text, MAX_DEPTH);
      return {false, "nested deeper than " + std::to_string(MAX_DEPTH) + " levels at " +
                         LineAndColumn(text, opening + 1)};
    }
    return {false, builder.Message().empty() ? "parse error" : builder.Message()};
  }
  out = std::move(document);
  return {true, {}};
}

JsonResult JsonRecord::Parse(std::string_view text, Json& out) {
  JsonResult parsed = ParseQuietly(text, out);
  return parsed.ok ? parsed : Failure(parsed.error);
}

JsonResult JsonRecord::Failure(const std::string& error) {
  Log::Error("[JsonRecord] " + error);
  return {false, error};
}

}  // namespace engine
