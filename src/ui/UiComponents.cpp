/*
 * Registers the interface's component types with engine::Resources, so that templates loaded later
 * can put them on objects. Register is one straight list without branches. Where a group has a
 * static preview or report call, that call follows types of the group and so runs when they are
 * already registered. Two steps do something else: a LevelManager hook receives a function that
 * looks up environment pictures, and ScreenNoInternetLock installs its lock window hook. No result
 * is read and this class keeps no state, so whatever the calls change lives in the classes they
 * are made on.
 */
#include "src/ui/UiComponents.h"

#include "engine/resources/Resources.h"
#include "src/level/LevelManager.h"
#include "src/ui/BlackScreen.h"
#include "src/ui/CenteredTopAnchoredContentFitter.h"
#include "src/ui/CheckmarkMask.h"
#include "src/ui/CircleLayout.h"
#include "src/ui/CirclesAnimation.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/CurrencyParticles.h"
#include "src/ui/EnvironmentSprites.h"
#include "src/ui/EventSystemHandler.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/OffsetMovingImage.h"
#include "src/ui/Overlay.h"
#include "src/ui/PixelPerUnitSetter.h"
#include "src/ui/PlusParticle.h"
#include "src/ui/RectConnectLine.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/RewardedAdTicket.h"
#include "src/ui/RewardedAdTicketAni.h"
#include "src/ui/ScrollCamera.h"
#include "src/ui/SimpleTransition.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/StarsDisplay.h"
#include "src/ui/SyncImageOutlineAlpha.h"
#include "src/ui/TextTimer.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/TransformAspectScaler.h"
#include "src/ui/UI.h"
#include "src/ui/UIAngledImage.h"
#include "src/ui/UIAngledProgress.h"
#include "src/ui/UIAngledWindow.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIButtonDecoration.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIButtonToggle.h"
#include "src/ui/UIConfettiParticles.h"
#include "src/ui/UIHighlightAnimation.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIScreenPreviews.h"
#include "src/ui/UIShowHideTransition.h"
#include "src/ui/UIWindow.h"
#include "src/ui/UIWindowManager.h"
#include "src/ui/UIWindowScreen.h"
#include "src/ui/WaitOneFrameAndDeactivate.h"
#include "src/ui/WidthAndHeightAsUV1.h"
#include "src/ui/tutorials/BezierCurveMover.h"
#include "src/ui/tutorials/TutorialBump.h"
#include "src/ui/tutorials/TutorialBumpLeg.h"
#include "src/ui/tutorials/TutorialCollectableMover.h"
#include "src/ui/tutorials/TutorialLeftRight.h"
#include "src/ui/tutorials/TutorialStrip.h"
#include "src/ui/tutorials/TutorialSwipeDown.h"
#include "src/ui/tutorials/TutorialSwipeMore.h"
#include "src/ui/tutorials/TutorialSwipeStart.h"
#include "src/ui/tutorials/TutorialSwipeTurn.h"
#include "src/ui/tutorials/TutorialSwipeTurnBack.h"
#include "src/ui/tutorials/TutorialSwipeUp.h"
#include "src/ui/tutorials/UITutorial.h"
#include "src/ui/widgets/Blink.h"
#include "src/ui/widgets/ButtonMissionsShine.h"
#include "src/ui/widgets/HelpArrow.h"
#include "src/ui/widgets/LoadingDots.h"
#include "src/ui/widgets/PageDotsDisplay.h"
#include "src/ui/widgets/SideButtonProgress.h"
#include "src/ui/widgets/SpritesheetAnimation.h"
#include "src/ui/widgets/TabbedWindow.h"
#include "src/ui/widgets/UIButtonAnimation.h"
#include "src/ui/widgets/UINotificationBadge.h"
// In-game HUD.
#include "src/ui/HudPreview.h"
// Race and duel HUD, in-game windows.
#include "src/ui/GameStartCountdown.h"
#include "src/ui/OpponentIcon.h"
#include "src/ui/PlayWindowPreviews.h"
#include "src/ui/PlayerProgress.h"
#include "src/ui/ScreenGameplayHelp.h"
#include "src/ui/ScreenGarageHelp.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/ScreenPVPIngame.h"
#include "src/ui/ScreenPVPStart.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/ScreenRevive.h"
#include "src/ui/ScreenSkipForwardHelp.h"
// Tournament leaderboards.
#include "src/ui/ScreenStartRaces.h"
#include "src/ui/ScreenStartRacesLeaderboard.h"
#include "src/ui/StartRacesPreviews.h"
#include "src/ui/UILeaderboardItem.h"
#include "src/ui/UILeaderboardWindow.h"
// Home, worlds and menu windows
#include "src/ui/ButtonRaces.h"
#include "src/ui/ButtonTimedChest.h"
#include "src/ui/ButtonWOF.h"
#include "src/ui/LevelsGroupDisplay.h"
#include "src/ui/LevelsGroupLevel.h"
#include "src/ui/MenuScreenPreviews.h"
#include "src/ui/ScreenEnvironmentTry.h"
#include "src/ui/ScreenEnvironments.h"
#include "src/ui/ScreenGoToRaces.h"
// Tournament finish leaderboard (climb).
#include "src/ui/RaceFinishScreenPreviews.h"
#include "src/ui/ScreenFinishRacesLeaderboard.h"
#include "src/ui/ScreenFinishRacesStarsWinner.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/ScreenPlayerName.h"
#include "src/ui/ScreenRateUs.h"
#include "src/ui/ScreenSettings.h"
#include "src/ui/ScreenShop.h"
#include "src/ui/ScreenSocialsJoin.h"
#include "src/ui/ScreenWorlds.h"
#include "src/ui/TouchButton.h"
#include "src/ui/UIEnvironmentItem.h"
#include "src/ui/UILeaderboardItem.h"
#include "src/ui/UIRoadTripDoublerTimer.h"
#include "src/ui/UIRoadTripHomeButton.h"
#include "src/ui/UIRoadTripWindows.h"
#include "src/ui/UISeasonHomeContainer.h"
#include "src/ui/UISeasonShopDetailsContainer.h"
#include "src/ui/UISeasonWindows.h"
#include "src/ui/seasonal/UIEventBadge.h"
#include "src/ui/seasonal/UIEventDoublerTimer.h"
#include "src/ui/seasonal/UIEventProgressBars.h"
#include "src/ui/seasonal/UIRoadTripStickerWall.h"
// Balls collection, offer, notice and consent screens.
#include "src/ui/BallsCollectionGrid.h"
#include "src/ui/BallsCollectionItem.h"
#include "src/ui/BallsCollectionSelection.h"
#include "src/ui/CollectionScreenPreviews.h"
#include "src/ui/ConsentErrorWindow.h"
#include "src/ui/ConsentWindow.h"
#include "src/ui/HelpChangeSphereWindow.h"
#include "src/ui/ScreenBallsCollection.h"
#include "src/ui/ScreenContinue.h"
#include "src/ui/ScreenNoInternet.h"
#include "src/ui/ScreenNoInternetLock.h"
#include "src/ui/ScreenNoTickets.h"
#include "src/ui/ScreenOEConsent.h"
#include "src/ui/ScreenOEReward.h"
#include "src/ui/ScreenRVTicketFree.h"
#include "src/ui/ScreenRVTicketOffer.h"
#include "src/ui/SelectSphereWindow.h"
#include "src/ui/SphereDisplay.h"
// Finish screens, the multiplier bar and the mission and duel results.
#include "src/ui/FinishScreenPreviews.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/MiniGameBonusBoxesWheel.h"
#include "src/ui/ScreenFinish.h"
#include "src/ui/ScreenFinishBanana.h"
#include "src/ui/ScreenFinishMission.h"
#include "src/ui/ScreenFinishPVP.h"
#include "src/ui/ScreenFinishPortals.h"
#include "src/ui/ScreenFinishRace.h"
#include "src/ui/UIRewardMultiplier.h"
#include "src/ui/UIRewardMultiplierItem.h"

