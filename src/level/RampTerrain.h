#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace game {

// Scrolls the overlay texture ("_OverlayTex") of a ramp or arrow terrain's top surface (the
// renderer's third material) backwards at `speed` texture units per second of game time, every
// frame from the second one after it is enabled, whatever the level does. It scrolls its own copy
// of the top material, made when the top material changes; clearing `topMaterial` (the terrain
// does on a theme change) makes it take up the renderer's current one. A top material without the
// overlay never scrolls.
class RampTerrain : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "RampTerrain";
  static constexpr std::string_view propertyName = "_OverlayTex";
  static constexpr int TOP_SLOT = 2;

  engine::Ref<engine::Renderer> renderer;
  // The copy being scrolled, or the renderer's own top material when it has no overlay.
  std::shared_ptr<engine::Material> topMaterial;
  bool topMaterialIsValid = false;
  engine::Vector2 offset{0, 0};
  float speed = 1;

  // Takes up the renderer's top material when it is not the one prepared.
  void PrepareMaterials();
  engine::Routine Animation();

  // Routines end with the object's activity, so each activation starts the scroll anew.
  void OnEnable() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("renderer", &RampTerrain::renderer),
                           engine::Field("speed", &RampTerrain::speed));
  }

 private:
  engine::RoutineHandle animation;
  bool missingSlotReported = false;
};

}  // namespace game
