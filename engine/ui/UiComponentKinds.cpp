#include "engine/ui/UiComponentKinds.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

template <class I>
std::ptrdiff_t OffsetOf(const Component* c) {
  auto* target = dynamic_cast<const I*>(c);
  return reinterpret_cast<const char*>(target) - reinterpret_cast<const char*>(c);
}

template <class I>
I* At(Component& c, std::ptrdiff_t offset) {
  return reinterpret_cast<I*>(reinterpret_cast<char*>(&c) + offset);
}

}  // namespace

const UiComponentKinds::Info& UiComponentKinds::InfoOf(const Component& component) {
  // A handful of types: a short list beats hashing.
  static std::vector<std::pair<const ComponentType*, Info>> known;
  const ComponentType* type = &component.GetType();
  for (const auto& entry : known) {
    if (entry.first == type) return entry.second;
  }
  const Component* c = &component;
  Info info;
  if (dynamic_cast<const RectTransform*>(c)) info.kinds |= RECT_TRANSFORM;
  if (dynamic_cast<const Graphic*>(c)) info.kinds |= GRAPHIC;
  if (dynamic_cast<const Canvas*>(c)) info.kinds |= CANVAS;
  if (dynamic_cast<const CanvasGroup*>(c)) info.kinds |= CANVAS_GROUP;
  if (dynamic_cast<const Mask*>(c)) info.kinds |= MASK;
  if (dynamic_cast<const RectMask2D*>(c)) info.kinds |= RECT_MASK;
  if (dynamic_cast<const LayoutElement*>(c)) info.kinds |= LAYOUT_OVERRIDE;
  if (dynamic_cast<const ILayoutElement*>(c)) {
    info.kinds |= LAYOUT_ELEMENT;
    info.layoutElement = OffsetOf<ILayoutElement>(c);
  }
  if (dynamic_cast<const ILayoutController*>(c)) {
    info.kinds |= LAYOUT_CONTROLLER;
    info.layoutController = OffsetOf<ILayoutController>(c);
  }
  if (dynamic_cast<const IMeshModifier*>(c)) {
    info.kinds |= MESH_MODIFIER;
    info.meshModifier = OffsetOf<IMeshModifier>(c);
  }
  known.emplace_back(type, info);
  return known.back().second;
}

RectTransform* UiComponentKinds::RectOf(const GameObject& object) {
  for (const auto& c : object.Components()) {
    if (Of(*c) & RECT_TRANSFORM) return static_cast<RectTransform*>(c.get());
  }
  return nullptr;
}

ILayoutElement* UiComponentKinds::AsLayoutElement(Component& component) {
  const Info& info = InfoOf(component);
  return info.kinds & LAYOUT_ELEMENT ? At<ILayoutElement>(component, info.layoutElement) : nullptr;
}

ILayoutController* UiComponentKinds::AsLayoutController(Component& component) {
  const Info& info = InfoOf(component);
  return info.kinds & LAYOUT_CONTROLLER ? At<ILayoutController>(component, info.layoutController)
                                        : nullptr;
}

IMeshModifier* UiComponentKinds::AsMeshModifier(Component& component) {
  const Info& info = InfoOf(component);
  return info.kinds & MESH_MODIFIER ? At<IMeshModifier>(component, info.meshModifier) : nullptr;
}

}  // namespace engine
