/*
 * Ties a window's showing and hiding to the window stack and the public window events. Init
 * connects the close button and the transition; after that an animated show registers the window
 * when the transition reports its start, while an instant one registers inside Show. Hide takes a
 * visible registered window off the stack before UIItem hides it.
 */
#include "src/ui/UIWindow.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/UIWindowManager.h"

namespace game {

void UIWindow::Init() {
  UIItem::Init();
  if (UIButton* button = closeButton.Get()) {
    button->AddListener(this, &UIWindow::CloseWindow);
    // The button already raises the click event itself; the close sound wants it twice.
    button->AddListener(
        this, [] { UIPublicEvents::FireOnUIButtonClicked(); }, this);
  }
  if (UIShowHideTransition* transition = shTransition.Get()) {
    transition->OnShowStarted.Add(this, [this] { OnShowStarted(); });
    transition->OnHideStarted.Add(this, [this] { OnHideStarted(); });
    transition->OnShowFinished.Add(this, [this] { OnShowFinished(); });
  }
}

void UIWindow::Show(bool instant) {
  // Without a transition there is no show start to wait for: the window joins at once.
  if (registeredWindow && !isVisible && (instant || !shTransition)) Register();
  UIItem::Show(instant);
  // An animated show raises this from OnShowFinished instead, once the transition reports its end.
  if (instant || !shTransition) OnWindowShown.Raise();
}

void UIWindow::Hide(bool instant) {
  // Tested before UIItem::Hide, while isVisible still tells the state before this call. Hiding a
  // window that is already hidden leaves the stack alone.
  if (isVisible && registeredWindow) Deregister();
  UIItem::Hide(instant);
}

void UIWindow::CloseWindow() {
  Hide(false);
  OnWindowClose.Raise();
}

void UIWindow::OnShowStarted() {
  if (registeredWindow) Register();
  UIPublicEvents::FireOnUIWindowOpen(type);
}

void UIWindow::OnHideStarted() { UIPublicEvents::FireOnUIWindowClose(type); }

void UIWindow::OnShowFinished() { OnWindowShown.Raise(); }

void UIWindow::Register() {
  if (UIWindowManager* manager = UIWindowManager::Instance()) {
    manager->RegisterOpenedWindow(this);
  } else {
    engine::Log::Warning("[UIWindow] No window manager: " + GetGameObject()->GetName() +
                         " opens without the stack");
  }
}

void UIWindow::Deregister() {
  if (UIWindowManager* manager = UIWindowManager::Instance()) {
    manager->DeregisterOpenedWindow(this);
  }
}

}  // namespace game
