#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "src/economy/LevelSettings.h"
#include "src/economy/LevelSettingsData.h"
#include "src/economy/SlotsPrize.h"
#include "src/economy/WOFOption.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/level/ObstacleSkins.h"

namespace game {

// The game's fixed economy data: limits, rewards, prices, outcome sequences and level tables.
// Built once; only the two ball-collection lists grow (the economy appends the event balls).
class EconomySettings {
 public:
  using SphereList = std::vector<VantuSphereModels>;

  static constexpr int rewardedAdReward = 250;
  static constexpr int levelFinishReward = 50;
  static constexpr int levelStarReward = 250;
  static constexpr int levelNewRecordReward = 250;
  static constexpr int maxLives = 5;
  static constexpr int maxKeys = 3;
  // The ticket rules take their cap from GetMaxTickets, not from this.
  static constexpr int maxTickets = 10;
  static constexpr int costTickets = 10;
  static constexpr int perCoinReward = 10;
  static constexpr int roadTripItemsCountMax = 30;
  static constexpr int roadTripItemsCountPack = 4;
  static constexpr int racePerPlaceReward = 50;
  static constexpr int raceOpponentsCount = 8;
  static constexpr int portalRunRewardPerPortal = 100;
  static constexpr int portalRunRewardPerFinish = 1000;
  static constexpr int bananaReward = 10;
  static constexpr int bananaLevelTime = 30;
  static constexpr int countdownLevelTime = 30;
  static constexpr int rewardedGiftPercentPerStep = 20;
  // Campaign levels 9, 17, 25 ... carry a world portal.
  static constexpr int portalsFrequency = 8;
  static constexpr int goalBallWinReward = 300;
  static constexpr int goalBallWinScore = 3;
  static constexpr int rollingOfferItemsCount = 11;

  static inline const std::array<std::string, 8> rankNames{
      "rookie", "novice", "skilled", "pro", "veteran", "expert", "master", "legend"};
  static constexpr int rankCount = 8;
  // Coin cost of a ball by tier 1 to 5.
  static constexpr std::array<int, 5> sphereCost{0, 1000, 2500, 5000, 8000};
  static constexpr int actualLevelsCount = 84;
  static constexpr std::array<int, 8> challengeLevelIDs{78, 75, 69, 54, 53, 31, 65, 66};
  static constexpr std::array<int, 8> raceLevelIDs{1, 2, 3, 4, 5, 6, 7, 8};
  // World ids in the order of the worlds screen, with the coin price at the same index.
  static constexpr std::array<int, 10> environments{1, 2, 3, 4, 8, 7, 9, 5, 6, 10};
  static constexpr std::array<int, 10> environmentsCost{0,    1000,  5000,  6000,  8000,
                                                        8000, 10000, 10000, 10000, 20000};
  static constexpr int environmentsCount = 10;
  static const std::array<WOFOption, 56> wofProgression;
  static const std::array<WOFOption, 56> wofProgression2;
  static const std::array<SlotsPrize, 41> slotsProgression;
  // By place band: 1-3, 4-6, below.
  static constexpr std::array<int, 3> racesRewardsCoins{500, 250, 100};
  static constexpr std::array<int, 3> racesRewardsTickets{10, 6, 3};
  static constexpr std::array<int, 7> chestCoinsNormal{30, 40, 50, 60, 70, 80, 90};
  static constexpr std::array<int, 3> chestCoinsSpecial{200, 250, 300};
  static constexpr std::array<int, 3> chestCoinsBest{1000, 1500, 2000};
  // By podium place 1 to 3.
  static constexpr std::array<int, 3> tournamentRewardsCoins{5000, 3000, 1000};
  static constexpr std::array<int, 3> tournamentRewardsTickets{40, 30, 20};
  static constexpr std::array<int, 3> tournamentRewardsRVTickets{3, 2, 1};
  static inline const engine::TimeSpan tournamentDuration = engine::TimeSpan::FromHours(168);
  // Authored levels 10 to 83 that are not multiples of 4.
  static const std::vector<int> bonusPortalLevels;
  static inline const engine::TimeSpan rollingOfferDuration = engine::TimeSpan::FromHours(8);
  static inline const engine::TimeSpan rollingOfferInterval = engine::TimeSpan::FromHours(24);
  static inline const engine::TimeSpan rollingOfferHeadsUp = engine::TimeSpan::FromHours(2);
  static constexpr bool isActiveRVTickets = true;
  static const std::array<VantuSphereModels, 12> spheresProgressionCollectionTier0;
  static const std::array<VantuSphereModels, 12> spheresProgressionCollectionTier1;
  static const std::array<VantuSphereModels, 12> spheresProgressionCollectionTier2;
  static const std::map<VantuSphereModels, int> spheresCollectionTiers;
  // The ball collection in offer order and the coin price at the same index; the two grow
  // together.
  static SphereList spheresProgressionCollection;
  static std::vector<int> spheresPriceCollection;
  // Built on first use, then kept.
  static std::optional<std::vector<SkinsBox>> skinsBoxesProgression;
  static std::optional<std::vector<SkinsCrate>> skinsCratesProgression;
  static std::optional<std::vector<SkinsWall>> skinsWallsProgression;
  static std::optional<std::vector<SkinsSpike>> skinsSpikesProgression;
  static std::optional<std::vector<SkinsSlider>> skinsSlidersProgression;
  static std::optional<std::vector<SkinsHammer>> skinsHammersProgression;
  static std::optional<std::vector<SkinsPropeller>> skinsPropellersProgression;
  static std::optional<std::vector<SkinsBarrier>> skinsBarriersProgression;
  static std::optional<std::vector<int>> realisticEnvironmentsProgression;
  static std::optional<std::vector<int>> realisticLevelThemesProgression;

