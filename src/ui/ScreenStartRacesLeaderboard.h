#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UIButton.h"
#include "src/ui/UILeaderboardWindow.h"
#include "src/ui/widgets/LoadingDots.h"

namespace game {

// The tournament start the menu opens: a short search filling in the opponents' balls one by
// one, then race and back; beside it the tournament leaderboard around the player's row, the
// podium and the time left. The buttons only report.
class ScreenStartRacesLeaderboard : public UILeaderboardWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenStartRacesLeaderboard";
  static constexpr float LOADING_MIN = 1;
  static constexpr float LOADING_MAX = 3;
  static constexpr std::string_view FINDING_OPPONENTS = "FINDING OPPONENTS";
  static constexpr std::string_view OPPONENTS_READY = "OPPONENTS READY";
  // Before the advance timer counts the climb.
  static constexpr float ADVANCE_WAIT = 0.666f;

  std::function<void()> OnBack;
  std::function<void()> OnRace;
  engine::Ref<UIButton> buttonRace;
  engine::Ref<engine::Label> buttonRaceLabel;
  engine::Ref<TicketsDisplay> buttonRaceTickets;
  engine::Ref<UIButton> buttonBack;
  engine::Ref<engine::Label> buttonBackLabel;
  engine::Ref<TicketsDisplay> ticketsDisplayTitle;
  engine::Ref<engine::Label> opponentsStatusLabel;
  engine::Ref<LoadingDots> opponentsStatusDots;
  engine::Ref<engine::RectTransform> opponentsList;
  std::vector<engine::Image*> oppsBalls;
  engine::Sequence showSequence;
  float screenLoadingDuration = 0;
  float opponentShowInterval = 0;
  // The in-sine eased share of the loading pause reached so far.
  float loadingProgress = 0;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  void SetActions(std::function<void()> onRace, std::function<void()> onBack,
                  std::function<void(engine::Label*)> onChangePlayerName);
  // Only the balls are shown; a list shorter than the balls leaves the rest empty (logged).
  void SetDetails(const std::vector<std::string>& opponentsNames,
                  const std::vector<VantuSphereModels>& opponentsSpheres);
  void SetTickets(bool active, int current, int max, int cost);
  // Opens `playerPosition` for the player in the data and, after the climb's time, calls back.
  // The rows move only through StartLeaderboardAnimation.
  void AdvancePlayer(int playerPosition, int startPosition, std::function<void()> onAdvanceFinish);
  void StartShowSequence();
  void StopShowSequence();
  // Opponent i shows once the loading share reaches i / count.
  void SetLoadingProgress(float v);

  void OnButtonRace();
  void OnButtonBack();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UILeaderboardWindow::Fields(),
        std::make_tuple(
            engine::Field("buttonRace", &ScreenStartRacesLeaderboard::buttonRace),
            engine::Field("buttonRaceLabel", &ScreenStartRacesLeaderboard::buttonRaceLabel),
            engine::Field("buttonRaceTickets", &ScreenStartRacesLeaderboard::buttonRaceTickets),
            engine::Field("buttonBack", &ScreenStartRacesLeaderboard::buttonBack),
            engine::Field("buttonBackLabel", &ScreenStartRacesLeaderboard::buttonBackLabel),
            engine::Field("ticketsDisplayTitle", &ScreenStartRacesLeaderboard::ticketsDisplayTitle),
            engine::Field("opponentsStatusLabel",
                          &ScreenStartRacesLeaderboard::opponentsStatusLabel),
            engine::Field("opponentsStatusDots", &ScreenStartRacesLeaderboard::opponentsStatusDots),
            engine::Field("opponentsList", &ScreenStartRacesLeaderboard::opponentsList)));
  }

 private:
  void SetStatus(std::string_view text, bool searching);
};

}  // namespace game
