#pragma once

#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "src/foundation/CustomBehaviour.h"

namespace game {

// An invisible box or sphere made at run time that tells whoever listens when a ball on the
// player's layer enters or leaves it; push balls, spawned objects and everything else on other
// layers pass unheard. The caller places, scales and parents it.
class GenericVantuSphereTrigger : public CustomBehaviour {
 public:
  static constexpr std::string_view TYPE_NAME = "GenericVantuSphereTrigger";

  static engine::OwnedEvent<GenericVantuSphereTrigger, GenericVantuSphereTrigger*>&
  OnGenericVantuSphereTriggerEnter();
  static engine::OwnedEvent<GenericVantuSphereTrigger, GenericVantuSphereTrigger*>&
  OnGenericVantuSphereTriggerExit();

  // The primitive's renderer, switched off.
  engine::Ref<engine::Renderer> theRenderer;
  // The primitive's collider, made a trigger.
  engine::Ref<engine::Collider> theCollider;

  // A new scene object of that name from the unit cube or sphere primitive.
  static GenericVantuSphereTrigger* CreateBox(const std::string& name);
  static GenericVantuSphereTrigger* CreateSphere(const std::string& name);

  void OnTriggerEnter(engine::Collider* other) override;
  void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
