/*
 * Lays out a subtree in four passes over one gathered list: horizontal inputs from the leaves up,
 * horizontal placement from the root down, then the same for the vertical axis. Heights come last
 * because some, such as that of wrapped text, depend on the final width. The list is gathered
 * once, so the passes do not look again at which objects are active.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponentKinds.h"

namespace engine {

namespace {

struct Node {
  std::vector<ILayoutElement*> elements;
  std::vector<ILayoutController*> controllers;  // self controllers first
};

void Gather(Transform* t, std::vector<Node>& out) {
  GameObject* object = t->GetGameObject();
  // Leaves out the whole subtree, since nothing below an inactive object is active in the
  // hierarchy.
  if (!object->IsActiveInHierarchy()) return;
  Node node;
  size_t selfControllers = 0;
  for (const auto& component : object->Components()) {
    uint32_t kinds = UiComponentKinds::Of(*component);
    if (!(kinds & (UiComponentKinds::LAYOUT_ELEMENT | UiComponentKinds::LAYOUT_CONTROLLER)) ||
        !component->IsEnabled()) {
      continue;
    }
    if (kinds & UiComponentKinds::LAYOUT_ELEMENT) {
      node.elements.push_back(UiComponentKinds::AsLayoutElement(*component));
    }
    if (kinds & UiComponentKinds::LAYOUT_CONTROLLER) {
      ILayoutController* c = UiComponentKinds::AsLayoutController(*component);
      if (c->ControlsSelf()) {
        // The count doubles as the insert position, so both kinds keep component order: a group G
        // followed by self controllers S1 and S2 ends as S1, S2, G.
        node.controllers.insert(node.controllers.begin() + static_cast<long>(selfControllers++), c);
      } else {
        node.controllers.push_back(c);
      }
    }
  }
  // An object with nothing to lay out adds no node, but its children are still visited.
  if (!node.elements.empty() || !node.controllers.empty()) out.push_back(std::move(node));
  for (int i = 0; i < t->GetChildCount(); ++i) Gather(t->GetChild(i), out);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform* rect) {
  if (rect) RebuildTree(*rect);
}

void LayoutRebuilder::RebuildTree(RectTransform& rect) {
  std::vector<Node> nodes;  // depth-first, parents before children
  Gather(rect.GetTransform(), nodes);
  if (nodes.empty()) return;
  // Reversing the depth-first order puts children before their parent, so a parent can read sizes
  // already computed below it.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    for (ILayoutElement* e : it->elements) e->CalculateLayoutInputHorizontal();
  }
  for (Node& node : nodes) {
    for (ILayoutController* c : node.controllers) c->SetLayoutHorizontal();
  }
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    for (ILayoutElement* e : it->elements) e->CalculateLayoutInputVertical();
  }
  for (Node& node : nodes) {
    for (ILayoutController* c : node.controllers) c->SetLayoutVertical();
  }
}

}  // namespace engine
