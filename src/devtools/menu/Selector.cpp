/*
 * Implements numbered buttons and the row that shows which one is selected. A click runs through
 * the virtual Button_OnClick into an event for the listener; it does not select anything by
 * itself, which takes a call to Selector::Select.
 */
#include "src/devtools/menu/Selector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

const engine::Color SELECTED(0.5f, 0.5f, 0.5f, 1);
const engine::Color DESELECTED(1, 1, 1, 1);

}  // namespace

// A copy starts without listeners: a clone never calls into the original's owner.
SelectorButton::SelectorButton(const SelectorButton& other)
    : engine::Component(other),
      textfield(other.textfield),
      button(other.button),
      offsetDisplayValue(other.offsetDisplayValue),
      image(other.image),
      id(other.id) {}

// OnButtonLevelSelected is left out on purpose, so it starts empty like the base event. A new
// field must be added to this list by hand or a clone loses its value.
SelectorButtonLevel::SelectorButtonLevel(const SelectorButtonLevel& other)
    : SelectorButton(other),
      levelID(other.levelID),
      levelVersion(other.levelVersion),
      levelPrefix(other.levelPrefix) {}

void SelectorButton::Awake() { image = GetGameObject()->GetComponent<engine::Image>(); }

// The caption is written here, so a later SetId shows only after another SetText.
void SelectorButton::Start() { SetText(); }

void SelectorButton::OnEnable() {
  // Through the virtual slot: a derived button's own click handler.
  if (engine::Button* target = button.Get())
    target->onClick.Add(this, [this] { Button_OnClick(); });
}

void SelectorButton::OnDisable() {
  // Removes the listener OnEnable added; otherwise each disable and enable would add one more and
  // a click would fire repeatedly.
  if (engine::Button* target = button.Get()) target->onClick.RemoveAll(this);
}

void SelectorButton::Select() {
  if (engine::Image* shown = image.Get()) shown->SetColor(SELECTED);
  if (engine::Button* target = button.Get()) target->SetInteractable(false);
}

void SelectorButton::Deselect() {
  if (engine::Image* shown = image.Get()) shown->SetColor(DESELECTED);
  if (engine::Button* target = button.Get()) target->SetInteractable(true);
}

void SelectorButton::SetText() {
  if (engine::Label* caption = textfield.Get())
    caption->SetText(std::to_string(id + offsetDisplayValue));
}

void SelectorButton::Button_OnClick() { OnButtonSelected.Raise(id); }

void SelectorButtonLevel::SetText() {
  if (engine::Label* caption = textfield.Get()) caption->SetText(std::to_string(levelID));
}

void SelectorButtonLevel::Button_OnClick() {
  // Only the level event is raised; listeners of the base OnButtonSelected hear nothing from this
  // button.
  OnButtonLevelSelected.Raise(id, levelID, levelVersion, levelPrefix);
}

void Selector::AddButton(SelectorButton* button) {
  if (!button) return;
  buttons.emplace_back(button);
  button->GetGameObject()->GetTransform()->SetParent(GetGameObject()->GetTransform(), false);
}

void Selector::DeselectAll() {
  selectedIndex = -1;
  for (const auto& listed : buttons) {
    if (SelectorButton* button = listed.Get()) button->Deselect();
  }
}

void Selector::Select(int id) {
  DeselectAll();
  for (const auto& listed : buttons) {
    SelectorButton* button = listed.Get();
    if (button && button->GetId() == id) {
      button->Select();
      // Despite its name the index holds the button's id, not its position in the row.
      selectedIndex = id;
      return;
    }
  }
}

}  // namespace game
