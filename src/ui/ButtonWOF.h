#pragma once

#include <string_view>

#include "src/ui/UIButtonShine.h"

namespace game {

// The home screen's wheel-of-fortune button. The home screen hooks its click; the menu state
// starts its idle animations.
class ButtonWOF : public UIButtonShine {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonWOF";
};

}  // namespace game
