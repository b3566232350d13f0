#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// Where an ad is asked for. The names are the placement texts the mediation network knows, so
// they keep the network's spelling.
enum class AdPlacement : int32_t {
  None = 0,
  DefaultInterstitial = 1,
  DefaultRewardedVideo = 2,
  shop_discounted_RV = 3,
  Get_Keys_RV = 4,
  boost_gift_RV = 5,
  unlock_gift_RV = 6,
  store_shope_RV = 7,
  lvl_fail_RV = 8,
  Level_Complete = 9,
  Welcome_Back_RV = 10,
  skip_RV = 11,
  Super_Bonus_Level = 12,
  Try_Background = 13,
  Race_Level = 14,
  Spin_Again = 15,
  Deal_Again = 16,
  Treasure_Timer = 17,
  RacesNoTickets = 18,
  Revive = 19,
  Restart_Level = 20,
  Bonus_Portal_Level = 21,
  StarsMultiplier = 22,
  GoldPot = 23,
  SeasonItemsDoubler = 24,
  SeasonItemsPack = 25,
  Offer_RVTicket = 26,
  Shop_RVTicket = 27,
  Shop_Coins = 28,
  Home_RVTicket = 29,
  PVPEarningsMultiplier = 30,
  Delayed_Rewarded = 31,
  InGameSlotMachine = 32,
  RoadTripItemsDoubler = 33,
  RoadTripItemsPack = 34,
  RollingOffer = 35,
  InGamePickGameCards = 36,
  PachinkoClaimBalls = 37,
  PachinkoClaimPiggy = 38,
  Int_Idle = 39,
  Int_BeforeRacesFinish = 40,
  Int_BallFall = 41,
  Int_LevelRestart = 42,
  Int_LevelFinish = 43,
  Int_BackHome = 44,
  MatchThreeClaim = 45,
  PickACard = 46,
  MissionSkipOne = 47,
  MissionSkipFail = 48,
};

// The placement's name as declared; empty for a value outside the enumeration.
std::string_view AdPlacementName(AdPlacement placement);

}  // namespace game
