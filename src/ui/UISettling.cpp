// The start-up settling pass: the interface's many elements come to life a few per frame, each
// hiding itself on its first frame, before the registry reports the interface loaded.

#include "engine/core/GameObject.h"
#include "src/foundation/Localization.h"
#include "src/foundation/Single.h"
#include "src/ui/BannerClearance.h"
#include "src/ui/ScrollCamera.h"
#include "src/ui/UI.h"

namespace game {

void UI::Init() {
  Single<UI>::Set(this);
  isLoaded = false;
  if (canvasMain && !canvasMain->GetGameObject()->GetComponent<BannerClearance>()) {
    canvasMain->GetGameObject()->AddComponent<BannerClearance>();
  }
  currentIndex = 0;
  waitOneFrameAndDeactivates.clear();
  for (WaitOneFrameAndDeactivate* marker :
       GetGameObject()->GetComponentsInChildren<WaitOneFrameAndDeactivate>()) {
    // A marker below one already switched off is no longer active: its element comes back with
    // its parent and is settled then.
    if (marker->GetGameObject()->IsActiveInHierarchy()) {
      marker->GetGameObject()->SetActive(false);
      waitOneFrameAndDeactivates.emplace_back(marker);
    } else {
      waitOneFrameAndDeactivates.emplace_back(nullptr);
    }
  }

  ScrollCamera::OnDragStarted().Remove(dragTokens.started);
  ScrollCamera::OnDragFinished().Remove(dragTokens.finished);
  dragTokens.started = ScrollCamera::OnDragStarted().Add(this, [this] { OnMapDragStarted(); });
  dragTokens.finished = ScrollCamera::OnDragFinished().Add(this, [this] { OnMapDragFinished(); });

  HideTransitionScreen(0, nullptr);
  if (Localization* texts = Localization::instance(); texts && buttonGameExitLabel) {
    buttonGameExitLabel->SetText(texts->txtExit);
  }
  StartRoutine(Settle());
}

engine::Routine UI::Settle() {
  if (!waitOneFrameAndDeactivates.empty()) {
    co_await engine::NextFrame{};
    while (currentIndex < static_cast<int>(waitOneFrameAndDeactivates.size())) {
      engine::Ref<WaitOneFrameAndDeactivate>& entry =
          waitOneFrameAndDeactivates[static_cast<size_t>(currentIndex)];
      if (WaitOneFrameAndDeactivate* marker = entry.Get()) {
        marker->GetGameObject()->SetActive(true);
      }
      entry = nullptr;
      ++currentIndex;
      if (currentIndex % SETTLE_BATCH == 0) co_await engine::NextFrame{};
    }
    waitOneFrameAndDeactivates.clear();
  }
  co_await engine::NextFrame{};
  co_await engine::NextFrame{};
  isLoaded = true;
  OnLoaded.Raise();
}

void UI::OnDestroy() {
  Single<UI>::Release(this);
  ScrollCamera::OnDragStarted().Remove(dragTokens.started);
  ScrollCamera::OnDragFinished().Remove(dragTokens.finished);
}

void UI::OnMapDragStarted() { SetInteractable(false); }

void UI::OnMapDragFinished() { SetInteractable(true); }

}  // namespace game
