/*
 * Connects the widgets of the ball collection screen to callbacks supplied by its owner. Init
 * checks the layout, hooks the buttons that exist and gathers the grid's items; Show fills in the
 * localized labels. A click goes to a small handler that invokes the matching callback set by
 * SetActions. For the ball on view, HideButtons clears the optional buttons and lines, and the
 * other Show methods each bring back one of them.
 */
#include "src/ui/ScreenBallsCollection.h"

#include <string>
#include <utility>

#include "engine/base/Text.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "src/foundation/Localization.h"
#include "src/ui/RequiredWidgets.h"
#include "src/ui/ScreenParts.h"

namespace game {
namespace {

void HideButton(UIButton* button) {
  if (button) button->Hide(false);
}

void ShowButton(UIButton* button) {
  if (button) button->Show(false);
}

void SetLineActive(engine::Label* line, bool active) {
  if (line) line->GetGameObject()->SetActive(active);
}

// The price and the coin icon beside it share a row laid out by its parent.
void WritePrice(engine::Label* price, const std::string& text) {
  // A missing label is skipped. Otherwise the text is set before the rebuild, because the row has
  // to be measured with the new price for the coin icon to sit right beside it. If the parent has
  // no RectTransform, only the text changes.
  if (!price) return;
  price->SetText(text);
  engine::Transform* parent = price->GetTransform()->GetParent();
  auto* row = parent ? parent->GetGameObject()->GetComponent<engine::RectTransform>() : nullptr;
  if (row) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
}

// Hooks an optional button.
template <class T>
void HookPresent(UIButton* button, T* owner, void (T::*handler)()) {
  // A layout may leave a button out; whether that is reported as an error depends on
  // RequiredFields, not on this hook.
  if (button) button->AddListener(owner, handler);
}

}  // namespace

// Pairs each required field's name with whether it is set at the time of the call. Widgets that
// are hooked or shown but not listed here, such as buttonNext or buttonTournament, can be missing
// without an error. A widget that every layout must have needs an entry here.
std::vector<std::pair<std::string_view, bool>> ScreenBallsCollection::RequiredFields() const {
  return {{"buttonLUTGlasses", bool(buttonLUTGlasses)},
          {"buttonExitLabel", bool(buttonExitLabel)},
          {"buttonSelectLabel", bool(buttonSelectLabel)},
          {"buttonUnlockLabel", bool(buttonUnlockLabel)},
          {"buttonUnlockOfferLabel", bool(buttonUnlockOfferLabel)},
          {"buttonUnlockOfferOfferLabel", bool(buttonUnlockOfferOfferLabel)},
          {"buttonUnlock", bool(buttonUnlock)},
          {"buttonUnlockPrice", bool(buttonUnlockPrice)},
          {"buttonUnlockOffer", bool(buttonUnlockOffer)},
          {"buttonUnlockOfferPrice", bool(buttonUnlockOfferPrice)}};
}

bool ScreenBallsCollection::CheckRequiredWidgets() {
  RequiredWidgets check(TYPE_NAME, *this);
  // Goes through the whole list without stopping at the first gap, so one load logs every missing
  // field.
  for (const auto& [field, present] : RequiredFields()) check.Note(field, present);
  return check.AllPresent();
}

void ScreenBallsCollection::Init() {
  // Only recorded: Init carries on with an incomplete layout, and the code that uses a widget
  // checks for null itself.
  hasRequiredWidgets = CheckRequiredWidgets();
  using S = ScreenBallsCollection;
  HookPresent(buttonNext.Get(), this, &S::OnButtonNext);
  HookPresent(buttonPrev.Get(), this, &S::OnButtonPrev);
  HookPresent(buttonExit.Get(), this, &S::OnButtonExit);
  HookPresent(buttonSelect.Get(), this, &S::OnButtonSelect);
  HookPresent(buttonTournament.Get(), this, &S::OnButtonTournament);
  HookPresent(buttonLUTGlasses.Get(), this, &S::OnButtonLUTGlasses);
  HookPresent(buttonRoadTripClaim.Get(), this, &S::OnButtonRoadTripClaim);
  HookPresent(buttonUnlock.Get(), this, &S::OnButtonUnlock);
  HookPresent(buttonUnlockOffer.Get(), this, &S::OnButtonUnlockOffer);
  HookPresent(buttonSocialTikTok.Get(), this, &S::OnButtonSocialTikTok);
  HookPresent(buttonSocialInstagram.Get(), this, &S::OnButtonSocialInstagram);
  HookPresent(buttonSocialDiscord.Get(), this, &S::OnButtonSocialDiscord);

  // Emptied first so that a second Init does not list the cells twice.
  ballsCollectionItems.clear();
  if (BallsCollectionGrid* grid = ballsCollectionGrid.Get()) {
    const engine::Transform* cells = grid->GetTransform();
    // Looks at the grid's direct children in their order. A child without a BallsCollectionItem is
    // left out, so list and child indexes can differ: if the second of three children has none,
    // the third is item 1.
    for (int i = 0; i < cells->GetChildCount(); ++i) {
      auto* item = cells->GetChild(i)->GetGameObject()->GetComponent<BallsCollectionItem>();
      if (item) ballsCollectionItems.emplace_back(item);
    }
  }
  UIItem::Init();
}

void ScreenBallsCollection::Show(bool instant) {
  // Comes before the check for texts, so the screen is shown even without a Localization; its
  // labels then keep the text they had.
  UIItem::Show(instant);
  const Localization* texts = Localization::instance();
  if (!texts) return;
  // The labels are written on every Show, so a language changed since the last one is picked up
  // here.
  screen_parts::SetText(buttonExitLabel.Get(), texts->txtBack);
  screen_parts::SetText(buttonSelectLabel.Get(), texts->txtSelect);
  screen_parts::SetText(buttonUnlockLabel.Get(), texts->txtUnlock);
  screen_parts::SetText(buttonUnlockOfferLabel.Get(), texts->txtUnlock);
  screen_parts::SetText(buttonUnlockOfferOfferLabel.Get(), texts->txtOffer);
}

// Replaces all twelve callbacks together. They share one type, so the compiler does not notice two
// swapped arguments: the order is onPrev before onNext, and onUnlock before onUnlockOffer. It can
// be called before or after Init and again later, since the buttons are hooked to the handlers and
// not to these functions.
void ScreenBallsCollection::SetActions(
    std::function<void()> onPrev, std::function<void()> onNext, std::function<void()> onExit,
    std::function<void()> onSelect, std::function<void()> onUnlock,
    std::function<void()> onUnlockOffer, std::function<void()> onTournament,
    std::function<void()> onLUTGlasses, std::function<void()> onRoadTripClaim,
    std::function<void()> onSocialTikTok, std::function<void()> onSocialInstagram,
    std::function<void()> onSocialDiscord) {
  OnPrev = std::move(onPrev);
  OnNext = std::move(onNext);
  OnExit = std::move(onExit);
  OnSelect = std::move(onSelect);
  OnUnlock = std::move(onUnlock);
  OnUnlockOffer = std::move(onUnlockOffer);
  OnTournament = std::move(onTournament);
  OnLUTGlasses = std::move(onLUTGlasses);
  OnRoadTripClaim = std::move(onRoadTripClaim);
  OnSocialTikTok = std::move(onSocialTikTok);
  OnSocialInstagram = std::move(onSocialInstagram);
  OnSocialDiscord = std::move(onSocialDiscord);
}

// Clears what depends on the ball on view, so that the Show methods can start from an empty row.
// Next, previous and exit are not touched and stay usable throughout. A new optional button needs
// a line here, or it would stay on when the view moves to a ball that does not show it.
void ScreenBallsCollection::HideButtons() {
  SetLineActive(labelTournamentInfo.Get(), false);
  SetLineActive(labelRoadTripInfo.Get(), false);
  HideButton(buttonRoadTripClaim.Get());
  if (UIRoadTripDoublerTimer* timer = doublerTimerRoadTrip.Get()) {
    timer->Hide(false);
    // Dropped along with the timer, so a later completion cannot run an action set for an earlier
    // view.
    timer->OnComplete = nullptr;
  }
  HideButton(buttonTournament.Get());
  HideButton(buttonSelect.Get());
  HideButton(buttonUnlock.Get());
  HideButton(buttonUnlockOffer.Get());
  if (UISeasonShopDetailsContainer* panel = uiSeasonShopDetailsContainer.Get()) {
    // The panel's own buttons are hidden as well as the panel, so showing the panel again does not
    // by itself bring them back.
    panel->HideButtons();
    panel->Hide(false);
  }
  HideButton(buttonLUTGlasses.Get());
  HideButton(buttonSocialTikTok.Get());
  HideButton(buttonSocialInstagram.Get());
  HideButton(buttonSocialDiscord.Get());
}

void ScreenBallsCollection::ShowSelect() { ShowButton(buttonSelect.Get()); }

void ScreenBallsCollection::ShowTournament() { ShowButton(buttonTournament.Get()); }

void ScreenBallsCollection::ShowTournamentInfo() { SetLineActive(labelTournamentInfo.Get(), true); }

void ScreenBallsCollection::ShowRoadTripInfo() { SetLineActive(labelRoadTripInfo.Get(), true); }

// Puts the button on its anchor point at the fixed unlock size, overriding the place and size the
// layout gave it. Both unlock buttons get the same treatment, so they are meant as alternatives.
// Without a rect the layout's values stay.
void ScreenBallsCollection::Centre(UIButton& button) {
  engine::RectTransform* rect = button.rectTransform();
  if (!rect) return;
  rect->SetAnchoredPosition({0, 0});
  rect->SetSizeDelta(UNLOCK_BUTTON_SIZE);
}

void ScreenBallsCollection::ShowUnlock(int price, bool haveCoins) {
  if (UIButton* button = buttonUnlock.Get()) {
    Centre(*button);
    // Without enough coins the button still appears with its price, but cannot be pressed.
    button->SetInteractable(haveCoins);
    button->Show(false);
  }
  WritePrice(buttonUnlockPrice.Get(), std::to_string(price));
}

// The first argument plays no part: the label shows priceNew alone. Unlike ShowUnlock, this leaves
// the button's interactable state as it was.
void ScreenBallsCollection::ShowUnlockOffer(int, int priceNew) {
  if (UIButton* button = buttonUnlockOffer.Get()) {
    Centre(*button);
    button->Show(false);
  }
  WritePrice(buttonUnlockOfferPrice.Get(), engine::Text::Format("{0}", priceNew));
}

// The handlers read their callback at the moment of the click, so the latest SetActions call
// counts.
void ScreenBallsCollection::OnButtonNext() { screen_parts::Invoke(OnNext); }
void ScreenBallsCollection::OnButtonPrev() { screen_parts::Invoke(OnPrev); }
void ScreenBallsCollection::OnButtonExit() { screen_parts::Invoke(OnExit); }
void ScreenBallsCollection::OnButtonSelect() { screen_parts::Invoke(OnSelect); }
void ScreenBallsCollection::OnButtonTournament() { screen_parts::Invoke(OnTournament); }
void ScreenBallsCollection::OnButtonLUTGlasses() { screen_parts::Invoke(OnLUTGlasses); }
void ScreenBallsCollection::OnButtonRoadTripClaim() { screen_parts::Invoke(OnRoadTripClaim); }
void ScreenBallsCollection::OnButtonUnlock() { screen_parts::Invoke(OnUnlock); }
void ScreenBallsCollection::OnButtonUnlockOffer() { screen_parts::Invoke(OnUnlockOffer); }
void ScreenBallsCollection::OnButtonSocialTikTok() { screen_parts::Invoke(OnSocialTikTok); }
void ScreenBallsCollection::OnButtonSocialInstagram() { screen_parts::Invoke(OnSocialInstagram); }
void ScreenBallsCollection::OnButtonSocialDiscord() { screen_parts::Invoke(OnSocialDiscord); }

}  // namespace game