namespace game {

// A new component needs its header among the includes and a line in the matching group. The type
// is a template argument, so a misspelt class name fails to build instead of failing at load. The
// name string is separate: UIWindowScreen, VignetteNotification, WaitOneFrameAndDeactivate and
// WidthAndHeightAsUV1 each hold theirs in TYPE_NAME, and renaming the class alone leaves that
// string as it was. The preview and report calls have no build switch around them, so they run
// whenever Register does.
void UiComponents::Register() {
  engine::Resources::RegisterComponent<SphereSprites>();
  engine::Resources::RegisterComponent<CurrencyParticles>();
  // The base of VignetteNotification, whose template fields begin with this class's own.
  // WaitOneFrameAndDeactivate also asks for this type: an object that has it is hidden through
  // Hide(true), and one without it is switched off as a plain object.
  engine::Resources::RegisterComponent<UIItem>();
  // Exclamation has no include of its own name; it arrives through a header named after something
  // else. Several types below do the same, so search for the class and not for a file before
  // removing an include that looks idle.
  engine::Resources::RegisterComponent<Exclamation>();
  // UIWindowScreen::Init writes both durations and both eases of its window's transition. Once it
  // has run they are 0.15 and linear, whatever the template held, so tuning them in content has no
  // lasting effect on a screen.
  engine::Resources::RegisterComponent<UIShowHideTransition>();
  // None of the five UISHT types has an include of its own name. Each needs its own line, because
  // registering UIShowHideTransition names that one class only.
  engine::Resources::RegisterComponent<UISHTAlpha>();
  engine::Resources::RegisterComponent<UISHTScaleWithAlpha>();
  engine::Resources::RegisterComponent<UISHTScaleWithAlphaFromPoint>();
  engine::Resources::RegisterComponent<UISHTSlideHorizontalWithAlpha>();
  engine::Resources::RegisterComponent<UISHTSlideVerticalWithAlpha>();
  engine::Resources::RegisterComponent<UIHighlightAnimation>();
  engine::Resources::RegisterComponent<UIHExclamation>();
  engine::Resources::RegisterComponent<UIHButton>();
  engine::Resources::RegisterComponent<Overlay>();
  engine::Resources::RegisterComponent<UIWindow>();
  // The field list of UIWindowScreen starts with UIWindow::Fields(), so one template entry can set
  // the base window's fields beside content, autosizeTitleBackground and titleParent. The two
  // canvas references are left out of that list, as Init finds them from the window's place in the
  // hierarchy.
  engine::Resources::RegisterComponent<UIWindowScreen>();
  engine::Resources::RegisterComponent<UIWindowManager>();
  engine::Resources::RegisterComponent<SimpleTransition>();
  engine::Resources::RegisterComponent<TransitionAnimator>();
  engine::Resources::RegisterComponent<UIAngledImage>();
  engine::Resources::RegisterComponent<UIAngledProgress>();
  engine::Resources::RegisterComponent<UIAngledWindow>();
  // Works together with UIAngledImage: after changing a mesh it looks for one on the same object
  // and calls its Refresh. An object without an angled image still gets its vertices rewritten.
  engine::Resources::RegisterComponent<WidthAndHeightAsUV1>();
  // UIWindowScreen holds its close button as this type. Each Refresh moves the button to the end
  // of its siblings and to the anchored position (-80, 0), so a place or order given in a template
  // does not survive there.
  engine::Resources::RegisterComponent<UIButton>();
  engine::Resources::RegisterComponent<UIButtonAngled>();
  engine::Resources::RegisterComponent<UIButtonDecoration>();
  engine::Resources::RegisterComponent<UIButtonShine>();
  engine::Resources::RegisterComponent<UIButtonToggle>();
  engine::Resources::RegisterComponent<CenteredTopAnchoredContentFitter>();
  engine::Resources::RegisterComponent<CircleLayout>();
  engine::Resources::RegisterComponent<EventSystemHandler>();
  engine::Resources::RegisterComponent<OffsetMovingImage>();
  engine::Resources::RegisterComponent<PixelPerUnitSetter>();
  engine::Resources::RegisterComponent<RectConnectLine>();
  engine::Resources::RegisterComponent<ScrollCamera>();
  engine::Resources::RegisterComponent<SyncImageOutlineAlpha>();
  engine::Resources::RegisterComponent<TextTimer>();
  engine::Resources::RegisterComponent<TransformAspectScaler>();
  engine::Resources::RegisterComponent<CoinsDisplay>();
  engine::Resources::RegisterComponent<TicketsDisplay>();
  // An instance works once: Start hides the object or switches it off and then destroys the
  // marker, so an object shown again later is not hidden a second time.
  engine::Resources::RegisterComponent<WaitOneFrameAndDeactivate>();
  engine::Resources::RegisterComponent<UI>();
  engine::Resources::RegisterComponent<BlackScreen>();
  engine::Resources::RegisterComponent<RewardedAdButton>();
  engine::Resources::RegisterComponent<RewardedAdTicket>();
  engine::Resources::RegisterComponent<RewardedAdTicketAni>();
  // Small widgets, interface particles, the check mark and circles, the picture tables and the
  // glasses.
  engine::Resources::RegisterComponent<BlinkImage>();
  // BlinkImage and BlinkText have no include of their own names, and neither have Star, TabButton,
  // LoadingDotsText and LUTGlasses further down this group. They come in through other includes,
  // which this list therefore needs even where the header's name matches no type here.
  engine::Resources::RegisterComponent<BlinkText>();
  engine::Resources::RegisterComponent<SpritesheetAnimation>();
  engine::Resources::RegisterComponent<HelpArrow>();
  engine::Resources::RegisterComponent<Star>();
  engine::Resources::RegisterComponent<StarsDisplay>();
  engine::Resources::RegisterComponent<SideButtonProgress>();
  engine::Resources::RegisterComponent<TabbedWindow>();
  engine::Resources::RegisterComponent<TabButton>();
  engine::Resources::RegisterComponent<PageDotsDisplay>();
  engine::Resources::RegisterComponent<LoadingDots>();
  engine::Resources::RegisterComponent<LoadingDotsText>();
  engine::Resources::RegisterComponent<UIButtonAnimation>();
  engine::Resources::RegisterComponent<UINotificationBadge>();
  engine::Resources::RegisterComponent<ButtonMissionsShine>();
  engine::Resources::RegisterComponent<CoinParticles>();
  engine::Resources::RegisterComponent<UIConfettiParticles>();
  engine::Resources::RegisterComponent<PlusParticle>();
  engine::Resources::RegisterComponent<CheckmarkMask>();
  engine::Resources::RegisterComponent<CirclesAnimation>();
  // The level hook set further down reads this class through its static GetSprite, without holding
  // a component, so the signature of that function is tied to the hook's.
  engine::Resources::RegisterComponent<EnvironmentSprites>();
  engine::Resources::RegisterComponent<LUTGlasses>();
  engine::Resources::RegisterComponent<LUTGlassesFX>();
  // In-game HUD.
  engine::Resources::RegisterComponent<LevelProgressDisplay>();
  // None of the fifteen HUD types in this group has an include of its own name; HudPreview.h is
  // the one header listed under the HUD heading. Each variant of LevelProgressDisplay still needs
  // its own line.
  engine::Resources::RegisterComponent<LevelProgressDisplayPortals>();
  engine::Resources::RegisterComponent<LevelProgressDisplayRaces>();
  // VignetteNotification has a reference to this label among its template fields, so a template
  // that links the two needs both types registered.
  engine::Resources::RegisterComponent<InGameNotificationLabel>();
  engine::Resources::RegisterComponent<InGameWarningLabel>();
  engine::Resources::RegisterComponent<InGameSpheres>();
  engine::Resources::RegisterComponent<ButtonSkip>();
  engine::Resources::RegisterComponent<ButtonRestartLevel>();
  engine::Resources::RegisterComponent<InGameCoinPotPopup>();
  engine::Resources::RegisterComponent<InGameSlotMachinePopup>();
  engine::Resources::RegisterComponent<InPickGameCardsPopup>();
  engine::Resources::RegisterComponent<InGameBanana>();
  engine::Resources::RegisterComponent<InGameDisplayCountdown>();
  engine::Resources::RegisterComponent<InGameDisplayAirtime>();
  // Templates can set vignete and inGameNotificationLabel on top of the UIItem fields. The string
  // in the field list is spelled vignete, as in the data, so correcting it in code alone would cut
  // the link to the image, and SetTransition does nothing without one. The tween sequence is not a
  // field, because ShowOnce builds a new one for each flash.
  engine::Resources::RegisterComponent<VignetteNotification>();
  HudPreview::Register();
  // Race and duel HUD, in-game windows.
  engine::Resources::RegisterComponent<OpponentIcon>();
  engine::Resources::RegisterComponent<PlayerProgress>();
  engine::Resources::RegisterComponent<GameStartCountdown>();
  engine::Resources::RegisterComponent<ScreenPVPStart>();
  engine::Resources::RegisterComponent<ScreenPVPIngame>();
  engine::Resources::RegisterComponent<ScreenPause>();
  engine::Resources::RegisterComponent<ScreenNoSpheres>();
  engine::Resources::RegisterComponent<ScreenRevive>();
  engine::Resources::RegisterComponent<ScreenSkipForwardHelp>();
  engine::Resources::RegisterComponent<ScreenGarageHelp>();
  engine::Resources::RegisterComponent<ScreenGameplayHelp>();
  PlayWindowPreviews::Register();
  // Home, worlds and menu windows: the later widgets the screens hold first.
  engine::Resources::RegisterComponent<ButtonTimedChest>();
  engine::Resources::RegisterComponent<ButtonWOF>();
  engine::Resources::RegisterComponent<ButtonRaces>();
  engine::Resources::RegisterComponent<UISeasonHomeContainer>();
  engine::Resources::RegisterComponent<UIRoadTripHomeButton>();
  engine::Resources::RegisterComponent<UIRoadTripDoublerTimer>();
  engine::Resources::RegisterComponent<UISeasonShopDetailsContainer>();
  // The three UISeasonScreen containers and the three UIRoadTripScreen types have no include of
  // their own names. The same goes for the two progress bars, UISeasonDoublerTimer and the two
  // badges below, whereas UIRoadTripStickerWall does have one.
  engine::Resources::RegisterComponent<UISeasonScreenDetailsContainer>();
  engine::Resources::RegisterComponent<UISeasonScreenRewardsContainer>();
  engine::Resources::RegisterComponent<UISeasonScreenEndContainer>();
  engine::Resources::RegisterComponent<UIRoadTripScreenDetails>();
  engine::Resources::RegisterComponent<UIRoadTripScreenRewards>();
  engine::Resources::RegisterComponent<UIRoadTripScreenEnd>();
  engine::Resources::RegisterComponent<UISeasonProgressBar>();
  engine::Resources::RegisterComponent<UIRoadTripProgressBar>();
  engine::Resources::RegisterComponent<UIRoadTripStickerWall>();
  engine::Resources::RegisterComponent<UISeasonDoublerTimer>();
  engine::Resources::RegisterComponent<UISeasonBadge>();
  engine::Resources::RegisterComponent<UIRoadTripBadge>();
  engine::Resources::RegisterComponent<ScreenHome>();
  engine::Resources::RegisterComponent<TouchButton>();
  engine::Resources::RegisterComponent<LevelsGroupDisplay>();
  engine::Resources::RegisterComponent<LevelsGroupLevel>();
  engine::Resources::RegisterComponent<ScreenGoToRaces>();
  engine::Resources::RegisterComponent<ScreenWorlds>();
  engine::Resources::RegisterComponent<ScreenEnvironmentTry>();
  engine::Resources::RegisterComponent<ScreenEnvironments>();
  engine::Resources::RegisterComponent<UIEnvironmentItem>();
  engine::Resources::RegisterComponent<ScreenSettings>();
  engine::Resources::RegisterComponent<ScreenPlayerName>();
  engine::Resources::RegisterComponent<ScreenRateUs>();
  engine::Resources::RegisterComponent<ScreenSocialsJoin>();
  engine::Resources::RegisterComponent<ScreenShop>();
  MenuScreenPreviews::Register();
  // Two classes have a call of this name: this one, made once the menu screens are registered, and
  // TutorialStrip, at the end of the tutorials. They are separate static functions, so moving or
  // dropping one leaves the other as it is.
  UIScreenPreviews::RegisterStartTargetAndReport();
  // Tutorials: the overlay, the in-level tutorials, their movers and the bump prop.
  engine::Resources::RegisterComponent<UITutorial>();
  engine::Resources::RegisterComponent<TutorialSwipeStart>();
  engine::Resources::RegisterComponent<TutorialLeftRight>();
  engine::Resources::RegisterComponent<TutorialSwipeUp>();
  engine::Resources::RegisterComponent<TutorialSwipeMore>();
  engine::Resources::RegisterComponent<TutorialSwipeDown>();
  engine::Resources::RegisterComponent<TutorialSwipeTurn>();
  engine::Resources::RegisterComponent<TutorialSwipeTurnBack>();
  engine::Resources::RegisterComponent<TutorialCollectableMover>();
  engine::Resources::RegisterComponent<BezierCurveMover>();
  engine::Resources::RegisterComponent<TutorialBump>();
  engine::Resources::RegisterComponent<TutorialBumpLeg>();
  TutorialStrip::RegisterStartTargetAndReport();
  // The bonus portal in the level window shows the preview of the world it leads to.
  LevelManager::hooks().environmentSpritesGetSprite = [](int32_t environmentID) {
    // The id is passed on as it came, so what an unknown world yields is decided in GetSprite
    // alone. The lambda captures nothing and so depends on no object's lifetime. It looks the
    // picture up when the hook is called, not while Register runs, so the pictures need not be
    // loaded yet at this point. The hook is set by plain assignment, so a later assignment would
    // replace this function.
    return EnvironmentSprites::GetSprite(environmentID);
  };
  // Balls collection, offer, notice and consent screens.
  engine::Resources::RegisterComponent<ScreenBallsCollection>();
  engine::Resources::RegisterComponent<BallsCollectionGrid>();
  engine::Resources::RegisterComponent<BallsCollectionItem>();
  engine::Resources::RegisterComponent<BallsCollectionSelection>();
  engine::Resources::RegisterComponent<ScreenRVTicketOffer>();
  engine::Resources::RegisterComponent<ScreenRVTicketFree>();
  engine::Resources::RegisterComponent<ScreenNoTickets>();
  engine::Resources::RegisterComponent<ScreenNoInternet>();
  engine::Resources::RegisterComponent<ScreenNoInternetLock>();
  engine::Resources::RegisterComponent<ScreenOEConsent>();
  engine::Resources::RegisterComponent<ScreenOEReward>();
  engine::Resources::RegisterComponent<ScreenContinue>();
  engine::Resources::RegisterComponent<ConsentWindow>();
  engine::Resources::RegisterComponent<ConsentErrorWindow>();
  engine::Resources::RegisterComponent<HelpChangeSphereWindow>();
  engine::Resources::RegisterComponent<SelectSphereWindow>();
  engine::Resources::RegisterComponent<SphereDisplay>();
  // Placed after the line that registers ScreenNoInternetLock, so the type is registered before
  // the hook can be called. Keep that order if the screens are regrouped.
  ScreenNoInternetLock::InstallLockWindowHook();
  CollectionScreenPreviews::Register();
  // Finish screens, the multiplier bar and the mission and duel results.
  engine::Resources::RegisterComponent<UIRewardMultiplierItem>();
  engine::Resources::RegisterComponent<UIRewardMultiplier>();
  // MiniGameBonusBoxesBox, MiniGameBonusBoxesBoxCollider and MiniGameBonusBoxesDropBall have no
  // include of their own names, while MiniGameBonusBoxes and MiniGameBonusBoxesWheel do.
  engine::Resources::RegisterComponent<MiniGameBonusBoxesBox>();
  engine::Resources::RegisterComponent<MiniGameBonusBoxes>();
  engine::Resources::RegisterComponent<MiniGameBonusBoxesBoxCollider>();
  engine::Resources::RegisterComponent<MiniGameBonusBoxesDropBall>();
  engine::Resources::RegisterComponent<MiniGameBonusBoxesWheel>();
  engine::Resources::RegisterComponent<ScreenFinish>();
  engine::Resources::RegisterComponent<ScreenFinishBanana>();
  engine::Resources::RegisterComponent<ScreenFinishPortals>();
  engine::Resources::RegisterComponent<ScreenFinishRace>();
  engine::Resources::RegisterComponent<ScreenFinishMission>();
  engine::Resources::RegisterComponent<ScreenFinishPVP>();
  FinishScreenPreviews::Register();
  // Tournament leaderboards: the shared rows and the report.
  engine::Resources::RegisterComponent<UILeaderboardItem>();
  // Only the report of UILeaderboardWindow is registered here. The class itself gets no
  // RegisterComponent line, while the two start screens below each have their own.
  UILeaderboardWindow::RegisterReport();
  engine::Resources::RegisterComponent<ScreenStartRaces>();
  engine::Resources::RegisterComponent<ScreenStartRacesLeaderboard>();
  StartRacesPreviews::Register();
  // Tournament finish leaderboard (climb).
  engine::Resources::RegisterComponent<ScreenFinishRacesLeaderboard>();
  engine::Resources::RegisterComponent<ScreenFinishRacesStarsWinner>();
  // The last step: the whole list is in place only when this returns, so content that uses any of
  // these types has to load after Register and not from within it.
  RaceFinishScreenPreviews::Register();
}

}  // namespace game
