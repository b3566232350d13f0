/*
 * Sorts components into kinds with a round of dynamic casts for the first one seen of each type,
 * then answers from a stored record. The record holds the kind bits and the byte distance to three
 * interfaces, which the As functions add to a component's address. All queries go through InfoOf,
 * whose table takes no lock, so calls must not overlap between threads.
 */
#include "engine/ui/UiComponentKinds.h"

#include <unordered_map>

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
  // The reverse of OffsetOf, valid only for a component of the type the offset was measured on.
  return reinterpret_cast<I*>(reinterpret_cast<char*>(&c) + offset);
}

}  // namespace

const UiComponentKinds::Info& UiComponentKinds::InfoOf(const Component& component) {
  // Every component type of the game passes through here, a hundred and more: hashed, as a
  // list searched in order cost more than the layout it served.
  static std::unordered_map<const ComponentType*, Info> known;
  // The type object's address is the key, so a class must report its own type: two classes sharing
  // one would share whichever record was made first.
  const ComponentType* type = &component.GetType();
  if (auto it = known.find(type); it != known.end()) return it->second;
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
  // Handing out a reference is sound because an unordered_map does not move its elements when it
  // grows.
  return known.emplace(type, info).first->second;
}

RectTransform* UiComponentKinds::RectOf(const GameObject& object) {
  for (const auto& c : object.Components()) {
    // The kind bit stands in for a checked cast. The first match in component order wins.
    if (Of(*c) & RECT_TRANSFORM) return static_cast<RectTransform*>(c.get());
  }
  return nullptr;
}

ILayoutElement* UiComponentKinds::AsLayoutElement(Component& component) {
  const Info& info = InfoOf(component);
  // The bit decides, not the offset, because zero is also what an unset offset holds.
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
