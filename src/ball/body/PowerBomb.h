#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class VantuTarget;

// The bomb of a bomb duel: lies in a level to be collected, rides above its holder, or sits on a
// knocked-out holder.
class PowerBomb : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PowerBomb";

  enum class State : int32_t { Collectable = 0, Collected = 1, Kill = 2 };

  // The child with the bomb's model; it spins.
  engine::Ref<engine::GameObject> bomb;
  engine::Ref<engine::Collider> collider;
  engine::Ref<VantuTarget> vantuTarget;
  State state = State::Collectable;

  bool isCollectable() const { return state == State::Collectable; }

  void SetCollectable();
  void SetCollected(VantuTarget* holder);
  void SetKilled(VantuTarget* holder);

  void Update() override;

 private:
  void Apply(State newState, VantuTarget* holder, bool triggerEnabled, float scale);
};

}  // namespace game
