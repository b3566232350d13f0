/*
 * Extends the base layer change with one exception, the tire's first grandchild, which gets its
 * own visibility and layer.
 */
#include "src/ball/views/VisualSphereViewWreckingBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ObjectExtensions.h"

namespace game {

void VisualSphereViewWreckingBall::SetLayer(int layer) {
  VisualSphereView::SetLayer(layer);
  const engine::GameObject* tire = tirePart.Get();
  if (!tire || tire->GetTransform()->GetChildCount() < 1) return;
  const engine::Transform* child = tire->GetTransform()->GetChild(0);
  if (child->GetChildCount() < 1) return;
  engine::GameObject* separate = child->GetChild(0)->GetGameObject();
  separate->SetActive(layer != Layers::VantuSphereUIFinal &&
                      layer != Layers::VantuSphereUITransition);
  // Must follow the base call, so that this layer is the last one written to the subtree, even
  // while it is hidden.
  ObjectExtensions::ChangeLayerInChildren_(*separate, Layers::SeparatePhysics);
}

}  // namespace game
