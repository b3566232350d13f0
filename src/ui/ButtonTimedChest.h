#pragma once

#include <string_view>

#include "src/ui/UIButton.h"

namespace game {

// The home screen's timed-chest button. The home screen only holds it; the menu state shows it,
// hooks its click and starts its countdown.
class ButtonTimedChest : public UIButton {
 public:
  static constexpr std::string_view TYPE_NAME = "ButtonTimedChest";
};

}  // namespace game
