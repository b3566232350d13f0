#include "engine/json/JsonWriter.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Length of the well-formed UTF-8 sequence starting at text[i], or 0 when it is not one.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  unsigned char lead = byte(i);
  size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

}  // namespace

JsonWriter::JsonWriter(bool prettyLayout) : pretty(prettyLayout) {}

void JsonWriter::BeginObject() {
  BeforeValue();
  text += '{';
  levels.push_back({true, 0});
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
  BeforeValue();
  text += '[';
  levels.push_back({false, 0});
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(std::string_view name) {
  BeforeValue();
  Quoted(name);
  text += pretty ? ": " : ":";
  afterKey = true;
}

void JsonWriter::Null() {
  BeforeValue();
  text += "null";
}

void JsonWriter::Bool(bool value) {
  BeforeValue();
  text += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
  BeforeValue();
  text += Text::ToString(value);
}

void JsonWriter::UInt(uint64_t value) {
  BeforeValue();
  text += Text::ToString(value);
}

void JsonWriter::Float(float value) {
  if (!std::isfinite(value)) return String(Text::ToString(value));
  BeforeValue();
  // "-0" would read back as the integer 0 and lose the sign.
  text += value == 0.0f && std::signbit(value) ? "-0.0" : Text::ToString(value);
}

void JsonWriter::Double(double value) {
  if (!std::isfinite(value)) return String(Text::ToString(value));
  BeforeValue();
  text += value == 0.0 && std::signbit(value) ? "-0.0" : Text::ToString(value);
}

void JsonWriter::String(std::string_view value) {
  BeforeValue();
  Quoted(value);
}

void JsonWriter::BeforeValue() {
  if (afterKey) {
    afterKey = false;
    return;
  }
  if (levels.empty()) return;
  if (levels.back().count++ > 0) text += ',';
  if (pretty) NewLine(levels.size());
}

void JsonWriter::Close(char bracket) {
  Level level = levels.back();
  levels.pop_back();
  if (pretty && level.count > 0) NewLine(levels.size());
  text += bracket;
}

void JsonWriter::NewLine(size_t depth) {
  text += '\n';
  text.append(depth * 4, ' ');
}

void JsonWriter::Quoted(std::string_view value) {
  static constexpr char HEX[] = "0123456789abcdef";
  bool replaced = false;
  text += '"';
  for (size_t i = 0; i < value.size();) {
    unsigned char c = static_cast<unsigned char>(value[i]);
    if (c >= 0x80) {
      size_t length = Utf8SequenceLength(value, i);
      if (length == 0) {
        text += "\xEF\xBF\xBD";
        replaced = true;
        ++i;
      } else {
        text.append(value.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '"':
        text += "\\\"";
        break;
      case '\\':
        text += "\\\\";
        break;
      case '\b':
        text += "\\b";
        break;
      case '\f':
        text += "\\f";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\r':
        text += "\\r";
        break;
      case '\t':
        text += "\\t";
        break;
      default:
        if (c < 0x20) {
          text += "\\u00";
          text += HEX[c >> 4];
          text += HEX[c & 0x0F];
        } else {
          text += static_cast<char>(c);
        }
    }
    ++i;
  }
  text += '"';
  if (replaced)
    Log::Warning("[JsonWriter] text is not valid UTF-8; invalid bytes written as U+FFFD");
}

}  // namespace engine
