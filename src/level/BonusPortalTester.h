/*
 * Declares a component whose controller and texture are listed in Fields, while the on/off state
 * lives only at run time.
 */
#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Texture2D.h"
#include "src/level/BonusLevelPortalController.h"

namespace game {

// Developer switch: releasing the key A turns the controller's picture on or off.
class BonusPortalTester : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "BonusPortalTester";

  engine::Ref<BonusLevelPortalController> bonusPortal;
  // Passed along with every switch, though the controller uses it only when switching on.
  std::shared_ptr<engine::Texture2D> portalTexture;
  // Starts false to match the controller, which switches itself off in Awake.
  bool isActive = false;

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("bonusPortal", &BonusPortalTester::bonusPortal),
                           engine::Field("portalTexture", &BonusPortalTester::portalTexture));
  }
};

}  // namespace game
