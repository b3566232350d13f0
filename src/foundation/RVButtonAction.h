#pragma once

#include <cstdint>

namespace game {

// What a rewarded-ad button reports: its first impression and each kind of click.
enum class RVButtonAction : int32_t {
  None = 0,
  Impression = 1,
  ClickAd = 2,
  ClickTicket = 3,
};

}  // namespace game
