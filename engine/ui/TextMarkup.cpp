/*
 * Turns a label's UTF-8 text into a flat list of characters, each carrying its own size, style and
 * colour. Parse decodes to code points, then offers each bracketed piece to ApplyTag, which either
 * changes the StyleStacks or refuses; whatever is not an accepted tag is stamped with the current
 * style and kept. Strip runs the same Parse and keeps only the codes, so both agree on what counts
 * as a tag. Bad input never fails the conversion: it becomes a replacement character.
 */
#include "engine/ui/TextMarkup.h"

#include <array>
#include <utility>

#include "engine/base/Text.h"

namespace engine {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
// Longer text between angle brackets is never a tag; stops a stray '<' from scanning the rest.
constexpr size_t MAX_TAG_LENGTH = 64;

// The style in force at one point of the text. Bold needs only a depth count, while sizes and
// colours keep their own stacks, so tags of different kinds may close in any order without
// disturbing each other.
struct StyleStacks {
  float baseSize = 0;
  FontStyle baseStyle = FontStyle::Normal;
  Color baseColor;
  int bold = 0;
  std::vector<float> sizes;
  std::vector<Color> colors;

  float Size() const { return sizes.empty() ? baseSize : sizes.back(); }
  // Bold takes the place of the label's own style; the two are not combined.
  FontStyle Style() const { return bold > 0 ? FontStyle::Bold : baseStyle; }
  Color CurrentColor() const {
    if (colors.empty()) return baseColor;
    Color c = colors.back();
    // The stack holds colours as written and the label's alpha is applied on reading, so nesting
    // does not multiply it twice. A markup alpha of 0.5 in a label at 0.5 gives 0.25.
    c.a *= baseColor.a;
    return c;
  }
};

std::optional<float> ParseSize(std::string_view value, float current) {
  bool percent = !value.empty() && value.back() == '%';
  if (percent) value.remove_suffix(1);
  auto number = Text::ParseFloat(value);
  // Written as a negated comparison so that NaN is refused along with negative numbers. Zero is
  // accepted.
  if (!number || !(*number >= 0)) return std::nullopt;
  // A percentage refers to the enclosing size: 50% inside 50% of a 40 unit label gives 10.
  return percent ? current * *number / 100.0f : *number;
}

std::optional<Color> ParseColor(std::string_view value) {
  // Quotes around a colour are optional. The length test keeps a lone quote from being taken as
  // both the opening and the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  if (!value.empty() && value.front() == '#') return Color::TryParseHex(value);
  return TextMarkup::NamedColor(value);
}

// Applies one tag; false when the text is not a tag the markup knows (it then shows as written).
bool ApplyTag(std::string_view tag, StyleStacks& stacks) {
  std::string lower = Text::ToLower(tag);
  // A view into lower, which must therefore stay alive and unchanged until the function returns.
  std::string_view name = lower;
  if (name == "b") {
    ++stacks.bold;
    return true;
  }
  if (name == "/b") {
    if (stacks.bold == 0) return false;
    --stacks.bold;
    return true;
  }
  if (name == "/size") {
    if (stacks.sizes.empty()) return false;
    stacks.sizes.pop_back();
    return true;
  }
  if (name == "/color") {
    if (stacks.colors.empty()) return false;
    stacks.colors.pop_back();
    return true;
  }
  if (Text::StartsWith(name, "size=")) {
    // Parsed before anything is pushed, so a bad value leaves the stack as it was. The 5 here,
    // like the 6 for colours, is the length of the prefix.
    auto size = ParseSize(tag.substr(5), stacks.Size());
    if (!size) return false;
    stacks.sizes.push_back(*size);
    return true;
  }
  if (Text::StartsWith(name, "color=")) {
    auto color = ParseColor(tag.substr(6));
    if (!color) return false;
    stacks.colors.push_back(*color);
    return true;
  }
  return false;
}

}  // namespace

