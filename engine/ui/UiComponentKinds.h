#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Component;
class GameObject;
class ILayoutController;
class ILayoutElement;
class IMeshModifier;
class RectTransform;

// What a component is to the interface passes, found once per component type: the passes look
// at every component of every element each frame, and asking each one with dynamic_cast costs
// more than the layout itself. The interfaces are reached through their offset in the type,
// which is fixed because none is a virtual base.
class UiComponentKinds {
 public:
  enum Kind : uint32_t {
    RECT_TRANSFORM = 1u << 0,
    GRAPHIC = 1u << 1,
    CANVAS = 1u << 2,
    CANVAS_GROUP = 1u << 3,
    MASK = 1u << 4,
    RECT_MASK = 1u << 5,
    LAYOUT_ELEMENT = 1u << 6,     // ILayoutElement
    LAYOUT_CONTROLLER = 1u << 7,  // ILayoutController
    LAYOUT_OVERRIDE = 1u << 8,    // LayoutElement
    MESH_MODIFIER = 1u << 9,
  };

  static uint32_t Of(const Component& component) { return InfoOf(component).kinds; }
  static RectTransform* RectOf(const GameObject& object);
  // Null when the component does not implement it.
  static ILayoutElement* AsLayoutElement(Component& component);
  static ILayoutController* AsLayoutController(Component& component);
  static IMeshModifier* AsMeshModifier(Component& component);

 private:
  struct Info {
    uint32_t kinds = 0;
    std::ptrdiff_t layoutElement = 0;
    std::ptrdiff_t layoutController = 0;
    std::ptrdiff_t meshModifier = 0;
  };
  static const Info& InfoOf(const Component& component);
};

}  // namespace engine
