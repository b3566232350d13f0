/*
 * Shares one set of world callbacks among a list of cards and answers the exit button itself.
 */
#include "src/ui/ScreenEnvironments.h"

#include <utility>

namespace game {

ScreenEnvironments::ScreenEnvironments(const ScreenEnvironments& other)
    : UIWindow(other),
      buttonExit(other.buttonExit),
      buttonExitLabel(other.buttonExitLabel),
      items(other.items) {}

void ScreenEnvironments::Init() {
  if (buttonExit) buttonExit->AddListener(this, &ScreenEnvironments::OnButtonExit);
  UIWindow::Init();
}

void ScreenEnvironments::SetActions(std::function<void()> onExit, WorldAction onSelect,
                                    WorldAction onBuy, WorldAction onTry) {
  OnExit = std::move(onExit);
  OnSelect = std::move(onSelect);
  OnBuy = std::move(onBuy);
  OnTry = std::move(onTry);
  // Cards get their callbacks only here, so one added to the list later needs another SetActions.
  // The members are passed because the parameters have already been moved from.
  for (const engine::Ref<UIEnvironmentItem>& item : items) {
    if (item) item->SetActions(OnSelect, OnBuy, OnTry);
  }
}

void ScreenEnvironments::OnButtonExit() {
  if (OnExit) OnExit();
}

}  // namespace game
