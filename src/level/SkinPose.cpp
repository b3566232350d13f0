#include "src/level/SkinPose.h"

#include "engine/core/Application.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"

namespace game {

bool SkinGameRuns() {
  return engine::Application::IsPlaying() && !engine::Application::IsAuthoringMode();
}

engine::Material* SkinOwnMaterial(engine::Renderer* renderer,
                                  std::shared_ptr<engine::Material>& material) {
  if (!SkinGameRuns() || !renderer) return nullptr;
  if (!material || renderer->GetSharedMaterial() != material) {
    if (!renderer->GetMaterial(0)) return nullptr;
    material = renderer->GetSharedMaterial();
  }
  return material.get();
}

void DropSkinPiece(engine::GameObject* piece) {
  if (!piece) return;
  piece->SetActive(false);
  if (SkinGameRuns()) {
    engine::Destroy(piece);
  } else {
    engine::DestroyImmediate(piece);
  }
}

}  // namespace game
