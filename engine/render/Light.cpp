/*
 * Keeps an enabled light in its render system's list and takes it out when disabled or destroyed.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderSystem.h"

namespace engine {

Light::~Light() {
  if (listed.system) listed.system->Leave(*this);
}

void Light::OnEnable() { RenderSystem::Of(*this).Join(*this); }

void Light::OnDisable() {
  if (listed.system) listed.system->Leave(*this);
}

}  // namespace engine
