#pragma once

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/mesh/MeshFilter.h"

namespace game::gateparts {

// The mesh filter on a body object the gate part names, cached.
inline engine::MeshFilter* FilterOf(engine::Ref<engine::MeshFilter>& cache,
                                    const engine::Ref<engine::GameObject>& body) {
  if (engine::MeshFilter* cached = cache.Get()) return cached;
  engine::GameObject* object = body.Get();
  engine::MeshFilter* filter = object ? object->GetComponent<engine::MeshFilter>() : nullptr;
  cache = engine::Ref<engine::MeshFilter>(filter);
  return filter;
}

// What a gate part lacks of the bodies the fitting needs; empty when complete.
template <class Part>
std::string MissingBodies(const Part& part, std::string_view partName) {
  const std::pair<const char*, const engine::Ref<engine::GameObject>*> bodies[] = {
      {"bobyMiddle", &part.bobyMiddle},
      {"bobyEndLeft", &part.bobyEndLeft},
      {"bobyEndRight", &part.bobyEndRight}};
  for (const auto& [name, body] : bodies) {
    const engine::GameObject* object = body->Get();
    if (!object || !object->GetComponent<engine::MeshFilter>()) {
      return std::string(name) + " body with a mesh filter on its " + std::string(partName) +
             " part";
    }
  }
  if (!part.triggerCollider) return "trigger collider on its " + std::string(partName) + " part";
  return {};
}

}  // namespace game::gateparts
