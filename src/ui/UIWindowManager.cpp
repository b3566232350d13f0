/*
 * Keeps the open windows in order and moves one shared underlay behind the newest. Registering and
 * deregistering lead to HandleUnderlay, which drops destroyed entries, then either hides the
 * underlay and frees the map camera, or shows, tints and places it. Taps on the underlay come back
 * through OnUnderlayClick, where hiding the top window can change the stack again.
 */
#include "src/ui/UIWindowManager.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "src/foundation/Single.h"
#include "src/ui/UIWindow.h"

namespace game {

void UIWindowManager::Start() {
  if (!Single<UIWindowManager>::Claim(this)) {
    engine::Destroy(this);
    return;
  }
  Init();
}

void UIWindowManager::OnDestroy() { Single<UIWindowManager>::Release(this); }

// The stack is there from creation, so a window shown before this first frame is kept on it.
void UIWindowManager::Init() { HandleUnderlay(); }

UIWindow* UIWindowManager::Top() const {
  for (auto it = openedWindows.rbegin(); it != openedWindows.rend(); ++it) {
    if (UIWindow* window = it->Get()) return window;
  }
  return nullptr;
}

bool UIWindowManager::DropDestroyed() {
  return std::erase_if(openedWindows, [](const engine::Ref<UIWindow>& window) { return !window; }) >
         0;
}

void UIWindowManager::RegisterOpenedWindow(UIWindow* window) {
  if (!window) return;
  DropDestroyed();
  openedWindows.emplace_back(window);
  HandleUnderlay();
}

void UIWindowManager::DeregisterOpenedWindow(UIWindow* window) {
  // When only destroyed windows were left, the next line returns early, so the underlay has to be
  // settled here or it would stay up over an empty stack.
  if (DropDestroyed() && openedWindows.empty()) HandleUnderlay();
  if (openedWindows.empty()) return;
  if (openedWindows.back() == window) {
    openedWindows.pop_back();
    HandleUnderlay();
    return;
  }
  engine::Log::Warning("[UIWindowManager] " + std::string(MISPLACED_HIDE));
  const auto found = std::find(openedWindows.begin(), openedWindows.end(), window);
  if (found == openedWindows.end()) return;
  openedWindows.erase(found);
  HandleUnderlay();
}

void UIWindowManager::OnUnderlayClick() {
  UIWindow* top = Top();
  if (!top || !top->closeWithClickOutside) return;
  // The pointer is held across the hide, which can take the window off the stack; asking Top()
  // again could then give the window below.
  top->Hide(false);
  top->OnWindowClose.Raise();
}

// The first match wins: a window that is not a Screen and has both a close button and outside taps
// gets 0.2, not 0, and one with neither keeps 0.3.
engine::Color UIWindowManager::GetUnderlayColor(const UIWindow& window) {
  float alpha = 0.3f;
  if (window.type == WindowType::Screen) {
    alpha = 0.618f;
  } else if (window.closeButton) {
    alpha = 0.2f;
  } else if (window.closeWithClickOutside) {
    alpha = 0;
  }
  return engine::Color(0, 0, 0, alpha);
}

void UIWindowManager::EnableUI() {
  if (Overlay* overlay = underlay.Get()) overlay->Hide();
  if (ScrollCamera* camera = mapScrollCamera.Get()) camera->SetInteractable(true);
}

void UIWindowManager::DisableUI() {
  if (Overlay* overlay = underlay.Get()) overlay->Show([this] { OnUnderlayClick(); });
  if (ScrollCamera* camera = mapScrollCamera.Get()) camera->SetInteractable(false);
}

void UIWindowManager::HandleUnderlay() {
  DropDestroyed();
  UIWindow* top = Top();
  if (!top) {
    EnableUI();
    return;
  }
  DisableUI();
  Overlay* overlay = underlay.Get();
  if (!overlay) return;
  overlay->SetColor(GetUnderlayColor(*top));
  engine::Transform* shade = overlay->GetTransform();
  engine::Transform* window = top->GetTransform();
  shade->SetParent(window->GetParent(), true);
  // Directly behind the top window, in front of everything placed before it.
  const int windowIndex = window->GetSiblingIndex();
  // Taking the shade out moves later siblings down by one. With the window at 4, a shade at 1 goes
  // to 3, while a shade at 6 goes to 4 and pushes the window to 5.
  shade->SetSiblingIndex(shade->GetSiblingIndex() < windowIndex ? windowIndex - 1 : windowIndex);
}

}  // namespace game
