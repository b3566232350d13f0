#pragma once

#include <string>
#include <string_view>

#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "src/foundation/GameCommon.h"
#include "src/ui/UIButton.h"

namespace game {

// The name editor that the settings and player-name windows share: a label showing the name with
// a button over it, and an input field that replaces both while the player types. The name is
// outside input, so the field takes at most MAX_CHARACTERS characters, control characters are
// dropped before the name is cleaned, and the label shows markup as typed.
class PlayerNameEditing {
 public:
  static constexpr int MAX_CHARACTERS = GameCommon::playerNameMaxLength;

  struct Parts {
    engine::Label* label = nullptr;
    engine::InputField* input = nullptr;
    UIButton* button = nullptr;
  };

  PlayerNameEditing() = delete;

  // Once, when the window is set up.
  static void Prepare(const Parts& parts);
  // The field hidden, the button usable, the label showing `name`.
  static void Close(const Parts& parts, const std::string& name);
  // The field shown with `name` in it and focused, so the keyboard comes up.
  static void Open(const Parts& parts, const std::string& name);
  // What the player typed, as the name to keep.
  static std::string Clean(std::string_view typed);
  // Drops C0 and C1 control characters, DEL and broken UTF-8 sequences.
  static std::string StripControlCharacters(std::string_view text);
};

}  // namespace game
