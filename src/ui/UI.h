#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/ILoadable.h"
#include "src/ui/BlackScreen.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/MiniGameBonusBoxes.h"
#include "src/ui/Overlay.h"
#include "src/ui/RewardedAdTicketAni.h"
#include "src/ui/UIMatchThree.h"
// Balls collection, offer, notice and consent screens.
#include "src/ui/ScreenBallsCollection.h"
#include "src/ui/ScreenNoInternet.h"
#include "src/ui/ScreenNoInternetLock.h"
#include "src/ui/ScreenNoTickets.h"
#include "src/ui/ScreenOEConsent.h"
#include "src/ui/ScreenOEReward.h"
#include "src/ui/ScreenRVTicketFree.h"
#include "src/ui/ScreenRVTicketOffer.h"
#include "src/ui/StarsDisplay.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIConfettiParticles.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIRoadTripWindows.h"
#include "src/ui/UISeasonWindows.h"
#include "src/ui/WaitOneFrameAndDeactivate.h"
// In-game HUD.
#include "src/ui/ButtonRestartLevel.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/InGameBanana.h"
#include "src/ui/InGameCoinPotPopup.h"
#include "src/ui/InGameDisplayAirtime.h"
#include "src/ui/InGameDisplayCountdown.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/InGameSlotMachinePopup.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/InGameWarningLabel.h"
#include "src/ui/InPickGameCardsPopup.h"
#include "src/ui/LevelProgressDisplay.h"
#include "src/ui/LevelProgressDisplayPortals.h"
#include "src/ui/LevelProgressDisplayRaces.h"
#include "src/ui/VignetteNotification.h"
// Race and duel HUD, in-game windows.
#include "src/ui/GameStartCountdown.h"
#include "src/ui/ScreenGameplayHelp.h"
#include "src/ui/ScreenGarageHelp.h"
#include "src/ui/ScreenNoSpheres.h"
#include "src/ui/ScreenPVPIngame.h"
#include "src/ui/ScreenPVPStart.h"
#include "src/ui/ScreenPause.h"
#include "src/ui/ScreenRevive.h"
#include "src/ui/ScreenSkipForwardHelp.h"
// Home, worlds and menu windows
#include "src/ui/LevelsGroupDisplay.h"
#include "src/ui/ScreenEnvironmentTry.h"
#include "src/ui/ScreenGoToRaces.h"
#include "src/ui/ScreenHome.h"
#include "src/ui/ScreenPlayerName.h"
#include "src/ui/ScreenRateUs.h"
#include "src/ui/ScreenSettings.h"
#include "src/ui/ScreenShop.h"
#include "src/ui/ScreenSocialsJoin.h"
#include "src/ui/ScreenWorlds.h"
#include "src/ui/TouchButton.h"
// Finish screens and the mission and duel results.
#include "src/ui/ScreenFinish.h"
#include "src/ui/ScreenFinishBanana.h"
#include "src/ui/ScreenFinishMission.h"
#include "src/ui/ScreenFinishPVP.h"
#include "src/ui/ScreenFinishPortals.h"
#include "src/ui/ScreenFinishRace.h"
// Tournament start windows.
#include "src/ui/ScreenStartRaces.h"
#include "src/ui/ScreenStartRacesLeaderboard.h"
// Tournament finish leaderboard (climb).
#include "src/ui/ScreenFinishRacesLeaderboard.h"
#include "src/ui/ScreenFinishRacesStarsWinner.h"

