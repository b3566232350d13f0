/*
 * Gives push objects their generated level object, box surfaces, physics body and explosion
 * settings. BakePushObject in the header calls AddBody first and CopyExplosion once the push part
 * exists.
 */
#include "src/authoring/items/PushObjectItem.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringMode.h"
#include "src/authoring/items/ItemSurfaces.h"
#include "src/foundation/Layers.h"
#include "src/level/PushObject.h"

namespace game {

engine::GameObject* PushObjectItem::levelObject() { return GeneratedLevelObject(Layers::Obstacle); }

void PushObjectItem::Init() {
  // The flag keeps a repeated Init from running the base set-up and the refresh a second time.
  if (!IsAuthoringEdit() || levelItemInitialized) return;
  LevelItem::Init();
  Refresh();
}

OrientedPoint PushObjectItem::BoxSurface(int surfaceIndex, const engine::Vector3& extents,
                                         const engine::Vector2& relativePosition,
                                         engine::Space relativeTo) {
  return InSpace(itemsurfaces::BoxSurfacePoint(surfaceIndex, extents, relativePosition),
                 relativeTo);
}

void PushObjectItem::AddBody(engine::GameObject& object, float mass) {
  // A body already on the object is reused, so baking it again updates the mass instead of adding
  // a second body.
  auto* body = ObjectExtensions::GetOrAddComponent_<engine::Rigidbody>(object);
  body->SetMass(mass);
  body->SetMaxAngularVelocity(MAX_ANGULAR_VELOCITY);
}

void PushObjectItem::CopyExplosion(PushObject& part) const {
  BindToLevel(part);
  part.isExplosive = isExplosive;
  part.explosionPower = explosionPower;
  part.explosionRadius = explosionRadius;
  part.explosionUpwardsModifier = explosionUpwardsModifier;
}

}  // namespace game
