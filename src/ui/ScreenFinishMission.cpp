/*
 * Reports how a mission went, with a win or lose title, the mission's texts and a matching set of
 * buttons. SetDetails makes the decisions: success offers only continue, while failure offers
 * claim with a small continue that follows later. Both continue buttons lead to the same callback,
 * and hiding or destroying the window cancels the tween that brings up the small one.
 */
#include "src/ui/ScreenFinishMission.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/ui/ScreenParts.h"

namespace game {

void ScreenFinishMission::Init() {
  UIWindow::Init();
  screen_parts::Hook(buttonClaim.Get(), this, &ScreenFinishMission::OnButtonClaim, TYPE_NAME,
                     "buttonClaim");
  screen_parts::Hook(buttonContinueSmall.Get(), this, &ScreenFinishMission::OnButtonContinue,
                     TYPE_NAME, "buttonContinueSmall");
  screen_parts::Hook(buttonContinueBig.Get(), this, &ScreenFinishMission::OnButtonContinue,
                     TYPE_NAME, "buttonContinueBig");
}

void ScreenFinishMission::Show(bool instant) { UIWindow::Show(instant); }

void ScreenFinishMission::Hide(bool instant) {
  screen_parts::CancelLateButton(tweenShowContinue);
  UIWindow::Hide(instant);
}

void ScreenFinishMission::OnDestroy() { screen_parts::CancelLateButton(tweenShowContinue); }

void ScreenFinishMission::SetActions(std::function<void()> onClaim,
                                     std::function<void()> onContinue) {
  OnClaim = std::move(onClaim);
  OnContinue = std::move(onContinue);
}

void ScreenFinishMission::SetDetails(const Mission* mission, bool success) {
  if (!mission) engine::Log::Error("[ScreenFinishMission] no mission to show: the row stays empty");
  // False without a mission, so a success then reads as progress and plays no completion
  // animation.
  const bool completed = mission && mission->IsCompleted();
  if (titleWin) titleWin->GetGameObject()->SetActive(success);
  if (titleLose) titleLose->GetGameObject()->SetActive(!success);
  if (success) {
    screen_parts::SetText(titleWinLabel.Get(),
                          completed ? "MISSION\nACCOMPLISHED!" : "MISSION\nPROGRESS!");
  }
  if (missionDisplay) {
    // A null mission clears both texts, so those of an earlier one do not linger.
    screen_parts::SetText(missionDisplay->labelTitle.Get(), mission ? mission->GetTitle() : "");
    screen_parts::SetText(missionDisplay->labelDescription.Get(),
                          mission ? mission->GetDescription() : "");
    // The row starts as not completed even for a finished mission; the animation below shows the
    // completion after its delay.
    missionDisplay->SetCompleted(false);
  }
  if (success) {
    screen_parts::OfferContinueOnly(Buttons(), tweenShowContinue);
    if (completed && missionDisplay) {
      missionDisplay->ShowCompletedAnimation(COMPLETED_ANIMATION_DELAY);
    }
  } else {
    screen_parts::OfferClaim(
        Buttons(), tweenShowContinue, [this] { ShowButtonContinueSmall(); }, GetGameObject());
  }
}

screen_parts::ResultButtons ScreenFinishMission::Buttons() const {
  // Filled by position, so the order has to match the members of ResultButtons; a button the
  // layout lacks goes in as null.
  return {buttonClaim.Get(), buttonContinueSmall.Get(), buttonContinueBig.Get()};
}

void ScreenFinishMission::ShowButtonContinueSmall() {
  if (buttonContinueSmall) buttonContinueSmall->Show(false);
}

void ScreenFinishMission::OnButtonClaim() { screen_parts::Invoke(OnClaim); }

void ScreenFinishMission::OnButtonContinue() { screen_parts::Invoke(OnContinue); }

}  // namespace game
