/*
 * Puts the engine's renderer, camera, effect and interface component types, and then the game's
 * own interface components, into the resource system's registry in one call, which a test makes
 * before it loads a template that contains them.
 */
#pragma once

#include "engine/effects/EffectComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ui/UiComponents.h"

namespace game::testing {

// Every component the interface registry's template and its screens are made of.
inline void RegisterInterfaceTemplateComponents() {
  engine::Resources::RegisterComponent<engine::MeshRenderer>();
  engine::Resources::RegisterComponent<engine::Camera>();
  engine::EffectComponents::Register();
  engine::UiTextComponents::Register();
  engine::UiCoreComponents::Register();
  engine::UiEventComponents::Register();
  UiComponents::Register();
}

}  // namespace game::testing