namespace game {

namespace detail {
// A member that a copied registry starts afresh: its listeners and subscriptions belong to the
// original.
template <class T>
struct FreshOnCopy : T {
  FreshOnCopy() = default;
  FreshOnCopy(const FreshOnCopy&) : T() {}
  FreshOnCopy& operator=(const FreshOnCopy&) { return *this; }
};
}  // namespace detail

// The interface registry: the one scene component that holds the whole interface. Every screen,
// window, display, interface camera and effect is a named field bound by the interface template
// ("Prefabs/UI"); states and mediators reach the interface only through these fields. Besides the
// references it owns what every flow shares: the start-up settling pass, the black transition
// screen with its input lock, the skip-ticket hand-over, and screen points of registered
// elements. Each behaviour has its own source file (UISettling.cpp, UITransitions.cpp,
// UISkipTickets.cpp, UIScreenPoints.cpp); this class holds references and little else.
//
// Each screen adds its fields here, in Fields() too, so the template can bind them and the run
// report can name them.
class UI : public engine::Component, public ILoadable {
 public:
  static constexpr std::string_view TYPE_NAME = "UI";
  // The object the start-up finds, or names the instance of TEMPLATE_PATH it makes.
  static constexpr std::string_view OBJECT_NAME = "UI";
  static constexpr std::string_view TEMPLATE_PATH = "Prefabs/UI";
  // The settling pass brings at most this many elements back per frame.
  static constexpr int SETTLE_BATCH = 10;
  // The hand-over's continuation, in unscaled seconds after it starts.
  static constexpr float CONSUME_RV_TICKET_DELAY = 0.85f;

  // False until the settling pass ends, then true for the rest of the run; a new pass clears it.
  static inline bool isLoaded = false;
  // Raised once, when the settling pass ends.
  detail::FreshOnCopy<engine::OwnedEvent<UI>> OnLoaded;
  // The last value given to SetInteractable.
  bool interactable = true;
  // Where the settling pass is in waitOneFrameAndDeactivates.
  int currentIndex = 0;
  // The elements the settling pass holds back; entries are cleared as they come back, and the
  // list is dropped at the end.
  std::vector<engine::Ref<WaitOneFrameAndDeactivate>> waitOneFrameAndDeactivates;
  std::function<void()> ConsumeRVTicket_OnComplete;
  bool ConsumeRVTicket_IsTicketAvailable = false;

  // Cameras, canvas and input. Screen points are computed with uiMainCamera.
  engine::Ref<engine::Camera> uiMainCamera;
  engine::Ref<engine::Camera> uiOnTopCamera;
  engine::Ref<engine::Canvas> canvasMain;
  engine::Ref<engine::RectTransform> canvasMainRT;
  engine::Ref<engine::EventSystem> eventSystem;

  // Shared layers.
  engine::Ref<BlackScreen> blackScreen;
  engine::Ref<engine::GameObject> loadingText;
  engine::Ref<engine::GameObject> loadingDots;
  engine::Ref<engine::GameObject> lockScreenImage;
  engine::Ref<Overlay> overlay;

  // Currency and level displays.
  engine::Ref<CoinsDisplay> displayCoins;
  engine::Ref<CoinsDisplay> displayRVTickets;
  engine::Ref<CoinsDisplay> levelCoinsDisplay;
  engine::Ref<TicketsDisplay> ingameTickets;

  // In-game and menu buttons of the framework's kinds; buttonDebug may be none.
  engine::Ref<UIButton> buttonGamePause;
  engine::Ref<UIButton> buttonGameExit;
  engine::Ref<engine::Label> buttonGameExitLabel;
  std::vector<engine::Ref<engine::RectTransform>> inGameSphereSlots;
  engine::Ref<UIButton> buttonRewardedCoins;
  engine::Ref<UIButton> buttonRewardedRVTickets;
  engine::Ref<engine::Label> buttonRewardedCoinsLabel;
  engine::Ref<engine::Label> buttonRewardedRVTicketsLabel;
  engine::Ref<UIButton> buttonDebug;

  // Effects.
  engine::Ref<RewardedAdTicketAni> rewardedAdTicketAni;
  // The bonus level's box game, beside the canvas with its own camera; its finish window
  // borrows it.
  engine::Ref<MiniGameBonusBoxes> miniGameBonusBoxes;

  // Key stars, interface particles and the filter glasses.
  engine::Ref<StarsDisplay> displayKeys;
  engine::Ref<CoinParticles> coinParticlesBig;
  engine::Ref<CoinParticles> ticketParticlesBig;
  engine::Ref<CoinParticles> coinParticlesSmall;
  engine::Ref<CoinParticles> rvTicketParticlesSmall;
  engine::Ref<UIConfettiParticles> confettiParticles;
  engine::Ref<LUTGlassesFX> lutGlassesFX;
  // The season's windows; each may be none.
  engine::Ref<UISeasonScreenDetailsContainer> uiSeasonScreenDetailsContainer;
  engine::Ref<UISeasonScreenRewardsContainer> uiSeasonScreenRewardsContainer;
  engine::Ref<UISeasonScreenEndContainer> uiSeasonScreenEndContainer;
  // The road trip's windows; each may be none.
  engine::Ref<UIRoadTripScreenDetails> roadTripScreenDetails;
  engine::Ref<UIRoadTripScreenRewards> roadTripScreenRewards;
  engine::Ref<UIRoadTripScreenEnd> roadTripScreenEnd;

