#pragma once

#include <memory>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "src/economy/DateStruct.h"
#include "src/economy/SeasonID.h"
#include "src/foundation/VantuSphereModels.h"

namespace game {

// The shipped description of the current themed season: its dates, prizes and looks. Open from
// 00:00 UTC of the start day through 00:00 UTC of the end day.
class SeasonDetails {
 public:
  static constexpr const char* RESOURCE_PATH = "Season/SeasonDetails";
  static constexpr int itemsCountMilestone1 = 40;
  static constexpr int itemsCountMilestone2 = 70;
  static constexpr int itemsCountMax = 100;
  static constexpr int itemsCountPack = 5;
  static constexpr int itemsCountDouble = 2;

  // A new asset starts on today's UTC date at both ends.
  SeasonDetails();

  SeasonID seasonID = SeasonID::None;
  DateStruct dateStart;
  DateStruct dateEnd;
  VantuSphereModels prizeSphereModel = VantuSphereModels::none;
  int prizeEnvironmentID = 0;
  int prizeCoins = 10000;
  int prizeRVTickets = 5;
  engine::Ref<engine::GameObject> uiSeasonHomeButton;
  engine::Ref<engine::GameObject> uiSeasonScreenDetails;
  engine::Ref<engine::GameObject> uiSeasonScreenRewards;
  engine::Ref<engine::GameObject> uiSeasonScreenEnd;
  engine::Ref<engine::GameObject> uiSeasonShopDetails;
  engine::Ref<engine::GameObject> uiSeasonIngameProgress;
  engine::Ref<engine::GameObject> uiSeasonIngamePackPopup;
  engine::Ref<engine::GameObject> collectItem;
  engine::Ref<engine::GameObject> collectPack;

  // The status of this asset's dates at the current UTC time.
  SeasonStatus StatusAt(int64_t utcTicks) const;

  // The debug asset while useDebugDetails is set; otherwise the shipped asset, loaded on first
  // use and kept for the run. A missing asset stays missing: the load is not retried.
  static std::shared_ptr<SeasonDetails> currentSeasonDetails();
  static SeasonStatus currentSeasonStatus();
  static bool IsHalloween();
  static bool IsXmass();

  // Forgets the loaded asset and the developer overrides (tests, content reloads).
  static void ResetForTests();

  static bool currentSeasonDetailsLoaded;
  static std::shared_ptr<SeasonDetails> _currentSeasonDetails;
  // Developer overrides.
  static bool useDebugDetails;
  static std::shared_ptr<SeasonDetails> debugSeasonDetails;
  static SeasonStatus debugSeasonStatus;

  static auto Fields() {
    return std::tuple{
        engine::Field("seasonID", &SeasonDetails::seasonID),
        engine::Field("dateStart", &SeasonDetails::dateStart),
        engine::Field("dateEnd", &SeasonDetails::dateEnd),
        engine::Field("prizeSphereModel", &SeasonDetails::prizeSphereModel),
        engine::Field("prizeEnvironmentID", &SeasonDetails::prizeEnvironmentID),
        engine::Field("prizeCoins", &SeasonDetails::prizeCoins),
        engine::Field("prizeRVTickets", &SeasonDetails::prizeRVTickets),
        engine::Field("uiSeasonHomeButton", &SeasonDetails::uiSeasonHomeButton),
        engine::Field("uiSeasonScreenDetails", &SeasonDetails::uiSeasonScreenDetails),
        engine::Field("uiSeasonScreenRewards", &SeasonDetails::uiSeasonScreenRewards),
        engine::Field("uiSeasonScreenEnd", &SeasonDetails::uiSeasonScreenEnd),
        engine::Field("uiSeasonShopDetails", &SeasonDetails::uiSeasonShopDetails),
        engine::Field("uiSeasonIngameProgress", &SeasonDetails::uiSeasonIngameProgress),
        engine::Field("uiSeasonIngamePackPopup", &SeasonDetails::uiSeasonIngamePackPopup),
        engine::Field("collectItem", &SeasonDetails::collectItem),
        engine::Field("collectPack", &SeasonDetails::collectPack)};
  }
};

}  // namespace game
