#pragma once

#include <string_view>

#include "src/ui/UIItem.h"

namespace game {

// The road trip's widget on the home screen. The home screen only holds it; the menu state shows
// and fills it.
class UIRoadTripHomeButton : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "UIRoadTripHomeButton";
};

}  // namespace game
