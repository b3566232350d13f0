/*
 * Once the base view's load step has run, sets every spring bone found under the tire part's first
 * child to the view's effects flag.
 */
#include "src/ball/views/VisualSphereViewSpringBoneSkin.h"

#include "engine/animation/SpringBone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

void VisualSphereViewSpringBoneSkin::UpdateAfterLoad() {
  VisualSphereView::UpdateAfterLoad();
  const engine::GameObject* tire = tirePart.Get();
  // Until the parts are loaded, the bones keep their state.
  if (!AllPartsLoaded() || !tire || tire->GetTransform()->GetChildCount() < 1) return;
  const engine::GameObject* dangling = tire->GetTransform()->GetChild(0)->GetGameObject();
  for (engine::SpringBone* bone : dangling->GetComponentsInChildren<engine::SpringBone>(true)) {
    bone->SetEnabled(sfxActive);
  }
}

}  // namespace game
