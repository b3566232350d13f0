#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/UIPachinko.h"

namespace game {

// The pachinko game in progress and its prize pair, kept between visits under "PachinkoData". A
// prize pair lives across games until both are won; targets, piggy coins and piggy prizes belong
// to one game.
class PachinkoUserData : public IStorable {
 public:
  static constexpr std::string_view STORAGE_KEY = "PachinkoData";
  static constexpr int PRIZES = 2;
  static constexpr int TARGETS = 5;

  using PrizeType = PachinkoPrize;

  int gamesPlayed = 0;
  int allPrizesWonCount = 0;
  int ballsDropped = 0;
  VantuSphereModels prizeSphere = VantuSphereModels::none;
  std::vector<int> prizesHits;
  std::vector<PrizeType> prizesTypes;
  std::vector<bool> prizesCollected;
  std::vector<int> targetsHits;
  std::vector<int> targetsCoins;
  int piggyCoins = 0;
  std::vector<PrizeType> piggyPrizes;

  static constexpr auto Fields() {
    using P = PachinkoUserData;
    return std::make_tuple(
        engine::Field("gamesPlayed", &P::gamesPlayed),
        engine::Field("allPrizesWonCount", &P::allPrizesWonCount),
        engine::Field("ballsDropped", &P::ballsDropped),
        engine::Field("prizeSphere", &P::prizeSphere), engine::Field("prizesHits", &P::prizesHits),
        engine::Field("prizesTypes", &P::prizesTypes),
        engine::Field("prizesCollected", &P::prizesCollected),
        engine::Field("targetsHits", &P::targetsHits),
        engine::Field("targetsCoins", &P::targetsCoins),
        engine::Field("piggyCoins", &P::piggyCoins), engine::Field("piggyPrizes", &P::piggyPrizes));
  }

  // A record with the constructor's values, then loaded from the store.
  static PachinkoUserData GetInstance();

  // Compact JSON under STORAGE_KEY.
  void Save() override;
  // Overwrites the fields the stored text has. Then every per-prize and per-target list that is
  // missing, empty or of another length than its prizes or targets is refilled with its default
  // (a wrong length would index past its end; logged); piggyPrizes stays as read.
  void Load() override;

  bool AllPrizesCollected() const;
  int GetTargetsHitsSum() const;
};

}  // namespace game