  // In-game HUD: progress bars, captions, the life strip, the skip and try-again buttons, the
  // stations' popups, the side modes' panels and the last seconds' flash.
  engine::Ref<LevelProgressDisplay> levelProgressDisplay;
  engine::Ref<LevelProgressDisplayPortals> levelProgressDisplayPortals;
  engine::Ref<LevelProgressDisplayRaces> levelProgressDisplayRaces;
  engine::Ref<InGameNotificationLabel> inGameNotificationLabel;
  engine::Ref<InGameWarningLabel> inGameWarningLabel;
  engine::Ref<InGameSpheres> buttonGameSpheres;
  engine::Ref<ButtonSkip> buttonSkip;
  engine::Ref<ButtonRestartLevel> buttonRestartLevel;
  engine::Ref<InGameCoinPotPopup> coinPotPopup;
  engine::Ref<InGameSlotMachinePopup> slotMachinePopup;
  engine::Ref<InPickGameCardsPopup> pickGameCardsPopup;
  engine::Ref<InGameBanana> inGameBanana;
  engine::Ref<InGameDisplayCountdown> inGameDisplayCountdown;
  engine::Ref<InGameDisplayAirtime> inGameDisplayAirtime;
  engine::Ref<VignetteNotification> vignetteNotification;
  // Race and duel HUD, in-game windows.
  engine::Ref<ScreenPVPStart> screenPVPStart;
  engine::Ref<ScreenPVPIngame> screenPVPIngame;
  engine::Ref<GameStartCountdown> gameStartCountdown;
  engine::Ref<ScreenPause> screenPause;
  engine::Ref<ScreenNoSpheres> screenNoSpheres;
  engine::Ref<ScreenRevive> screenRevive;
  engine::Ref<ScreenSkipForwardHelp> screenSkipForwardHelp;
  engine::Ref<ScreenGameplayHelp> screenGameplayHelp;
  engine::Ref<ScreenGarageHelp> screenGarageHelp;
  // Balls collection, offer, notice and consent screens. The garage state runs on
  // screenBallsProgression; screenBallsCollection is the other layout of the same screen.
  engine::Ref<ScreenBallsCollection> screenBallsCollection;
  engine::Ref<ScreenBallsCollection> screenBallsProgression;
  engine::Ref<ScreenRVTicketOffer> screenRVTicketOffer;
  engine::Ref<ScreenRVTicketFree> screenRVTicketFree;
  engine::Ref<ScreenNoTickets> screenNoTickets;
  engine::Ref<ScreenNoInternet> screenNoInternet;
  engine::Ref<ScreenNoInternetLock> screenNoInternetLock;
  engine::Ref<ScreenOEConsent> screenOEConsent;
  engine::Ref<ScreenOEReward> screenOEReward;

