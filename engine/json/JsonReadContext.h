#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// State of one read: where in the document it is (for messages such as "balls[3]: ..." or
// "session.start: ...") and an opaque pointer through which other modules resolve their own field
// types (object references in resource templates, say). Only the first failure is kept.
class JsonReadContext {
 public:
  // Restores the path on leaving a key or an element.
  class Scope {
   public:
    ~Scope() { context.path.resize(savedLength); }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class JsonReadContext;
    Scope(JsonReadContext& owner, size_t length) : context(owner), savedLength(length) {}
    JsonReadContext& context;
    size_t savedLength;
  };

  explicit JsonReadContext(void* user = nullptr) : userData(user) {}

  void* User() const { return userData; }
  const std::string& Path() const { return path; }
  const std::string& Error() const { return error; }
  bool Failed() const { return !error.empty(); }

  [[nodiscard]] Scope Enter(std::string_view key);
  [[nodiscard]] Scope Enter(size_t index);

  // Record a failure at the current path; both return false so readers can `return Fail(...)`.
  bool Fail(std::string_view message);
  // "expected <expected>, got <what value is>".
  bool TypeError(std::string_view expected, const nlohmann::ordered_json& value);

  // Short description of a value for messages: numbers as written, otherwise their kind.
  static std::string Describe(const nlohmann::ordered_json& value);

 private:
  void* userData = nullptr;
  std::string path;
  std::string error;
};

}  // namespace engine
