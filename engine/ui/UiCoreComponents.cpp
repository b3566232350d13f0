/*
 * Hands the core interface component types to Resources in one call: transforms, canvases,
 * graphics, masks, and the layout elements and groups.
 */
#include "engine/ui/UiCoreComponents.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// Each type is named explicitly, so a new core component needs both its include and its own line
// here. A base class's line does not mention the classes derived from it, and Toggle, for one, is
// not in this list.
void UiCoreComponents::Register() {
  Resources::RegisterComponent<RectTransform>();
  Resources::RegisterComponent<Canvas>();
  Resources::RegisterComponent<CanvasScaler>();
  Resources::RegisterComponent<CanvasGroup>();
  Resources::RegisterComponent<Image>();
  Resources::RegisterComponent<RawImage>();
  Resources::RegisterComponent<Outline>();
  Resources::RegisterComponent<Mask>();
  Resources::RegisterComponent<RectMask2D>();
  Resources::RegisterComponent<LayoutElement>();
  Resources::RegisterComponent<HorizontalLayoutGroup>();
  Resources::RegisterComponent<VerticalLayoutGroup>();
  Resources::RegisterComponent<GridLayoutGroup>();
  Resources::RegisterComponent<ContentSizeFitter>();
}

}  // namespace engine