  // Home, worlds and menu windows.
  engine::Ref<ScreenHome> screenHome;
  // The home screen's full-screen start area.
  engine::Ref<TouchButton> buttonStart;
  engine::Ref<LevelsGroupDisplay> levelsGroupDisplay;
  engine::Ref<ScreenGoToRaces> screenGoToRaces;
  engine::Ref<ScreenWorlds> screenWorlds;
  engine::Ref<ScreenEnvironmentTry> screenEnvironmentTry;
  engine::Ref<ScreenSettings> screenSettings;
  engine::Ref<ScreenPlayerName> screenPlayerName;
  engine::Ref<ScreenRateUs> screenRateUs;
  engine::Ref<ScreenSocialsJoin> screenSocialsJoin;
  engine::Ref<ScreenShop> screenShop;
  // Finish screens (one layout, the mode variants add a result line) and the mission and duel
  // results.
  engine::Ref<ScreenFinish> screenFinishNormal;
  engine::Ref<ScreenFinish> screenFinishBonus;
  // The keys' lockers; the campaign finish goes on without them while the layout has none.
  engine::Ref<UIMatchThree> screenMatchThree;
  engine::Ref<ScreenFinish> screenFinishSBL;
  engine::Ref<ScreenFinish> screenFinishChallengeLevel;
  engine::Ref<ScreenFinishBanana> screenFinishBananaLevel;
  engine::Ref<ScreenFinishPortals> screenFinishPortalRunLevel;
  engine::Ref<ScreenFinishRace> screenFinishRaceLevel;
  engine::Ref<ScreenFinishMission> screenFinishMission;
  engine::Ref<ScreenFinishPVP> screenFinishPVP;
  // Tournament start windows.
  engine::Ref<ScreenStartRaces> screenStartRaces;
  engine::Ref<ScreenStartRacesLeaderboard> screenStartRacesLeaderboard;

  // Tournament finish leaderboard (climb).
  engine::Ref<ScreenFinishRacesLeaderboard> screenFinishRacesLeaderboard;
  engine::Ref<ScreenFinishRacesStarsWinner> screenFinishRacesStarsWinner;

  // ILoadable.
  engine::EventToken AddOnLoaded(std::function<void()> handler) override;
  bool RemoveOnLoaded(engine::EventToken token) override;

  // Start-up, called once right after the registry is found or made (the caller hooks OnLoaded
  // first): holds the settling markers' elements back, hooks the map drag's input lock, clears
  // the black screen and starts the settling routine.
  void Init();
  // Unhooks the map drag's handlers.
  void OnDestroy() override;

  // Input lock and layers.
  void SetInteractable(bool state);
  // Leaves `interactable` alone.
  void EnableEventSystem(bool state);
  void SetScreenLocked(bool state);

  // Transition screen: input is locked from the show until the end of the hide.
  void ShowTransitionScreen(float fadeTime, std::function<void()> onComplete, bool showLoading);
  void HideTransitionScreen(float fadeTime, std::function<void()> onComplete);

  // Skip tickets. The caller has already taken the ticket from the economy and passes the count
  // left; onComplete runs CONSUME_RV_TICKET_DELAY unscaled seconds later.
  void ConsumeRVTicket(int newAmount, std::function<void()> onComplete);
  // amount -1 leaves the shown value alone.
  void SetActiveDisplayRVTickets(bool state, int amount, bool instant);
  // The rule, with the economy's switch given: with skip tickets off the counter hides at once.
  static void SetActiveDisplayRVTickets(CoinsDisplay* display, bool ticketsActive, bool state,
                                        int amount, bool instant);

  // Screen points (x, y, 0) of registered elements as uiMainCamera sees them.
  engine::Vector3 GetScreenPoint(const engine::Transform* target) const;
  // An index outside inGameSphereSlots is clamped into it (logged); no slots gives (0, 0, 0).
  engine::Vector3 GetScreenPointForSlot(int slotIndex) const;
  engine::Vector3 GetScreenPointForIngameTicket() const;

  // The registry field that refers to this object (or to a component on it); empty when none.
  std::string FieldNameOf(const engine::GameObject* object) const;
  static bool HasField(std::string_view field);
  // The interface element a field refers to; none for other fields and unbound ones.
  UIItem* ElementOf(std::string_view field) const;
  // The registry the start-up made (the last one initialised); none before.
  static UI* Instance();

  // Plain digits below 10 000 (negative amounts included); from there groups of three separated
  // by one thin space (U+2009), built as millions, thousands and units, so the millions group is
  // never split further: 2147483647 gives "2147 483 647".
  static std::string FormatHighAmount(int value);

