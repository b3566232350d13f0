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
#include "src/ui/UIWindow.h"

namespace game {

// The race price on a start window: both ticket displays on or off together; while on, the race
// caption makes room for the price beside it.
void SetRaceTickets(TicketsDisplay* title, TicketsDisplay* price, engine::Label* raceCaption,
                    bool active, int current, int max, int cost);

// The plain tournament start: a short pause standing for the search, then the eight opponents
// sliding in from both sides. The buttons only report.
class ScreenStartRaces : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenStartRaces";
  static constexpr float WAIT_MIN = 1;
  static constexpr float WAIT_MAX = 3;
  // Rows are parked this far out while the search runs.
  static constexpr float PARKED_X = 1000;
  static constexpr float ROW_DELAY = 0.1f;
  static constexpr float ROW_DURATION = 0.3f;
  static constexpr float BUTTONS_DELAY = 1.3f;

  std::function<void()> OnBack;
  std::function<void()> OnRace;
  engine::Ref<engine::RectTransform> containerLoading;
  engine::Ref<engine::RectTransform> containerContent;
  engine::Ref<TicketsDisplay> ticketsDisplayTitle;
  engine::Ref<engine::Label> labelTitle;
  engine::Ref<engine::RectTransform> opponentsList;
  engine::Ref<UIButton> buttonRace;
  engine::Ref<engine::Label> buttonRaceLabel;
  engine::Ref<TicketsDisplay> buttonRaceTickets;
  engine::Ref<UIButton> buttonBack;
  engine::Ref<engine::Label> buttonBackLabel;
  float oppsNamesX = 0;
  float oppsBallsX = 0;
  std::vector<engine::RectTransform*> oppsNames;
  std::vector<engine::Image*> oppsBalls;
  std::vector<engine::Label*> oppsNamesLabels;
  engine::Sequence showSequence;
  // The search's length at the last show.
  float waitDuration = 0;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  void SetActions(std::function<void()> onRace, std::function<void()> onBack);
  // A list shorter than the rows leaves the rest empty (logged).
  void SetDetails(const std::vector<std::string>& opponentsNames,
                  const std::vector<VantuSphereModels>& opponentsSpheres);
  void SetTickets(bool active, int current, int max, int cost);
  void StartShowSequence();
  void StopShowSequence();
  // Row i at slide-in progress v (0 parked, 1 at rest).
  void SetRowProgress(size_t row, float v);

  void OnButtonRace();
  void OnButtonBack();

  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(
            engine::Field("containerLoading", &ScreenStartRaces::containerLoading),
            engine::Field("containerContent", &ScreenStartRaces::containerContent),
            engine::Field("ticketsDisplayTitle", &ScreenStartRaces::ticketsDisplayTitle),
            engine::Field("labelTitle", &ScreenStartRaces::labelTitle),
            engine::Field("opponentsList", &ScreenStartRaces::opponentsList),
            engine::Field("buttonRace", &ScreenStartRaces::buttonRace),
            engine::Field("buttonRaceLabel", &ScreenStartRaces::buttonRaceLabel),
            engine::Field("buttonRaceTickets", &ScreenStartRaces::buttonRaceTickets),
            engine::Field("buttonBack", &ScreenStartRaces::buttonBack),
            engine::Field("buttonBackLabel", &ScreenStartRaces::buttonBackLabel)));
  }

 private:
  void InitOpponentsList();
  std::vector<float> rowsProgress;
};

}  // namespace game
