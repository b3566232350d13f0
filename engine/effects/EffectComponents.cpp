/*
 * Registers the effect and animation components with Resources one type at a time, so a new
 * component type meant for resource templates needs its own line here as well as its include
 * above.
 */
#include "engine/effects/EffectComponents.h"

#include "engine/animation/Animator.h"
#include "engine/animation/SpringBone.h"
#include "engine/effects/LineRenderer.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/resources/Resources.h"

namespace engine {

void EffectComponents::Register() {
  Resources::RegisterComponent<ParticleSystem>();
  Resources::RegisterComponent<LineRenderer>();
  Resources::RegisterComponent<TrailRenderer>();
  Resources::RegisterComponent<SpriteRenderer>();
  Resources::RegisterComponent<SpringBone>();
  Resources::RegisterComponent<Animator>();
}

}  // namespace engine
