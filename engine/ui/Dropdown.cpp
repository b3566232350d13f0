/*
 * Keeps a chosen index into a list of texts and opens a pop-up of toggles to change it. Show
 * copies the template, moves the copy to the root canvas and clones one item per option; an item's
 * handler then goes through SetValue and Hide. Changes of index made by the setters pass through
 * Set, which updates the caption before listeners hear of it. The refs to the list and blocker are
 * the open state: Show refuses while the list is held, and Hide drops both.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"

namespace engine {

namespace {

// The path of names from `root` down to `object`, empty when it is not below root.
std::string PathBelow(const Transform* root, const Transform* object) {
  std::string path;
  // Walks upwards, putting each name in front: an Item inside Viewport inside root gives
  // "Viewport/Item". When object is root itself the loop never runs, so that too gives an empty
  // path.
  for (const Transform* t = object; t && t != root; t = t->GetParent()) {
    if (!t->GetParent()) return {};
    path = path.empty() ? t->GetName() : t->GetName() + "/" + path;
  }
  return path;
}

// Moves a laid-out rectangle under `root`, keeping where it is on screen and its size.
void MoveUnder(RectTransform& rect, RectTransform& root) {
  // The corners are read before the change of parent, which does not keep the world position.
  const auto corners = rect.GetWorldCorners();
  Transform* rootTransform = root.GetTransform();
  const Vector2 lowerLeft(rootTransform->InverseTransformPoint(corners[0]));
  const Vector2 upperRight(rootTransform->InverseTransformPoint(corners[2]));
  rect.GetTransform()->SetParent(rootTransform, false);
  const Rect area = root.GetRect();
  const Vector2 size = upperRight - lowerLeft;
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({0, 0});
  rect.SetSizeDelta(size);
  // With both anchors on root's lower left corner, the position is that of the pivot measured from
  // there. For a root rect starting at (-400, -300), a lower left of (-100, -50), size (200, 100)
  // and pivot (0.5, 1), it comes to (400, 350).
  rect.SetAnchoredPosition(lowerLeft + size * rect.GetPivot() - Vector2(area.x, area.y));
}

}  // namespace

void Dropdown::Set(int index, bool notify) {
  const int count = static_cast<int>(options.size());
  // With three options, index 7 becomes 2 and -1 becomes 0. The empty case is split off because
  // std::clamp needs its low bound not to exceed its high one.
  const int clamped = count == 0 ? 0 : std::clamp(index, 0, count - 1);
  if (clamped == value) return;
  value = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.Raise(value);
}

void Dropdown::SetValue(int index) { Set(index, true); }
void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::AddOptions(const std::vector<std::string>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Label* caption = captionText.Get();
  if (!caption) return;
  // The value can also be loaded through Fields without passing Set, so it is checked here; out of
  // range blanks the caption.
  const bool valid = value >= 0 && value < static_cast<int>(options.size());
  caption->SetText(valid ? options[static_cast<size_t>(value)] : std::string());
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  RefreshShownValue();
}

void Dropdown::OnDisable() {
  // The open list hangs under the root canvas, not under this object, so it would stay on screen
  // if not closed here.
  Hide();
  Selectable::OnDisable();
}

void Dropdown::Show() {
  if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
  RectTransform* source = listTemplate.Get();
  Label* label = itemText.Get();
  Toggle* itemSource =
      source ? source->GetGameObject()->GetComponentInChildren<Toggle>(true) : nullptr;
  const std::string labelPath =
      label && itemSource ? PathBelow(itemSource->GetTransform(), label->GetTransform()) : "";
  // An empty label path has two meanings: the label sits on the item object itself, which is
  // accepted, or it lies outside the item, which is refused.
  if (!source || !itemSource ||
      (label && labelPath.empty() && label->GetGameObject() != itemSource->GetGameObject())) {
    Log::Error("[Dropdown] " + GetGameObject()->GetName() +
               ": the list template needs a Toggle item holding the item text");
    return;
  }
  Canvas* canvas = GetGameObject()->GetComponentInParent<Canvas>();
  Canvas* root = canvas ? canvas->GetRootCanvas() : nullptr;
  if (!root) {
    Log::Error("[Dropdown] " + GetGameObject()->GetName() + ": not on a canvas");
    return;
  }

  RectTransform* rootRect = root->GetRectTransform();
  if (!rootRect) return;
  // Both go last on the root canvas, so they draw, and take taps, above the rest of it: the
  // blocker covers the whole canvas just below the list and closes it on a tap.
  GameObject* shade = GameObject::Create("Blocker");
  shade->GetTransform()->SetParent(root->GetTransform(), false);
  auto* shadeRect = shade->AddComponent<RectTransform>();
  shadeRect->SetAnchorMin({0, 0});
  shadeRect->SetAnchorMax({1, 1});
  shadeRect->SetSizeDelta({0, 0});
  shade->AddComponent<Graphic>()->SetColor(Color(0, 0, 0, 0));
  auto* shadeButton = shade->AddComponent<Button>();
  shadeButton->transition = Selectable::Transition::None;
  shadeButton->onClick.Add(this, [this] { Hide(); });
  blocker = shade;

  // The copy starts beside the template so that it takes the template's place on screen, which
  // MoveUnder then carries over to the root canvas.
  GameObject* copy = Instantiate(source->GetGameObject(), source->GetTransform()->GetParent());
  copy->SetName("Dropdown List");
  copy->SetActive(true);
  MoveUnder(*copy->GetComponent<RectTransform>(), *rootRect);
  list = copy;

  // The path is measured in the template and followed in the copy, where the names below the top
  // object are the same. Renaming the copy does not matter, as the path leaves out its top name.
  const std::string itemPath = PathBelow(source->GetTransform(), itemSource->GetTransform());
  Transform* itemInCopy = itemPath.empty() ? nullptr : copy->GetTransform()->Find(itemPath);
  Toggle* itemTemplate = itemInCopy ? itemInCopy->GetGameObject()->GetComponent<Toggle>() : nullptr;
  RectTransform* itemRect =
      itemTemplate ? itemTemplate->GetGameObject()->GetComponent<RectTransform>() : nullptr;
  if (!itemTemplate || !itemRect) return;
  const float itemHeight = itemRect->GetRect().height;
  const Vector2 first = itemRect->GetAnchoredPosition();
  items.clear();
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* item = Instantiate(itemTemplate->GetGameObject(), itemInCopy->GetParent());
    item->SetName("Item " + std::to_string(i) + ": " + options[i]);
    item->SetActive(true);
    // With a first item at y -10 and a height of 30, item 2 lands at y -70.
    item->GetComponent<RectTransform>()->SetAnchoredPosition(
        first - Vector2(0, itemHeight * static_cast<float>(i)));
    if (label) {
      Transform* text =
          labelPath.empty() ? item->GetTransform() : item->GetTransform()->Find(labelPath);
      if (Label* itemLabel = text ? text->GetGameObject()->GetComponent<Label>() : nullptr) {
        itemLabel->SetText(options[i]);
      }
    }
    auto* toggle = item->GetComponent<Toggle>();
    // Set without notifying, and before the handler is added, so that checking the current item
    // does not count as a pick.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == value);
    const int index = static_cast<int>(i);
    // The toggle's new state is ignored: tapping the item already checked closes the list as well,
    // and Set raises nothing since the value is unchanged.
    toggle->onValueChanged.Add(this, [this, index](bool) {
      SetValue(index);
      Hide();
    });
    items.emplace_back(item);
  }
  // The item in the copy served only as the pattern for the clones; it is switched off so it does
  // not show beneath the first one.
  itemTemplate->GetGameObject()->SetActive(false);
  // The list's content grows to hold every item.
  if (RectTransform* content =
          itemInCopy->GetParent()->GetGameObject()->GetComponent<RectTransform>();
      content && content->GetGameObject() != copy) {
    // Reached only when the items have a parent inside the list, not the list object itself. Five
    // options 30 high give a y of 150.
    Vector2 size = content->GetSizeDelta();
    size.y = itemHeight * static_cast<float>(options.size());
    content->SetSizeDelta(size);
  }
}

void Dropdown::Hide() {
  if (GameObject* open = list.Get()) Destroy(open);
  if (GameObject* shade = blocker.Get()) Destroy(shade);
  // Dropping the refs makes IsExpanded false at once, without depending on when Destroy takes
  // effect. Calling Hide on a closed dropdown does nothing harmful, as both refs are then null.
  list.Reset();
  blocker.Reset();
  items.clear();
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData& eventData) {
  Show();
  eventData.Use();
}

void Dropdown::OnCancel(BaseEventData&) { Hide(); }

}  // namespace engine
