/*
 * An immutable bundle of what is known about one level, filled once by the constructor and read
 * through the getters. There are no setters, so a changed price or state needs a new object. The
 * reference getters point into the object and must not outlive it.
 */
#pragma once

#include <utility>

#include "src/economy/LevelRewards.h"
#include "src/economy/LevelSettings.h"
#include "src/economy/UserLevelData.h"

namespace game {

// What a level screen would show about one level.
class LevelDetails {
 public:
  enum class State { availableForPlay = 0, availableForBuy = 1, locked = 2 };

  // Settings is moved because it owns strings and a vector.
  LevelDetails(State state, LevelSettings settings, UserLevelData userData, LevelRewards rewards,
               int price, int sphereTier)
      : state(state),
        settings(std::move(settings)),
        userData(userData),
        rewards(rewards),
        price(price),
        sphereTier(sphereTier) {}

  State GetState() const { return state; }
  const LevelSettings& GetSettings() const { return settings; }
  const UserLevelData& GetUserData() const { return userData; }
  const LevelRewards& GetRewards() const { return rewards; }
  int GetPrice() const { return price; }
  int GetSphereTier() const { return sphereTier; }

 private:
  State state;
  LevelSettings settings;
  UserLevelData userData;
  LevelRewards rewards;
  int price;
  int sphereTier;
};

}  // namespace game
