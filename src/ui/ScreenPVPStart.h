/*
 * Declares a duel's opening window, which keeps the owner's callbacks, the layout's widget
 * references and the running wait on one object. The owner hands in its callbacks through
 * SetActions and the match data through SetDetails, while the OnButton and end-of-edit handlers
 * are the entry points for the player's input. Fields() extends the base window's table with the
 * widget references alone, so the callbacks, both names, the show count and the tween are state
 * that the table does not carry.
 */
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIWindow.h"
#include "src/ui/widgets/LoadingDots.h"

namespace game {

// The duel's intro: a short wait "for an opponent" (fixed the first time after start-up so the
// first duel starts briskly, random later), then the match details. The player may rename
// themselves meanwhile. Hiding the window cancels the wait, so a hidden window never reports an
// opponent.
class ScreenPVPStart : public UIWindow {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenPVPStart";
  // Lies inside the random range of 1 to 3, so a later wait can turn out shorter or longer than
  // the first.
  static constexpr float FIRST_WAIT = 2;
  // Lower bound of the random wait; it has to stay at or below WAIT_MAX for the range to make
  // sense.
  static constexpr float WAIT_MIN = 1;
  static constexpr float WAIT_MAX = 3;
  static constexpr std::string_view FINDING_OPPONENT = "FINDING OPPONENT";

  // Starts at 0 in a newly built window and is not listed in Fields().
  int showCount = 0;
  std::function<void()> OnPlay;
  std::function<void()> OnQuit;
  // Differs by one letter from OnNameChange below: this one carries a name, the other takes no
  // argument.
  std::function<void(const std::string&)> OnNameChanged;
  std::function<void()> OnNameChange;
  std::function<void()> OnOpponentReady;
  engine::Ref<UIButton> buttonPlay;
  engine::Ref<UIButton> buttonQuit;
  engine::Ref<engine::Label> player1Label;
  engine::Ref<engine::InputField> player1Input;
  engine::Ref<UIButton> player1Button;
  engine::Ref<engine::Label> player2Label;
  engine::Ref<LoadingDotsText> player2Loading;
  engine::Ref<engine::RectTransform> detailsLoading;
  engine::Ref<engine::RectTransform> detailsMatch;
  engine::Ref<engine::RectTransform> notEnoughCoins;
  engine::Ref<engine::Label> priceRewardLabel;
  engine::Ref<engine::Label> priceEntryLabel;
  engine::Ref<engine::Image> priceEntryIcon;
  engine::Ref<LoadingDotsText> labelFindingOpponentLoading;
  engine::Ref<engine::Label> labelFindingOpponent;
  engine::Ref<engine::Label> labelOpponentReady;
  std::string player1Name;
  std::string player2Name;
  // Kept as a member because the wait outlives the call that starts it, and a later Hide must
  // still be able to reach it.
  engine::Tween tweenDelayed;

  void Init() override;
  using UIWindow::Show;
  void Show(bool instant) override;
  void Hide(bool instant) override;

  // Four of the five parameters share the type std::function<void()>, so the compiler does not
  // notice when two of them are swapped. The name pair comes in the opposite order to the members:
  // onNameChange first, then onNameChanged.
  void SetActions(std::function<void()> onPlay, std::function<void()> onQuit,
                  std::function<void()> onNameChange,
                  std::function<void(const std::string&)> onNameChanged,
                  std::function<void()> onOpponentReady);
  // The price and reward are not shown; the captions are the layout's.
  void SetDetails(std::string_view player1, std::string_view player2, int entryPrice, int reward,
                  bool hasCoins);
  void ShowMatchDetails();

  void OnButtonPlay();
  void OnButtonQuit();
  void OnButtonPlayerName();
  void OnPlayer1InputEndEdit(const std::string& value);

  // tuple_cat flattens its arguments, so the split into groups of 9 and 7 does not show in the
  // result: the base's entries come first, then these 16. The names are plain strings, so renaming
  // a member leaves its entry's name as it was.
  static constexpr auto Fields() {
    return std::tuple_cat(
        UIWindow::Fields(),
        std::make_tuple(engine::Field("buttonPlay", &ScreenPVPStart::buttonPlay),
                        engine::Field("buttonQuit", &ScreenPVPStart::buttonQuit),
                        engine::Field("player1Label", &ScreenPVPStart::player1Label),
                        engine::Field("player1Input", &ScreenPVPStart::player1Input),
                        engine::Field("player1Button", &ScreenPVPStart::player1Button),
                        engine::Field("player2Label", &ScreenPVPStart::player2Label),
                        engine::Field("player2Loading", &ScreenPVPStart::player2Loading),
                        engine::Field("detailsLoading", &ScreenPVPStart::detailsLoading),
                        engine::Field("detailsMatch", &ScreenPVPStart::detailsMatch)),
        std::make_tuple(
            engine::Field("notEnoughCoins", &ScreenPVPStart::notEnoughCoins),
            engine::Field("priceRewardLabel", &ScreenPVPStart::priceRewardLabel),
            engine::Field("priceEntryLabel", &ScreenPVPStart::priceEntryLabel),
            engine::Field("priceEntryIcon", &ScreenPVPStart::priceEntryIcon),
            engine::Field("labelFindingOpponentLoading",
                          &ScreenPVPStart::labelFindingOpponentLoading),
            engine::Field("labelFindingOpponent", &ScreenPVPStart::labelFindingOpponent),
            engine::Field("labelOpponentReady", &ScreenPVPStart::labelOpponentReady)));
  }
};

}  // namespace game
