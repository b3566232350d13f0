#pragma once

namespace engine {

// Makes the effect components (ParticleSystem, LineRenderer, TrailRenderer, SpriteRenderer and
// SpringBone) available to resource templates. Call once at start-up, before content loads.
class EffectComponents {
 public:
  static void Register();
};

}  // namespace engine
