#pragma once

#include <functional>
#include <string_view>
#include <tuple>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/ButtonRaces.h"
#include "src/ui/ButtonTimedChest.h"
#include "src/ui/ButtonWOF.h"
#include "src/ui/TextTimer.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIRoadTripHomeButton.h"
#include "src/ui/UISeasonHomeContainer.h"
#include "src/ui/widgets/SideButtonProgress.h"

namespace game {

// The menu's overlay over the running level: the side buttons, the call-to-action line, the
// places of the event widgets and the rolling-offer button with its heads-up badge. It decides
// nothing: the menu state installs its callbacks on entering, clears them on leaving and fills
// the widgets; a button pressed outside that span does nothing.
class ScreenHome : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenHome";
  static constexpr float BADGE_BLINK_STEP = 0.5f;
  static constexpr std::string_view ROLLING_OFFER_PREFIX = "ENDS IN ";

  std::function<void()> OnRollingOffer;
  std::function<void()> OnShop;
  std::function<void()> OnRaces;
  std::function<void()> OnSpheres;
  std::function<void()> OnEnvironments;
  std::function<void()> OnWOF;
  std::function<void()> OnSettings;

  engine::Ref<ButtonTimedChest> buttonTimedChest;
  engine::Ref<ButtonWOF> buttonWOF;
  engine::Ref<UIButton> buttonEnvironments;
  engine::Ref<UIButton> buttonBalls;
  engine::Ref<engine::RectTransform> buttonBallsNotification;
  engine::Ref<UIButton> buttonShop;
  engine::Ref<UIItem> sideButtons;
  engine::Ref<engine::Label> labelSideButtonWorlds;
  engine::Ref<engine::Label> labelSideButtonBalls;
  engine::Ref<SideButtonProgress> buttonEnvironmentsProgress;
  engine::Ref<ButtonRaces> buttonRaces;
  engine::Ref<engine::GameObject> buttonRacesLock;
  engine::Ref<TicketsDisplay> buttonRacesTickets;
  engine::Ref<engine::RectTransform> topLeftContainer;
  engine::Ref<UIButton> buttonSettings;
  engine::Ref<engine::RectTransform> callToActionContainer;
  engine::Ref<engine::Label> callToActionLabel;
  engine::Ref<UISeasonHomeContainer> uiSeasonHomeContainer;
  engine::Ref<UIRoadTripHomeButton> roadTripHomeButton;
  engine::Ref<UIButton> buttonRollingOffer;
  engine::Ref<TextTimer> buttonRollingOfferTimer;
  engine::Ref<UIButton> buttonRollingOfferHeadsUp;
  engine::Ref<TextTimer> buttonRollingOfferHeadsUpTimer;
  engine::Sequence tweenNotification;
  std::function<void()> RollingOfferHeadsUpTimerCompleteAction;

  ScreenHome() = default;
  // A copy holds its own parts and none of the original's callbacks or blink.
  ScreenHome(const ScreenHome& other);

  // The badge's blink stops with the screen.
  void OnDisable() override;
  void Init() override;
  using UIItem::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void()> onRaces, std::function<void()> onSpheres,
                  std::function<void()> onEnvironments, std::function<void()> onWOF,
                  std::function<void()> onSettings, std::function<void()> onShop,
                  std::function<void()> onRollingOffer);
  void ResetActions();

  void OnButtonRaces();
  void OnButtonSpheres();
  void OnButtonEnvironments();
  void OnButtonWOF();
  void OnButtonSettings();
  void OnButtonShop();
  void OnButtonRollingOffer();

  // On: the garage badge blinks in half-second steps until it is set off or the screen is
  // disabled; one blink however often it is turned on.
  void SetActiveSphereNotification(bool state);
  // The badge keeps whether it is shown at this moment.
  void StopTweenNotification();
  // endTime is UTC. On completion the button hides itself.
  void SetActiveRollingOffer(bool state, engine::DateTime endTime);
  // OnComplete is kept even when state is off; on completion the badge hides, then calls it.
  void SetActiveRollingOfferHeadsUp(bool state, engine::DateTime endTime,
                                    std::function<void()> OnComplete);

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(
            engine::Field("buttonTimedChest", &ScreenHome::buttonTimedChest),
            engine::Field("buttonWOF", &ScreenHome::buttonWOF),
            engine::Field("buttonEnvironments", &ScreenHome::buttonEnvironments),
            engine::Field("buttonBalls", &ScreenHome::buttonBalls),
            engine::Field("buttonBallsNotification", &ScreenHome::buttonBallsNotification),
            engine::Field("buttonShop", &ScreenHome::buttonShop),
            engine::Field("sideButtons", &ScreenHome::sideButtons),
            engine::Field("labelSideButtonWorlds", &ScreenHome::labelSideButtonWorlds),
            engine::Field("labelSideButtonBalls", &ScreenHome::labelSideButtonBalls),
            engine::Field("buttonEnvironmentsProgress", &ScreenHome::buttonEnvironmentsProgress),
            engine::Field("buttonRaces", &ScreenHome::buttonRaces),
            engine::Field("buttonRacesLock", &ScreenHome::buttonRacesLock),
            engine::Field("buttonRacesTickets", &ScreenHome::buttonRacesTickets)),
        std::make_tuple(
            engine::Field("topLeftContainer", &ScreenHome::topLeftContainer),
            engine::Field("buttonSettings", &ScreenHome::buttonSettings),
            engine::Field("callToActionContainer", &ScreenHome::callToActionContainer),
            engine::Field("callToActionLabel", &ScreenHome::callToActionLabel),
            engine::Field("uiSeasonHomeContainer", &ScreenHome::uiSeasonHomeContainer),
            engine::Field("roadTripHomeButton", &ScreenHome::roadTripHomeButton),
            engine::Field("buttonRollingOffer", &ScreenHome::buttonRollingOffer),
            engine::Field("buttonRollingOfferTimer", &ScreenHome::buttonRollingOfferTimer),
            engine::Field("buttonRollingOfferHeadsUp", &ScreenHome::buttonRollingOfferHeadsUp),
            engine::Field("buttonRollingOfferHeadsUpTimer",
                          &ScreenHome::buttonRollingOfferHeadsUpTimer)));
  }
};

}  // namespace game
