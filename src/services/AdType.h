/*
 * Tells interstitial from rewarded ads and names them; Unknown and any number outside the enum
 * both yield "Unknown".
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class AdType : int32_t { Unknown = 0, Interstitial = 1, Rewarded = 2 };

constexpr std::string_view AdTypeName(AdType type) {
  switch (type) {
    case AdType::Interstitial:
      return "Interstitial";
    case AdType::Rewarded:
      return "Rewarded";
    case AdType::Unknown:
      break;
  }
  return "Unknown";
}

}  // namespace game
