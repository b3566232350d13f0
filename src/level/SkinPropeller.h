#pragma once

#include <cstdint>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"

namespace game {

// The propeller obstacle's look: a hub on the pivot and blades spread evenly around the up axis.
// The first blade is the template of the others; a blade's template reaches one unit along +z.
class SkinPropeller : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinPropeller";
  static constexpr int32_t MIN_BLADES = 1;
  static constexpr int32_t MAX_BLADES = 10;

  std::vector<engine::Ref<engine::GameObject>> blades;
  engine::Ref<engine::GameObject> hub;

  virtual void SetSize(int32_t bladesCount, float length, float hubSize);
  // Blade i of count stands at this many whole degrees about the up axis.
  static int32_t BladeAngle(int32_t index, int32_t count);

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("blades", &SkinPropeller::blades),
                           engine::Field("hub", &SkinPropeller::hub));
  }
};

// The tree-log propeller sizes like any propeller.
class SkinPropellerTreeLog : public SkinPropeller {
 public:
  static constexpr std::string_view TYPE_NAME = "SkinPropellerTreeLog";

  void SetSize(int32_t bladesCount, float length, float hubSize) override;
};

}  // namespace game
