#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/ui/Font.h"

namespace engine {

// One visible character of a label with the style the markup gave it.
struct StyledChar {
  char32_t code = 0;
  float size = 0;  // font size in canvas units
  FontStyle style = FontStyle::Normal;
  Color color;
};

// The inline markup of labels: <b>...</b>, <size=NN>, <size=NN%> (of the enclosing size),
// <color=#RRGGBB[AA]> or <color=name>, each closed by its own closing tag. Tags nest. A tag that
// does not parse, and a closing tag that closes nothing open, stay in the text as written; a tag
// left open runs to the end. A markup colour replaces the label's red, green and blue and is
// multiplied by its alpha, so fading a label fades its coloured words too.
class TextMarkup {
 public:
  // With markup off every character shows as written (text from players is never parsed).
  static std::vector<StyledChar> Parse(std::string_view utf8, float size, FontStyle style,
                                       Color color, bool markup);
  // The text the player sees, without tags.
  static std::string Strip(std::string_view utf8);

  // Invalid bytes decode as U+FFFD.
  static std::u32string DecodeUtf8(std::string_view utf8);
  static std::string EncodeUtf8(std::u32string_view text);
  // "red", "green", "blue", "white", "black", "yellow", "cyan", "magenta", "grey"/"gray",
  // "orange", "purple", "brown", "lime", "navy", "teal", "maroon", "olive", "silver".
  static std::optional<Color> NamedColor(std::string_view name);
};

}  // namespace engine
