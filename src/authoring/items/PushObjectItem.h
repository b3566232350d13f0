#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Renderer.h"
#include "src/authoring/items/ObstacleItem.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/SoundEmitterType.h"

namespace game {

class PushObject;

// What the push box and the stack of small boxes share: a level object they make themselves (on
// the obstacle layer), six box faces for anchoring, the explosion settings their push parts take,
// and the steps of their bakes.
class PushObjectItem : public ObstacleItem {
 public:
  static constexpr std::string_view TAG = "PushBox";
  static constexpr float MAX_ANGULAR_VELOCITY = 20;

  bool isExplosive = false;
  float explosionPower = 800;
  float explosionRadius = 10;
  float explosionUpwardsModifier = 0.5f;

  engine::GameObject* levelObject() override;
  // The authoring pass only, once: the base Init and a refresh.
  void Init() override;
  int GetSurfacesCount() override { return 6; }

  static auto ExplosionFields() {
    using P = PushObjectItem;
    return std::make_tuple(engine::Field("isExplosive", &P::isExplosive),
                           engine::Field("explosionPower", &P::explosionPower),
                           engine::Field("explosionRadius", &P::explosionRadius),
                           engine::Field("explosionUpwardsModifier", &P::explosionUpwardsModifier));
  }

 protected:
  // One of the six faces of a box of `extents` about the level object's origin.
  OrientedPoint BoxSurface(int surfaceIndex, const engine::Vector3& extents,
                           const engine::Vector2& relativePosition, engine::Space relativeTo);

  // The bake of one push object: its body with `mass`, its push part bound to the level with the
  // explosion settings and `renderer`, and its sound emitter of `soundType`. Returns the part.
  // No theme dresses push objects, so slots the level's look left empty take the content's
  // `material`: a baked box is never invisible.
  template <class PartT>
  PartT& BakePushObject(engine::GameObject& object, float mass, engine::Renderer* renderer,
                        SoundEmitterType soundType, std::string_view material) const {
    if (renderer) FillEmptySlots(*renderer, material);
    AddBody(object, mass);
    auto* part = ObjectExtensions::GetOrAddComponent_<PartT>(object);
    part->theRenderer = renderer;
    CopyExplosion(*part);
    AddSoundEmitter(object, soundType);
    return *part;
  }

 private:
  static void AddBody(engine::GameObject& object, float mass);
  // Binds the part to the level too.
  void CopyExplosion(PushObject& part) const;
};

}  // namespace game
