#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The campaign as a run starts it: the start target "campaign[:<n>]" (the default once the
// content holds the campaign's levels) and the level the start-up centres the window on.
class CampaignStart {
 public:
  static constexpr std::string_view KIND = "campaign";

  CampaignStart() = delete;

  // The content holds the campaign's first level, so the campaign can be played.
  static bool ContentHasCampaign();
  // The level of the chosen "campaign:<n>", else lastUnlocked.
  static int32_t StartLevelID(int32_t lastUnlocked);
  // The target and the window's report keys.
  static void Register();
};

}  // namespace game
