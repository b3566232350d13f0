/*
 * Turns a placement into its text by using the enum value as an index into a constant table, so
 * the table's order must follow the declaration in the header.
 */
#include "src/services/AdPlacement.h"

#include <array>

namespace game {

namespace {

constexpr std::array<std::string_view, 49> NAMES = {
    "None",
    "DefaultInterstitial",
    "DefaultRewardedVideo",
    "shop_discounted_RV",
    "Get_Keys_RV",
    "boost_gift_RV",
    "unlock_gift_RV",
    "store_shope_RV",
    "lvl_fail_RV",
    "Level_Complete",
    "Welcome_Back_RV",
    "skip_RV",
    "Super_Bonus_Level",
    "Try_Background",
    "Race_Level",
    "Spin_Again",
    "Deal_Again",
    "Treasure_Timer",
    "RacesNoTickets",
    "Revive",
    "Restart_Level",
    "Bonus_Portal_Level",
    "StarsMultiplier",
    "GoldPot",
    "SeasonItemsDoubler",
    "SeasonItemsPack",
    "Offer_RVTicket",
    "Shop_RVTicket",
    "Shop_Coins",
    "Home_RVTicket",
    "PVPEarningsMultiplier",
    "Delayed_Rewarded",
    "InGameSlotMachine",
    "RoadTripItemsDoubler",
    "RoadTripItemsPack",
    "RollingOffer",
    "InGamePickGameCards",
    "PachinkoClaimBalls",
    "PachinkoClaimPiggy",
    "Int_Idle",
    "Int_BeforeRacesFinish",
    "Int_BallFall",
    "Int_LevelRestart",
    "Int_LevelFinish",
    "Int_BackHome",
    "MatchThreeClaim",
    "PickACard",
    "MissionSkipOne",
    "MissionSkipFail",
};

// Ties the table's size to the last enumerator: 48 + 1 = 49. It compares sizes only, so the order
// of the names has to be kept by hand.
static_assert(NAMES.size() == static_cast<size_t>(AdPlacement::MissionSkipFail) + 1);

}  // namespace

std::string_view AdPlacementName(AdPlacement placement) {
  const auto index = static_cast<int32_t>(placement);
  // Signed comparison catches negative casts before the index becomes size_t; 48 gives
  // "MissionSkipFail", 49 and -1 give an empty view.
  if (index < 0 || index >= static_cast<int32_t>(NAMES.size())) return {};
  return NAMES[static_cast<size_t>(index)];
}

}  // namespace game
