#pragma once

#include <functional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/ui/BallsCollectionGrid.h"
#include "src/ui/BallsCollectionItem.h"
#include "src/ui/BallsCollectionSelection.h"
#include "src/ui/UIButton.h"
#include "src/ui/UIItem.h"
#include "src/ui/UIRoadTripDoublerTimer.h"
#include "src/ui/UISeasonShopDetailsContainer.h"
#include "src/ui/widgets/TabbedWindow.h"

namespace game {

// The garage: paging through the ball skins in front of the level, with one action area whose
// buttons the garage state picks for the ball on show (select, unlock, discounted unlock,
// tournament, road-trip claim, social links, the road-trip glasses). Tier tabs, a grid of cells
// and a selection frame are optional; every other widget a layout lacks is skipped, except the
// ones every layout needs (RequiredFields), whose absence Init reports by field name.
class ScreenBallsCollection : public UIItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ScreenBallsCollection";
  // Both unlock buttons come back to this size at the centre of the action area.
  static constexpr engine::Vector2 UNLOCK_BUTTON_SIZE{420, 130};

  std::function<void()> OnPrev, OnNext, OnExit, OnSelect, OnTournament, OnLUTGlasses,
      OnRoadTripClaim, OnUnlock, OnUnlockOffer;
  std::function<void()> OnSocialTikTok, OnSocialInstagram, OnSocialDiscord;

  engine::Ref<UIButton> buttonPrev;
  engine::Ref<UIButton> buttonNext;
  engine::Ref<UIButton> buttonExit;
  engine::Ref<engine::Label> buttonExitLabel;
  engine::Ref<UIButton> buttonSelect;
  engine::Ref<engine::Label> buttonSelectLabel;
  engine::Ref<UIButton> buttonTournament;
  engine::Ref<engine::Label> buttonTournamentLabel;
  engine::Ref<UIButton> buttonUnlock;
  engine::Ref<engine::Label> buttonUnlockLabel;
  engine::Ref<engine::Label> buttonUnlockPrice;
  engine::Ref<UIButton> buttonUnlockOffer;
  engine::Ref<engine::Label> buttonUnlockOfferLabel;
  engine::Ref<engine::Label> buttonUnlockOfferPrice;
  engine::Ref<engine::Label> buttonUnlockOfferOfferLabel;
  engine::Ref<engine::Label> labelTournamentInfo;
  engine::Ref<engine::Label> labelRoadTripInfo;
  engine::Ref<UIButton> buttonRoadTripClaim;
  engine::Ref<UIRoadTripDoublerTimer> doublerTimerRoadTrip;
  engine::Ref<engine::Image> badgeMillion;
  engine::Ref<UISeasonShopDetailsContainer> uiSeasonShopDetailsContainer;
  engine::Ref<UIButton> buttonLUTGlasses;
  engine::Ref<engine::Label> buttonLUTGlassesLabel;
  engine::Ref<engine::RectTransform> buttonLUTGlassesTarget;
  engine::Ref<engine::RectTransform> socialButtons;
  engine::Ref<UIButton> buttonSocialTikTok;
  engine::Ref<UIButton> buttonSocialInstagram;
  engine::Ref<UIButton> buttonSocialDiscord;
  engine::Ref<TabbedWindow> ballsCollectionWindow;
  engine::Ref<BallsCollectionGrid> ballsCollectionGrid;
  // The grid's cells in child order, collected by Init; empty without a grid.
  std::vector<engine::Ref<BallsCollectionItem>> ballsCollectionItems;
  engine::Ref<BallsCollectionSelection> ballsCollectionSelection;

  // Hooks the buttons the layout has, collects the cells, then the element's own Init. A layout
  // that lacks a required widget is reported here, one error per field.
  void Init() override;
  using UIItem::Show;
  // Localises the back, select, unlock and offer captions when a table exists.
  void Show(bool instant) override;
  // Called with every callback empty to disconnect.
  void SetActions(std::function<void()> onPrev, std::function<void()> onNext,
                  std::function<void()> onExit, std::function<void()> onSelect,
                  std::function<void()> onUnlock, std::function<void()> onUnlockOffer,
                  std::function<void()> onTournament, std::function<void()> onLUTGlasses,
                  std::function<void()> onRoadTripClaim, std::function<void()> onSocialTikTok,
                  std::function<void()> onSocialInstagram, std::function<void()> onSocialDiscord);

