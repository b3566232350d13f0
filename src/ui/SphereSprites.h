#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/resources/Sprite.h"

namespace game {

// The ball icons of the interface layout.
class SphereSprites : public engine::Component {
 public:
  std::vector<std::shared_ptr<engine::Sprite>> spritesSpheres;

  // The last registry created, or null.
  static SphereSprites* instance();
  // The next icon of a pseudo-random walk through all icons, shared by every caller for the run;
  // null without a registry or icons.
  static std::shared_ptr<engine::Sprite> GetNextSprite();

  void Awake() override;
};

}  // namespace game
