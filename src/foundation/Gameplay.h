#pragma once

#include "src/foundation/Singleton.h"

namespace game {

class VantuTarget;

// The hub of a level scene: what play systems need to find each other.
class Gameplay : public Singleton<Gameplay> {
 public:
  VantuTarget* mainVantuTarget = nullptr;
};

}  // namespace game
