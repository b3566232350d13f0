#pragma once

namespace engine {

// Makes the effect components (ParticleSystem, LineRenderer, TrailRenderer, SpriteRenderer) and
// the animation ones (SpringBone, Animator) available to resource templates. Call once at start-up,
// before content loads.
class EffectComponents {
 public:
  static void Register();
};

}  // namespace engine