  // Clears the action area: info lines off; the claim, countdown (its callback dropped),
  // tournament, select, unlock, offer, event panel, glasses and social buttons hidden.
  void HideButtons();
  void ShowSelect();
  void ShowTournament();
  void ShowTournamentInfo();
  void ShowRoadTripInfo();
  // Centred at UNLOCK_BUTTON_SIZE, pressable only with enough coins, the price in plain digits.
  void ShowUnlock(int price, bool haveCoins);
  // Centred at UNLOCK_BUTTON_SIZE with the new price; the old one is not shown.
  void ShowUnlockOffer(int priceOld, int priceNew);

  void OnButtonNext();
  void OnButtonPrev();
  void OnButtonExit();
  void OnButtonSelect();
  void OnButtonTournament();
  void OnButtonLUTGlasses();
  void OnButtonRoadTripClaim();
  void OnButtonUnlock();
  void OnButtonUnlockOffer();
  void OnButtonSocialTikTok();
  void OnButtonSocialInstagram();
  void OnButtonSocialDiscord();

  // The widgets every layout must have, by field name, and whether this one has each.
  std::vector<std::pair<std::string_view, bool>> RequiredFields() const;
  // Whether the last Init found every required widget.
  bool HasRequiredWidgets() const { return hasRequiredWidgets; }

  static constexpr auto Fields() {
    using S = ScreenBallsCollection;
    return std::tuple_cat(
        UIItem::Fields(),
        std::make_tuple(engine::Field("buttonPrev", &S::buttonPrev),
                        engine::Field("buttonNext", &S::buttonNext),
                        engine::Field("buttonExit", &S::buttonExit),
                        engine::Field("buttonExitLabel", &S::buttonExitLabel),
                        engine::Field("buttonSelect", &S::buttonSelect),
                        engine::Field("buttonSelectLabel", &S::buttonSelectLabel),
                        engine::Field("buttonTournament", &S::buttonTournament),
                        engine::Field("buttonTournamentLabel", &S::buttonTournamentLabel),
                        engine::Field("buttonUnlock", &S::buttonUnlock),
                        engine::Field("buttonUnlockLabel", &S::buttonUnlockLabel),
                        engine::Field("buttonUnlockPrice", &S::buttonUnlockPrice),
                        engine::Field("buttonUnlockOffer", &S::buttonUnlockOffer),
                        engine::Field("buttonUnlockOfferLabel", &S::buttonUnlockOfferLabel),
                        engine::Field("buttonUnlockOfferPrice", &S::buttonUnlockOfferPrice)),
        std::make_tuple(
            engine::Field("buttonUnlockOfferOfferLabel", &S::buttonUnlockOfferOfferLabel),
            engine::Field("labelTournamentInfo", &S::labelTournamentInfo),
            engine::Field("labelRoadTripInfo", &S::labelRoadTripInfo),
            engine::Field("buttonRoadTripClaim", &S::buttonRoadTripClaim),
            engine::Field("doublerTimerRoadTrip", &S::doublerTimerRoadTrip),
            engine::Field("badgeMillion", &S::badgeMillion),
            engine::Field("uiSeasonShopDetailsContainer", &S::uiSeasonShopDetailsContainer),
            engine::Field("buttonLUTGlasses", &S::buttonLUTGlasses),
            engine::Field("buttonLUTGlassesLabel", &S::buttonLUTGlassesLabel),
            engine::Field("buttonLUTGlassesTarget", &S::buttonLUTGlassesTarget),
            engine::Field("socialButtons", &S::socialButtons)),
        std::make_tuple(engine::Field("buttonSocialTikTok", &S::buttonSocialTikTok),
                        engine::Field("buttonSocialInstagram", &S::buttonSocialInstagram),
                        engine::Field("buttonSocialDiscord", &S::buttonSocialDiscord),
                        engine::Field("ballsCollectionWindow", &S::ballsCollectionWindow),
                        engine::Field("ballsCollectionGrid", &S::ballsCollectionGrid),
                        engine::Field("ballsCollectionSelection", &S::ballsCollectionSelection)));
  }

 private:
  bool CheckRequiredWidgets();
  void Centre(UIButton& button);

  bool hasRequiredWidgets = false;
};

}  // namespace game
