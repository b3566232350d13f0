/*
 * Shows a gate's state by swapping materials on its renderers and switching its trigger the
 * opposite way. SetActivated does all of it, fetching the renderers through Init on its first
 * call, and a level reset calls it with false.
 */
#include "src/level/CheckpointV2.h"

#include <vector>

namespace game {
namespace {

engine::Renderer* RendererOf(const engine::Ref<engine::GameObject>& part) {
  engine::GameObject* go = part.Get();
  return go ? go->GetComponent<engine::Renderer>() : nullptr;
}

// Grows a list that is too short, leaving null materials in the gap: a pad with one material gets
// three slots once slot 2 is set, and slot 1 stays null.
void PutAt(std::vector<std::shared_ptr<engine::Material>>& list, size_t index,
           const std::shared_ptr<engine::Material>& material) {
  if (list.size() <= index) list.resize(index + 1);
  list[index] = material;
}

}  // namespace

void CheckpointV2::Init() {
  initilized = true;
  bobyMiddleRenderer = RendererOf(bobyMiddle);
  bobyEndLeftRenderer = RendererOf(bobyEndLeft);
  bobyEndRightRenderer = RendererOf(bobyEndRight);
  bobySpawnpointRenderer = RendererOf(bobySpawnpoint);
}

void CheckpointV2::SetActivated(bool state) {
  if (!initilized) Init();
  isActivated = state;
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(!state);
  const auto& led = state ? materialLedActivated : materialLedNotActivated;
  const auto& look = state ? materialBodyActivated : materialBodyNotActivated;
  if (engine::Renderer* middle = bobyMiddleRenderer.Get()) {
    // The list is a local copy, so the changes show only once it is set back on the renderer.
    std::vector<std::shared_ptr<engine::Material>> list = middle->GetSharedMaterials();
    PutAt(list, 0, led);
    PutAt(list, 1, look);
    middle->SetSharedMaterials(list);
    // The ends get the middle's whole list, including slots past 1. Without a middle renderer they
    // keep what they have.
    for (const auto& end : {bobyEndLeftRenderer, bobyEndRightRenderer}) {
      if (engine::Renderer* renderer = end.Get()) renderer->SetSharedMaterials(list);
    }
  }
  if (engine::Renderer* pad = bobySpawnpointRenderer.Get()) {
    std::vector<std::shared_ptr<engine::Material>> list = pad->GetSharedMaterials();
    PutAt(list, 0, led);
    PutAt(list, 2, look);
    pad->SetSharedMaterials(list);
  }
}

void CheckpointV2::OnLevelReset() { SetActivated(false); }

void CheckpointV2::OnLevelEnablePhysics(bool state) {
  if (engine::Collider* trigger = triggerCollider.Get()) trigger->SetEnabled(state);
}

}  // namespace game
