/*
 * Stretches a window across its parent canvas and keeps its close button in place. Init looks up
 * the canvas and stores it with its rectangle; RefreshLayout works from those two references,
 * searches again if either is empty, and leaves the width alone if there is still no canvas.
 * Refresh repeats the sizing and then places the button, so it can be called again after the
 * canvas or the parent's scale has changed.
 */
#include "src/ui/UIWindowScreen.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIShowHideTransition.h"

namespace game {

void UIWindowScreen::Init() {
  UIWindow::Init();
  type = WindowType::Screen;
  registeredWindow = true;
  if (UIShowHideTransition* transition = shTransition.Get()) {
    transition->showDuration = TRANSITION_DURATION;
    transition->showEase = engine::EaseType::Linear;
    transition->hideDuration = TRANSITION_DURATION;
    transition->hideEase = engine::EaseType::Linear;
  }
  FindParentCanvas();
  RefreshLayout();
}

void UIWindowScreen::FindParentCanvas() {
  // The search starts at the parent, so a canvas on the window's own object is passed over.
  engine::Transform* parent = GetTransform()->GetParent();
  parentCanvas = parent ? parent->GetGameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
  parentCanvasRectTransform = parentCanvas ? parentCanvas->GetRectTransform() : nullptr;
}

void UIWindowScreen::RefreshLayout() {
  if (!parentCanvas || !parentCanvasRectTransform) FindParentCanvas();
  engine::RectTransform* rect = rectTransform();
  engine::Transform* parent = GetTransform()->GetParent();
  if (!rect || !parentCanvasRectTransform || !parent) return;
  const float parentScale = parent->GetLocalScale().x;
  if (parentScale == 0) {
    // A collapsed parent shows nothing; an infinite width would spoil every layout below.
    engine::Log::Warning("[UIWindowScreen] " + GetGameObject()->GetName() +
                         ": parent scale 0, width kept");
    return;
  }
  // Dividing by the parent's scale cancels it on screen. With a canvas 1080 wide and a parent
  // scaled 0.5, the width is 1080 / 0.5 + 4 = 2164 local units, which show as 1082.
  const float width = parentCanvasRectTransform->GetRect().width / parentScale + EDGE_SPARE;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
}

void UIWindowScreen::Refresh() {
  RefreshLayout();
  RefreshCloseButton();
}

void UIWindowScreen::RefreshCloseButton() {
  UIButton* button = closeButton.Get();
  if (!button) return;
  button->GetTransform()->SetAsLastSibling();
  if (engine::RectTransform* rect = button->rectTransform()) rect->SetAnchoredPosition({-80, 0});
}

void UIWindowScreen::RemapReferences(const engine::ReferenceMap& map) {
  UIWindow::RemapReferences(map);
  map.Remap(parentCanvas);
  map.Remap(parentCanvasRectTransform);
}

}  // namespace game
