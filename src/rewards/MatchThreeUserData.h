#pragma once

#include <string_view>
#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/economy/IStorable.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/UIMatchThree.h"

namespace game {

// The match-three game in progress, kept between visits under "M3Data": the lockers opened in
// the current game and its drawn prizes (0 means not drawn yet), until a visit is left with a
// kind completed.
class MatchThreeUserData : public IStorable {
 public:
  static constexpr std::string_view STORAGE_KEY = "M3Data";
  static constexpr int LOCKERS = 12;

  using PrizeType = MatchThreePrize;

  int gamesPlayed = 0;
  std::vector<int> currentUnlockedItems;
  int amountCoins = 0;
  int amountCoinsBig = 0;
  int amountTickets = 0;
  int amountRVTickets = 0;
  VantuSphereModels prizeSphere = VantuSphereModels::none;

  static constexpr auto Fields() {
    using M = MatchThreeUserData;
    return std::make_tuple(engine::Field("gamesPlayed", &M::gamesPlayed),
                           engine::Field("currentUnlockedItems", &M::currentUnlockedItems),
                           engine::Field("amountCoins", &M::amountCoins),
                           engine::Field("amountCoinsBig", &M::amountCoinsBig),
                           engine::Field("amountTickets", &M::amountTickets),
                           engine::Field("amountRVTickets", &M::amountRVTickets),
                           engine::Field("prizeSphere", &M::prizeSphere));
  }

  // A record loaded from the store.
  static MatchThreeUserData GetInstance();

  // Compact JSON under STORAGE_KEY.
  void Save() override;
  // Overwrites the fields the stored text has. Opened entries that are out of 0..11, repeated or
  // beyond twelve would index past the row and the lockers: they are dropped, and when that
  // changed the list the current game starts over (gamesPlayed kept), logged.
  void Load() override;
  int GetUnlockedItemsCount() const { return static_cast<int>(currentUnlockedItems.size()); }
  // Clears the current game's lockers and prizes; gamesPlayed stays.
  void ResetCurrentGame();
};

}  // namespace game
