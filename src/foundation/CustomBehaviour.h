#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace game {

// Common base of the game's scene components: keeps its own transform at hand.
class CustomBehaviour : public engine::Component {
 public:
  CustomBehaviour() = default;
  // A copy made by instantiation caches its own transform, not the original's.
  CustomBehaviour(const CustomBehaviour& other) : engine::Component(other) {}

  // The cached transform; refetched from the own object when unset or destroyed.
  engine::Transform* transform();
  // Stored as given.
  void transform(engine::Transform* value) { _transform = value; }

  // Stops in the debugger when one is attached; otherwise logs a warning and goes on, so a
  // forgotten call never ends a player's run.
  void DebugBreak() const;

 private:
  engine::Ref<engine::Transform> _transform;
};

}  // namespace game
