/*
 * Hands the input side of the interface toolkit to the resource registry, one template call per
 * component type, and keeps no state of its own. A further widget needs its header included here
 * and its own line in the list.
 */
#include "engine/ui/UiEventComponents.h"

#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Toggle.h"

namespace engine {

void UiEventComponents::Register() {
  Resources::RegisterComponent<EventSystem>();
  Resources::RegisterComponent<StandaloneInputModule>();
  Resources::RegisterComponent<GraphicRaycaster>();
  Resources::RegisterComponent<Selectable>();
  Resources::RegisterComponent<Button>();
  Resources::RegisterComponent<Toggle>();
  Resources::RegisterComponent<Slider>();
  Resources::RegisterComponent<ScrollRect>();
  Resources::RegisterComponent<InputField>();
  // Label, which shows text, is not in this list; UiTextComponents registers it.
  Resources::RegisterComponent<Dropdown>();
}

}  // namespace engine
