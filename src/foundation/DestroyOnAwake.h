#pragma once

#include "engine/core/Component.h"

namespace game {

// Marks content that exists only while authoring: its object (and everything under it) goes
// away as soon as it comes alive in the game.
class DestroyOnAwake : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace game
