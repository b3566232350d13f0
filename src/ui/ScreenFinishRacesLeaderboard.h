#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UILeaderboardWindow.h"

namespace game {

// The window after a tournament race: the race's result (place, coins, tickets, stars), the time
// left, the podium and the ranking, in which the player's row climbs from the old rank to the new
// one, overtaking the rows in between. It only lays out and animates: the race finish flow
// computes the ranks and rewards, `LeaderboardData` supplies the rivals.
class ScreenFinishRacesLeaderboard : public UILeaderboardWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenFinishRacesLeaderboard";
  static constexpr std::string_view sufix1 = "st";
  static constexpr std::string_view sufix2 = "nd";
  static constexpr std::string_view sufix3 = "rd";
  static constexpr std::string_view sufix = "th";
  // The result animation: coins first, then the stars and the climb, then the flow's callback.
  static constexpr float COINS_SECONDS = 1;
  static constexpr float STARS_DELAY = 0.666f;
  static constexpr float STARS_SECONDS = 1;
  static constexpr float CLIMB_DELAY = 1;
  static constexpr float CALLBACK_MARGIN = 1;
  // How much of each stream particle's life is spent homing onto its target.
  static constexpr float STREAM_HOMING = 0.5f;

  std::function<void()> OnClaim;
  std::function<void()> OnContinue;
  std::function<void()> OnExit;
  engine::Ref<UIButton> buttonClaim;
  engine::Ref<engine::Label> buttonClaimLabel;
  engine::Ref<UIButton> buttonContinue;
  engine::Ref<engine::Label> buttonContinueLabel;
  engine::Ref<UIButton> buttonRace;
  engine::Ref<engine::Label> buttonRaceLabel;
  engine::Ref<TicketsDisplay> buttonRaceTickets;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  engine::Ref<TicketsDisplay> ticketsDisplayTitle;
  engine::Ref<engine::Label> resultsPlace;
  engine::Ref<engine::Label> resultsPlaceSufix;
  engine::Ref<engine::Image> resultsPlaceCrown;
  engine::Ref<engine::Label> resultsCoinsLabel;
  engine::Ref<engine::Image> resultsCoinsIcon;
  engine::Ref<engine::Label> resultsTicketsLabel;
  engine::Ref<engine::Image> resultsTicketsIcon;
  engine::Ref<engine::Label> resultsStarsLabel;
  engine::Ref<engine::Image> resultsStarsIcon;

  // The rows first, then the buttons.
  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;

  void SetActions(std::function<void()> onClaim, std::function<void()> onContinue,
                  std::function<void()> onExit,
                  std::function<void(engine::Label*)> onChangePlayerName);
  void OnButtonClaim();
  // Racing again reports continue too.
  void OnButtonContinue();
  void OnButtonExit();

  // The race result; of the race's details only the place, the coins and the tickets are shown.
  void SetDetails(const std::vector<std::string>& playersNames,
                  const std::vector<VantuSphereModels>& playersSpheres, int playerIndex,
                  int earnedCoins, int earnedTickets, float earnedMultiplier,
                  const std::vector<int>& racesRewardsCoins,
                  const std::vector<int>& racesRewardsTickets);
  // Scrambles the stored ranking, then lays the rows out around the player.
  void SetLeaderboardDetails(const std::string& name, VantuSphereModels playerSphereModel,
                             int playerPosition, engine::DateTime tournamentEnd);
  // Opens `playerPosition` in the ranking at once, then plays the coins, the stars and the climb
  // from `startPosition`, and calls back a second after the move time from the stars. A hide
  // cancels it without calling back.
  void AdvancePlayer(int playerPosition, int startPosition, std::function<void()> onAdvanceFinish);

  static std::string_view GetSufix(int place);
  // 40 for first place, 5 fewer per place, 5 from eighth on.
  static int StarsForPlace(int playerIndex);
  // The coins fly from the result's coin icon to the layout's target, the stars from the result's
  // star icon to the player's row; each stream emits for `duration` seconds.
  void StartCoinsAnimation(float duration);
  void StartStarsAnimation(float duration);

  static constexpr auto Fields() {
    using S = ScreenFinishRacesLeaderboard;
    return std::tuple_cat(
        UILeaderboardWindow::Fields(),
        std::make_tuple(engine::Field("buttonClaim", &S::buttonClaim),
                        engine::Field("buttonClaimLabel", &S::buttonClaimLabel),
                        engine::Field("buttonContinue", &S::buttonContinue),
                        engine::Field("buttonContinueLabel", &S::buttonContinueLabel),
                        engine::Field("buttonRace", &S::buttonRace),
                        engine::Field("buttonRaceLabel", &S::buttonRaceLabel),
                        engine::Field("buttonRaceTickets", &S::buttonRaceTickets),
                        engine::Field("buttonExit", &S::buttonExit),
                        engine::Field("buttonExitLabel", &S::buttonExitLabel),
                        engine::Field("ticketsDisplayTitle", &S::ticketsDisplayTitle)),
        std::make_tuple(engine::Field("resultsPlace", &S::resultsPlace),
                        engine::Field("resultsPlaceSufix", &S::resultsPlaceSufix),
                        engine::Field("resultsPlaceCrown", &S::resultsPlaceCrown),
                        engine::Field("resultsCoinsLabel", &S::resultsCoinsLabel),
                        engine::Field("resultsCoinsIcon", &S::resultsCoinsIcon),
                        engine::Field("resultsTicketsLabel", &S::resultsTicketsLabel),
                        engine::Field("resultsTicketsIcon", &S::resultsTicketsIcon),
                        engine::Field("resultsStarsLabel", &S::resultsStarsLabel),
                        engine::Field("resultsStarsIcon", &S::resultsStarsIcon)));
  }
};

}  // namespace game