std::vector<StyledChar> TextMarkup::Parse(std::string_view utf8, float size, FontStyle style,
                                          Color color, bool markup) {
  const std::u32string text = DecodeUtf8(utf8);
  StyleStacks stacks;
  stacks.baseSize = size;
  stacks.baseStyle = style;
  stacks.baseColor = color;
  std::vector<StyledChar> out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (markup && text[i] == U'<') {
      const size_t end = text.find(U'>', i + 1);
      // The length is counted in code points between the brackets, and exactly 64 is still
      // allowed.
      if (end != std::u32string::npos && end - i - 1 <= MAX_TAG_LENGTH) {
        const std::string tag = EncodeUtf8(std::u32string_view(text).substr(i + 1, end - i - 1));
        if (ApplyTag(tag, stacks)) {
          // Lands on the closing bracket, which the loop's increment then skips. A refused tag
          // gives up only its opening bracket as text and scanning resumes at the next character,
          // so a real tag right after a stray bracket is still found.
          i = end;
          continue;
        }
      }
    }
    out.push_back({text[i], stacks.Size(), stacks.Style(), stacks.CurrentColor()});
  }
  return out;
}

std::string TextMarkup::Strip(std::string_view utf8) {
  std::u32string visible;
  // The size, style and colour passed here have no influence on which tags are accepted, so the
  // result matches what a label with markup on shows.
  for (const StyledChar& c : Parse(utf8, 1, FontStyle::Normal, Color::WHITE, true)) {
    visible.push_back(c.code);
  }
  return EncodeUtf8(visible);
}

// Reads one sequence at a time from its lead byte. On an error it emits one replacement and
// advances a single byte, so decoding picks up again at the next good lead; a three-byte sequence
// cut after two bytes gives two replacements.
std::u32string TextMarkup::DecodeUtf8(std::string_view utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int length = 0;
    char32_t code = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      code = lead & 0x07;
    } else {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    // Checked before the loop so that a sequence cut off by the end of the text is never read past
    // it.
    bool valid = i + length <= utf8.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(utf8[i + k]);
      if ((next & 0xC0) != 0x80) {
        valid = false;
      } else {
        // Each following byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        code = (code << 6) | (next & 0x3F);
      }
    }
    // Smallest code that needs each length, indexed by length. It refuses overlong forms: C0 AF
    // decodes to 0x2F, below the 0x80 a two-byte sequence must reach.
    static constexpr std::array<char32_t, 5> MINIMUM{0, 0, 0x80, 0x800, 0x10000};
    if (valid &&
        (code < MINIMUM[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) {
      valid = false;
    }
    if (!valid) {
      out.push_back(REPLACEMENT);
      ++i;
      continue;
    }
    out.push_back(code);
    i += length;
  }
  return out;
}

std::string TextMarkup::EncodeUtf8(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t code : text) {
    // Surrogates and codes past the Unicode range have no UTF-8 form, so they are replaced first
    // and the branches below see only encodable values. 0xE9, for instance, becomes C3 A9.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = REPLACEMENT;
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (code >> 18)));
      out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

std::optional<Color> TextMarkup::NamedColor(std::string_view name) {
  // Keys must be lower case, since the name is lowered before comparing. Note that green is the
  // half-bright one and lime the full one.
  static const std::pair<std::string_view, Color> NAMES[] = {
      {"red", Color(1, 0, 0)},           {"green", Color(0, 0.5f, 0)},
      {"blue", Color(0, 0, 1)},          {"white", Color(1, 1, 1)},
      {"black", Color(0, 0, 0)},         {"yellow", Color(1, 1, 0)},
      {"cyan", Color(0, 1, 1)},          {"aqua", Color(0, 1, 1)},
      {"magenta", Color(1, 0, 1)},       {"grey", Color(0.5f, 0.5f, 0.5f)},
      {"gray", Color(0.5f, 0.5f, 0.5f)}, {"orange", Color(1, 0.647f, 0)},
      {"purple", Color(0.5f, 0, 0.5f)},  {"brown", Color(0.647f, 0.165f, 0.165f)},
      {"lime", Color(0, 1, 0)},          {"navy", Color(0, 0, 0.5f)},
      {"teal", Color(0, 0.5f, 0.5f)},    {"maroon", Color(0.5f, 0, 0)},
      {"olive", Color(0.5f, 0.5f, 0)},   {"silver", Color(0.753f, 0.753f, 0.753f)},
  };
  const std::string lower = Text::ToLower(name);
  for (const auto& [key, value] : NAMES) {
    if (key == lower) return value;
  }
  return std::nullopt;
}

}  // namespace engine
