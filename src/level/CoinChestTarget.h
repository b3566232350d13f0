#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "src/level/CoinChest.h"
#include "src/level/LevelPart.h"

namespace game {

// The chest waiting at the end of a hardcore detour. Its trigger (tagged "CoinChestTarget") sits
// on a child object, so the play state finds the target on the trigger's parent. Reached, the
// chest opens and the trigger's object goes away; every level reset closes the chest and brings
// the trigger back.
class CoinChestTarget : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CoinChestTarget";

  engine::Ref<engine::Collider> trigger;
  engine::Ref<CoinChest> coinChest;
  bool isCollected = false;

  void SetCollected(bool state);
  void OnLevelReset() override { SetCollected(false); }
  void OnLevelEnablePhysics(bool state) override;

  static constexpr auto Fields() {
    return std::tuple_cat(LevelPart::Fields(),
                          std::make_tuple(engine::Field("trigger", &CoinChestTarget::trigger),
                                          engine::Field("coinChest", &CoinChestTarget::coinChest)));
  }
};

}  // namespace game
