#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// The campaign as a run starts it: the start target "campaign[:<n>]" (the developers' entry that
// plays at once; a plain start shows the menu) and the level the start-up centres the window on.
// The menu's "play:<N>" (registered with the states) centres the window the same way.
class CampaignStart {
 public:
  static constexpr std::string_view KIND = "campaign";
  static constexpr std::string_view PLAY_KIND = "play";
  // "finish:<N>:<coins>:<keys>" (registered with the states) centres it on N too.
  static constexpr std::string_view FINISH_KIND = "finish";

  CampaignStart() = delete;

  // The content holds the campaign's first level, so the campaign can be played.
  static bool ContentHasCampaign();
  // The level of the chosen "campaign:<n>", "play:<N>" or "finish:<N>:...", else lastUnlocked.
  static int32_t StartLevelID(int32_t lastUnlocked);
  // Why a level argument cannot centre the window (no campaign in the content, not a number of
  // 1 or more), or empty when it can; an empty argument is accepted.
  static std::string LevelRefusal(std::string_view argument);
  // The target and the window's report keys.
  static void Register();
};

}  // namespace game
