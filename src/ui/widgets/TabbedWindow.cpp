/*
 * Links a row of tab buttons to one selection. A click goes from the button to
 * TabButton::OnButton, then by index to the window, which restyles every tab and raises its event.
 * The layout is separate and runs each frame from the window's current width.
 */
#include "src/ui/widgets/TabbedWindow.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

engine::RectTransform* TabButton::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void TabButton::Start() {
  if (button) button->onClick.Add(this, [this] { OnButton(); });
}

void TabButton::OnButton() {
  if (tabbedWindow) tabbedWindow->OnTabButton(index);
}

void TabButton::SetSelected(bool selected) {
  if (button) button->SetInteractable(!selected);
  if (selected) {
    // Sibling order decides what is drawn on top. With tabs 0, 1, 2 under one parent and 1
    // selected, the calls in turn leave the order 2, 0, 1.
    GetTransform()->SetAsLastSibling();
  } else {
    GetTransform()->SetAsFirstSibling();
  }
  if (imageBg) imageBg->SetColor(selected ? colorSelectedImageBg : colorNotSelectedImageBg);
  if (imageBorder) {
    imageBorder->SetColor(selected ? colorSelectedImageBorder : colorNotSelectedImageBorder);
  }
  if (label) {
    label->SetColor(selected ? colorSelectedLabel : colorNotSelectedLabel);
    label->GetTransform()->SetLocalScale(engine::Vector3(selected ? SELECTED_LABEL_SCALE : 1.0f));
  }
}

// Listeners and the cached rect stay behind; the copy looks up its own rect on first use.
TabbedWindow::TabbedWindow(const TabbedWindow& other)
    : engine::Component(other),
      tabButtons(other.tabButtons),
      currentSelection(other.currentSelection) {}

engine::RectTransform* TabbedWindow::rectTransform() {
  if (!_rectTransform) _rectTransform = GetComponent<engine::RectTransform>();
  return _rectTransform.Get();
}

void TabbedWindow::Start() {
  if (engine::Application::IsPlaying()) SetSelection(currentSelection);
}

void TabbedWindow::Update() { LayoutTabs(); }

void TabbedWindow::LayoutTabs() {
  engine::RectTransform* own = rectTransform();
  if (!own) return;
  // A window 900 wide gives tabs of 300, with tab 2 at x 600; a fourth would start at 900.
  const float width = own->GetRect().width / 3;
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    TabButton* tab = tabButtons[i].Get();
    if (!tab || !tab->rectTransform()) continue;
    tab->rectTransform()->SetSizeDelta({width, TAB_HEIGHT});
    tab->rectTransform()->SetAnchoredPosition({width * static_cast<float>(i), 0});
  }
}

void TabbedWindow::SetSelection(int selection) {
  for (size_t i = 0; i < tabButtons.size(); ++i) {
    if (tabButtons[i]) tabButtons[i]->SetSelected(static_cast<int>(i) == selection);
  }
  // Stored as given, even when it matches no tab; then none is drawn as selected.
  currentSelection = selection;
}

void TabbedWindow::OnTabButton(int index) {
  if (index == currentSelection) return;
  // Selection is updated before the event, so listeners already see the new value in
  // currentSelection.
  SetSelection(index);
  OnTabSelected.Raise(index);
}

}  // namespace game
