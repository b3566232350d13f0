/*
 * Keeps a renderer's material slots and its membership in the render system's list. Each slot has
 * a flag telling whether this renderer cloned the material, so changes made through GetMaterial
 * stay out of the shared one.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"

namespace engine {

// The ownership flags start false even for the original's own instances, so the copy clones before
// its first change. The list entry is not copied either.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      castShadows(other.castShadows),
      receiveShadows(other.receiveShadows),
      sortingOrder(other.sortingOrder),
      shadowsOnly(other.shadowsOnly),
      sharedMaterials(other.sharedMaterials),
      ownsMaterial(other.sharedMaterials.size(), false) {}

Renderer::~Renderer() {
  // Covers a renderer destroyed while still listed.
  if (listed.system) listed.system->Leave(*this);
}

void Renderer::OnEnable() { RenderSystem::Of(*this).Join(*this); }

void Renderer::OnDisable() {
  if (listed.system) listed.system->Leave(*this);
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  sharedMaterials = std::move(materials);
  ownsMaterial.assign(sharedMaterials.size(), false);
}

std::shared_ptr<Material> Renderer::GetSharedMaterial() const {
  return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (sharedMaterials.empty()) {
    sharedMaterials.push_back(std::move(material));
    ownsMaterial.push_back(false);
    return;
  }
  sharedMaterials[0] = std::move(material);
  ownsMaterial[0] = false;
}

Material* Renderer::GetMaterial(int index) {
  if (index < 0 || index >= static_cast<int>(sharedMaterials.size())) return nullptr;
  // Templates fill the slots without going through SetSharedMaterials.
  ownsMaterial.resize(sharedMaterials.size(), false);
  auto& slot = sharedMaterials[static_cast<size_t>(index)];
  if (!slot) return nullptr;
  if (!ownsMaterial[static_cast<size_t>(index)]) {
    // Only this slot moves to the clone; other renderers keep the shared material. Later calls
    // return the same clone until the slot is set again.
    slot = slot->Clone();
    ownsMaterial[static_cast<size_t>(index)] = true;
  }
  return slot.get();
}

std::vector<Material*> Renderer::GetMaterials() {
  std::vector<Material*> result;
  result.reserve(sharedMaterials.size());
  for (int i = 0; i < static_cast<int>(sharedMaterials.size()); ++i) {
    // Clones each filled slot; empty ones give null, so positions match slot indices.
    result.push_back(GetMaterial(i));
  }
  return result;
}

}  // namespace engine
