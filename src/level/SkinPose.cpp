#include "src/level/SkinPose.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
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

void FitSkinCopies(const engine::Component& skin, std::string_view tag, std::string_view piece,
                   std::vector<engine::Ref<engine::GameObject>>& copies, int count,
                   const std::function<engine::GameObject*()>& model,
                   const std::function<engine::GameObject*(engine::GameObject*)>& copy) {
  std::erase_if(copies, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
  while (static_cast<int>(copies.size()) > count) {
    DropSkinPiece(copies.front().Get());
    copies.erase(copies.begin());
  }
  if (static_cast<int>(copies.size()) >= count) return;
  engine::GameObject* original = model();
  if (!original) {
    engine::Log::Error(std::string(tag) + " " + skin.GetGameObject()->GetName() + " has no " +
                       std::string(piece) + " to copy");
    return;
  }
  while (static_cast<int>(copies.size()) < count) copies.emplace_back(copy(original));
}

}  // namespace game
