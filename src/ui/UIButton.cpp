/*
 * Connects click callbacks to the toolkit button and keeps a keyed record of each one, so that it
 * can be replaced or removed later. Wired finds the button and registers the permanent action; Add
 * passes through it first, so that action precedes any owner's callback. Pointer events move the
 * optional face, and Refresh lays out the hotspot.
 */
#include "src/ui/UIButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/services/HapticFeedback.h"

namespace game {

// The toolkit button, the wired flag and the listener records are deliberately left at their
// defaults. The tokens belong to the original's button; the copy has to find its own and register
// its own permanent action.
UIButton::UIButton(const UIButton& other)
    : UIItem(other),
      hotspot(other.hotspot),
      autosizeHotspot(other.autosizeHotspot),
      moveVertical(other.moveVertical),
      moveTarget(other.moveTarget),
      moveOffset(other.moveOffset) {}

void UIButton::Init() {
  UIItem::Init();
  Wired();
  if (MovesFace()) PlaceFace(moveOffset);
}

engine::Button* UIButton::Wired() {
  if (wired) return button.Get();
  button = GetGameObject()->GetComponent<engine::Button>();
  if (!button) return nullptr;
  // Must be set before Add, which calls Wired again; otherwise the two would recurse without end.
  // When no button is found the flag stays false, so a later call searches again.
  wired = true;
  auto permanent = [this] { OnClickPermanent(); };
  Add(Key{Key::Kind::Permanent, this, {}}, std::move(permanent), this);
  return button.Get();
}

void UIButton::OnClickPermanent() {
  UIPublicEvents::FireOnUIButtonClicked();
  HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::SelectionChange);
}

void UIButton::AddListener(const void* key, std::function<void()> action,
                           const engine::Object* lifeOwner) {
  Add(Key{Key::Kind::Keyed, key, {}}, std::move(action), lifeOwner);
}

void UIButton::RemoveListener(const void* key) { Remove(Key{Key::Kind::Keyed, key, {}}); }

void UIButton::Add(const Key& key, std::function<void()> action, const engine::Object* lifeOwner) {
  engine::Button* target = Wired();
  if (!target) return;
  // Dropping the earlier entry with an equal key is what moves a repeated callback to the end and
  // keeps one record per key.
  Remove(key);
  engine::EventToken token = lifeOwner ? target->onClick.Add(lifeOwner, std::move(action))
                                       : target->onClick.Add(std::move(action));
  listeners.push_back(Entry{key, token});
}

void UIButton::Remove(const Key& key) {
  auto found = std::find_if(listeners.begin(), listeners.end(),
                            [&key](const Entry& entry) { return entry.key == key; });
  if (found == listeners.end()) return;
  if (button) button->onClick.Remove(found->token);
  listeners.erase(found);
}

void UIButton::SetInteractable(bool state) {
  if (engine::Button* target = Wired()) target->SetInteractable(state);
}

bool UIButton::interactable() const { return button && button->GetInteractable(); }

bool UIButton::MovesFace() const { return moveVertical && moveTarget; }

// Needs moveTarget to be set, so callers test MovesFace first.
void UIButton::PlaceFace(float height) { moveTarget->SetAnchoredPosition({0, height}); }

void UIButton::OnPointerDown(engine::PointerEventData&) {
  if (MovesFace() && interactable()) PlaceFace(0);
}

void UIButton::OnPointerUp(engine::PointerEventData&) {
  if (MovesFace() && interactable()) PlaceFace(moveOffset);
}

void UIButton::Refresh() {
  if (!hotspot) return;
  engine::RectTransform* spot = hotspot->GetRectTransform();
  if (!spot) return;
  spot->GetTransform()->SetAsFirstSibling();
  if (!autosizeHotspot) return;
  const auto* own = GetGameObject()->GetComponent<engine::RectTransform>();
  if (!own) return;
  const engine::Rect r = own->GetRect();
  // With both anchors on one point the size delta is the whole size: a 200 by 60 button gets a 200
  // by 120 hotspot.
  spot->SetAnchorMin({0.5f, 0.5f});
  spot->SetAnchorMax({0.5f, 0.5f});
  spot->SetPivot({0.5f, 0.5f});
  spot->SetAnchoredPosition({0, 0});
  spot->SetSizeDelta({r.width, r.height * 2});
}

}  // namespace game