  // The level settings data, loaded from "Settings/LevelSettingsData" on first use.
  static LevelSettingsData& levelSettingsData();

  // The authored level a campaign level number plays: 1 to 84 as they are, then a fixed cycle of
  // 48 levels from 37 to 84 in which bonus levels stay bonus levels.
  static int GetActualLevelID(int levelID);
  static bool IsBonusLevel(int levelID);
  static bool IsSpecialSphere(VantuSphereModels sphereModel);
  static int GetSphereTier(VantuSphereModels sphereModel);
  static int GetSphereTier(int sphereIndex);
  static std::optional<std::array<VantuSphereModels, 12>> GetSpheresForTier(int tier);
  // 0: the ticket rules treat a cap of 0 or less as no cap.
  static int GetMaxTickets();
  static int GetSphereCost(int sphereTier);
  static int GetLevelCost(int levelID);
  static std::optional<LevelSettings> GetLevelSettings(int levelID);
  static const std::map<int, LevelSettings>& GetAllLevelSettings();
  static std::optional<std::map<int, LevelSettings>> GetAllChallengeLevelSettings();
  static bool IsBonusPortal(int actualLevelID);
  static bool IsOddBonusPortal(int actualLevelID);
  static const std::string& GetRankName(int rank);

  // The looks of a bonus-portal level by the player's bonus-portal count.
  static SkinsBox GetSkinBox(int progress);
  static SkinsCrate GetSkinCrate(int progress);
  static SkinsWall GetSkinWall(int progress);
  static SkinsSpike GetSkinSpike(int progress);
  static SkinsSlider GetSkinSlider(int progress);
  static SkinsHammer GetSkinHammer(int progress);
  static SkinsPropeller GetSkinPropeller(int progress);
  static SkinsBarrier GetSkinBarrier(int progress);
  // A world id from 11 to 20.
  static int GetRealisticEnvironment(int progress);
  // A level theme from 1 to 4.
  static int GetRealisticLevelTheme(int progress);

  // Runs of the values 1..numbers cycling from a seeded start, optionally with neighbours swapped
  // at random; drawn on the global generator, whose state is restored afterwards.
  static std::vector<int> GetUniqueNumberSequence(int magicNumber, int sequenceLength, int numbers,
                                                  bool scramble);
};

}  // namespace game
