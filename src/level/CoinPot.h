#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "src/level/LevelPart.h"

namespace game {

// The pot of coins a level may offer: the ball enters its trigger (tagged "CoinPot") and the play
// state offers the pot's coins. Collected, the pot is gone (trigger off, object inactive) until
// the level shows it again or it is uncollected. Its level's physics switches only its trigger,
// whatever it holds, so a collected pot switched on again must be shown by the level.
//
// `potMaterials` are the pot's colour variants; the level picks one by its number.
class CoinPot : public LevelPart {
 public:
  static constexpr std::string_view TYPE_NAME = "CoinPot";

  engine::Ref<engine::Collider> triggerCollider;
  bool isCollected = false;
  engine::Ref<engine::Renderer> potRenderer;
  std::vector<std::shared_ptr<engine::Material>> potMaterials;

  void Init() {}
  void OnLevelInit() override {}
  void EnablePhysics(bool state);
  void OnLevelEnablePhysics(bool state) override { EnablePhysics(state); }
  void SetCollected(bool state);
  // An index outside the variants, or a pot without a renderer, keeps the material it has.
  void SetPotMaterial(int materialIndex);

  static constexpr auto Fields() {
    return std::tuple_cat(
        LevelPart::Fields(),
        std::make_tuple(engine::Field("triggerCollider", &CoinPot::triggerCollider),
                        engine::Field("potRenderer", &CoinPot::potRenderer),
                        engine::Field("potMaterials", &CoinPot::potMaterials)));
  }
};

}  // namespace game
