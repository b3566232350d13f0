/*
 * Keeps a ring of small sphere markers parented to a camera and moves one of them for each
 * reported pointer position. Init builds the ring and hides it, Show places and reveals the marker
 * at currIndex and then steps on, and HideAll hides the ring and starts it over.
 */
#include "src/ball/input/GameInputVisualizer.h"

#include "engine/base/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/primitives/Primitives.h"
#include "engine/render/Camera.h"
#include "src/foundation/Single.h"

namespace game {

GameInputVisualizer* GameInputVisualizer::instance() {
  return Single<GameInputVisualizer>::GetOrCreate([] {
    return engine::GameObject::Create("GameInputVisualizer")->AddComponent<GameInputVisualizer>();
  });
}

void GameInputVisualizer::Init() {
  // Only the count is compared, so a new cam alone leaves the existing markers under the parent
  // they were built with.
  if (static_cast<int32_t>(positionsObjects.size()) == positionsCount) return;
  currIndex = 0;
  for (const auto& marker : positionsObjects) engine::DestroyImmediate(marker.Get());
  positionsObjects.clear();
  for (int32_t i = 0; i < positionsCount; ++i) {
    engine::GameObject* marker = engine::Primitives::CreatePrimitive(engine::PrimitiveType::Sphere);
    marker->SetName("pos " + engine::Text::Format("{0:D3}", i));
    // Markers must never touch the ball.
    engine::DestroyImmediate(marker->GetComponent<engine::Collider>());
    marker->GetTransform()->SetParent(cam ? cam->GetTransform() : nullptr, false);
    marker->GetTransform()->SetLocalScale(engine::Vector3(0.1f, 0.1f, 0.1f));
    marker->SetActive(false);
    positionsObjects.push_back(marker);
  }
}

void GameInputVisualizer::HideAll() {
  currIndex = 0;
  for (const auto& marker : positionsObjects) {
    if (marker) marker->SetActive(false);
  }
}

void GameInputVisualizer::Show(const engine::Vector3& screenPosition) {
  engine::GameObject* marker = positionsObjects[static_cast<size_t>(currIndex)].Get();
  if (marker) {
    marker->SetActive(true);
    // The marker goes to distance 1 along the ray through the screen point, so it appears under
    // the pointer as this camera sees it.
    marker->GetTransform()->SetPosition(cam->ScreenPointToRay(screenPosition).GetPoint(1));
  }
  // The index steps on even if the marker is gone. With positionsCount 3 the slots run 0, 1, 2, 0,
  // so the fourth call moves the oldest marker.
  currIndex = (currIndex + 1) % positionsCount;
}

}  // namespace game