  static constexpr auto Fields() {
    return std::tuple_cat(
        std::make_tuple(engine::Field("uiMainCamera", &UI::uiMainCamera),
                        engine::Field("uiOnTopCamera", &UI::uiOnTopCamera),
                        engine::Field("canvasMain", &UI::canvasMain),
                        engine::Field("canvasMainRT", &UI::canvasMainRT),
                        engine::Field("eventSystem", &UI::eventSystem),
                        engine::Field("blackScreen", &UI::blackScreen),
                        engine::Field("loadingText", &UI::loadingText),
                        engine::Field("loadingDots", &UI::loadingDots),
                        engine::Field("lockScreenImage", &UI::lockScreenImage),
                        engine::Field("overlay", &UI::overlay),
                        engine::Field("displayCoins", &UI::displayCoins),
                        engine::Field("displayRVTickets", &UI::displayRVTickets),
                        engine::Field("levelCoinsDisplay", &UI::levelCoinsDisplay),
                        engine::Field("ingameTickets", &UI::ingameTickets)),
        std::make_tuple(
            engine::Field("buttonGamePause", &UI::buttonGamePause),
            engine::Field("buttonGameExit", &UI::buttonGameExit),
            engine::Field("buttonGameExitLabel", &UI::buttonGameExitLabel),
            engine::Field("inGameSphereSlots", &UI::inGameSphereSlots),
            engine::Field("buttonRewardedCoins", &UI::buttonRewardedCoins),
            engine::Field("buttonRewardedRVTickets", &UI::buttonRewardedRVTickets),
            engine::Field("buttonRewardedCoinsLabel", &UI::buttonRewardedCoinsLabel),
            engine::Field("buttonRewardedRVTicketsLabel", &UI::buttonRewardedRVTicketsLabel),
            engine::Field("buttonDebug", &UI::buttonDebug),
            engine::Field("rewardedAdTicketAni", &UI::rewardedAdTicketAni),
            engine::Field("miniGameBonusBoxes", &UI::miniGameBonusBoxes)),
        std::make_tuple(engine::Field("displayKeys", &UI::displayKeys),
                        engine::Field("coinParticlesBig", &UI::coinParticlesBig),
                        engine::Field("ticketParticlesBig", &UI::ticketParticlesBig),
                        engine::Field("coinParticlesSmall", &UI::coinParticlesSmall),
                        engine::Field("rvTicketParticlesSmall", &UI::rvTicketParticlesSmall),
                        engine::Field("confettiParticles", &UI::confettiParticles),
                        engine::Field("lutGlassesFX", &UI::lutGlassesFX)),
        // In-game HUD.
        std::make_tuple(
            engine::Field("levelProgressDisplay", &UI::levelProgressDisplay),
            engine::Field("levelProgressDisplayPortals", &UI::levelProgressDisplayPortals),
            engine::Field("levelProgressDisplayRaces", &UI::levelProgressDisplayRaces),
            engine::Field("inGameNotificationLabel", &UI::inGameNotificationLabel),
            engine::Field("inGameWarningLabel", &UI::inGameWarningLabel),
            engine::Field("buttonGameSpheres", &UI::buttonGameSpheres),
            engine::Field("buttonSkip", &UI::buttonSkip),
            engine::Field("buttonRestartLevel", &UI::buttonRestartLevel),
            engine::Field("coinPotPopup", &UI::coinPotPopup),
            engine::Field("slotMachinePopup", &UI::slotMachinePopup),
            engine::Field("pickGameCardsPopup", &UI::pickGameCardsPopup),
            engine::Field("inGameBanana", &UI::inGameBanana),
            engine::Field("inGameDisplayCountdown", &UI::inGameDisplayCountdown),
            engine::Field("inGameDisplayAirtime", &UI::inGameDisplayAirtime),
            engine::Field("vignetteNotification", &UI::vignetteNotification)),
        // Race and duel HUD, in-game windows.
        std::make_tuple(engine::Field("screenPVPStart", &UI::screenPVPStart),
                        engine::Field("screenPVPIngame", &UI::screenPVPIngame),
                        engine::Field("gameStartCountdown", &UI::gameStartCountdown),
                        engine::Field("screenPause", &UI::screenPause),
                        engine::Field("screenNoSpheres", &UI::screenNoSpheres),
                        engine::Field("screenRevive", &UI::screenRevive),
                        engine::Field("screenSkipForwardHelp", &UI::screenSkipForwardHelp),
                        engine::Field("screenGameplayHelp", &UI::screenGameplayHelp),
                        engine::Field("screenGarageHelp", &UI::screenGarageHelp)),
        // Balls collection, offer, notice and consent screens.
        std::make_tuple(engine::Field("screenBallsCollection", &UI::screenBallsCollection),
                        engine::Field("screenBallsProgression", &UI::screenBallsProgression),
                        engine::Field("screenRVTicketOffer", &UI::screenRVTicketOffer),
                        engine::Field("screenRVTicketFree", &UI::screenRVTicketFree),
                        engine::Field("screenNoTickets", &UI::screenNoTickets),
                        engine::Field("screenNoInternet", &UI::screenNoInternet),
                        engine::Field("screenNoInternetLock", &UI::screenNoInternetLock),
                        engine::Field("screenOEConsent", &UI::screenOEConsent),
                        engine::Field("screenOEReward", &UI::screenOEReward)),
        // Home, worlds and menu windows.
        std::make_tuple(engine::Field("screenHome", &UI::screenHome),
                        engine::Field("buttonStart", &UI::buttonStart),
                        engine::Field("levelsGroupDisplay", &UI::levelsGroupDisplay),
                        engine::Field("screenGoToRaces", &UI::screenGoToRaces),
                        engine::Field("screenWorlds", &UI::screenWorlds),
                        engine::Field("screenEnvironmentTry", &UI::screenEnvironmentTry),
                        engine::Field("screenSettings", &UI::screenSettings),
                        engine::Field("screenPlayerName", &UI::screenPlayerName),
                        engine::Field("screenRateUs", &UI::screenRateUs),
                        engine::Field("screenSocialsJoin", &UI::screenSocialsJoin),
                        engine::Field("screenShop", &UI::screenShop)),
        // Finish screens and the mission and duel results.
        std::make_tuple(
            engine::Field("screenFinishNormal", &UI::screenFinishNormal),
            engine::Field("screenFinishBonus", &UI::screenFinishBonus),
            engine::Field("screenMatchThree", &UI::screenMatchThree),
            engine::Field("screenFinishSBL", &UI::screenFinishSBL),
            engine::Field("screenFinishChallengeLevel", &UI::screenFinishChallengeLevel),
            engine::Field("screenFinishBananaLevel", &UI::screenFinishBananaLevel),
            engine::Field("screenFinishPortalRunLevel", &UI::screenFinishPortalRunLevel),
            engine::Field("screenFinishRaceLevel", &UI::screenFinishRaceLevel),
            engine::Field("screenFinishMission", &UI::screenFinishMission),
            engine::Field("screenFinishPVP", &UI::screenFinishPVP)),
        // Tournament start windows.
        std::make_tuple(
            engine::Field("screenStartRaces", &UI::screenStartRaces),
            engine::Field("screenStartRacesLeaderboard", &UI::screenStartRacesLeaderboard)),
        // Tournament finish leaderboard (climb).
        std::make_tuple(
            engine::Field("screenFinishRacesLeaderboard", &UI::screenFinishRacesLeaderboard),
            engine::Field("screenFinishRacesStarsWinner", &UI::screenFinishRacesStarsWinner)),
        // The season's windows.
        std::make_tuple(
            engine::Field("uiSeasonScreenDetailsContainer", &UI::uiSeasonScreenDetailsContainer),
            engine::Field("uiSeasonScreenRewardsContainer", &UI::uiSeasonScreenRewardsContainer),
            engine::Field("uiSeasonScreenEndContainer", &UI::uiSeasonScreenEndContainer)),
        // The road trip's windows.
        std::make_tuple(engine::Field("roadTripScreenDetails", &UI::roadTripScreenDetails),
                        engine::Field("roadTripScreenRewards", &UI::roadTripScreenRewards),
                        engine::Field("roadTripScreenEnd", &UI::roadTripScreenEnd)));
  }

 private:
  engine::Routine Settle();
  engine::Routine ConsumeRVTicketFinish(std::function<void()> onComplete, bool ticketLeft);
  void OnMapDragStarted();
  void OnMapDragFinished();

  struct DragTokens {
    engine::EventToken started;
    engine::EventToken finished;
  };
  detail::FreshOnCopy<DragTokens> dragTokens;
  // Hand-overs still running; the overlay lifts with the last.
  int pendingHandOvers = 0;
};

}  // namespace game
