#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Streams JSON text. Floats keep their own precision (0.1f is "0.1", not the double's digits) and
// are C-locale; NaN and infinities, which JSON lacks, go out as the strings "NaN", "Infinity" and
// "-Infinity". The indented form has the 4-space "key": value layout of nlohmann's dump(4).
// Inside an object every value is preceded by Key(); calls must nest properly.
class JsonWriter {
 public:
  explicit JsonWriter(bool pretty = false);

  void BeginObject();
  void EndObject();
  void BeginArray();
  void EndArray();
  void Key(std::string_view name);

  void Null();
  void Bool(bool value);
  void Int(int64_t value);
  void UInt(uint64_t value);
  void Float(float value);
  void Double(double value);
  // Text must be UTF-8; invalid bytes are written as U+FFFD (with a warning) so that the output
  // always parses.
  void String(std::string_view value);

  // What the writer of a document hands to the field types that need more than their value
  // (references to objects and shared assets), as JsonReadContext::User does for reading.
  void SetUser(void* value) { user = value; }
  void* User() const { return user; }

  const std::string& Text() const { return text; }
  std::string Take() { return std::move(text); }

 private:
  struct Level {
    bool object = false;
    size_t count = 0;
  };

  void BeforeValue();
  void Close(char bracket);
  void NewLine(size_t depth);
  void Quoted(std::string_view value);

  std::string text;
  std::vector<Level> levels;
  bool pretty = false;
  bool afterKey = false;
  void* user = nullptr;
};

}  // namespace engine
