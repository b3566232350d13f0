/*
 * Connects the three social cards and the two continue buttons to the owner's callbacks, and
 * records where the cards stand. Init attaches the listeners and takes the positions, and
 * SetActions may come before or after it, since handlers look up their callback only when pressed.
 * A social press leaves the window open, while continue hides it.
 */
#include "src/ui/ScreenSocialsJoin.h"

#include <utility>

namespace game {
namespace {

void RunIfSet(const std::function<void()>& callback) {
  if (callback) callback();
}

// A missing card gives the origin, so Init needs no check of its own.
engine::Vector2 PositionOf(const engine::Ref<engine::RectTransform>& card) {
  return card ? card->GetAnchoredPosition() : engine::Vector2(0, 0);
}

}  // namespace

// The recorded positions are copied too, but the copy's own Init overwrites them with those of its
// own cards.
ScreenSocialsJoin::ScreenSocialsJoin(const ScreenSocialsJoin& other)
    : UIWindow(other),
      parentTikTok(other.parentTikTok),
      parentInstagram(other.parentInstagram),
      parentDiscord(other.parentDiscord),
      coinsTikTok(other.coinsTikTok),
      coinsInstagram(other.coinsInstagram),
      coinsDiscord(other.coinsDiscord),
      buttonSocialTikTok(other.buttonSocialTikTok),
      buttonSocialInstagram(other.buttonSocialInstagram),
      buttonSocialDiscord(other.buttonSocialDiscord),
      buttonContinue(other.buttonContinue),
      buttonContinueTransparent(other.buttonContinueTransparent),
      initPosTikTok(other.initPosTikTok),
      initPosInstagram(other.initPosInstagram),
      initPosDiscord(other.initPosDiscord) {}

void ScreenSocialsJoin::Init() {
  if (buttonSocialTikTok) {
    buttonSocialTikTok->AddListener(this, &ScreenSocialsJoin::OnButtonSocialTikTok);
  }
  if (buttonSocialInstagram) {
    buttonSocialInstagram->AddListener(this, &ScreenSocialsJoin::OnButtonSocialInstagram);
  }
  if (buttonSocialDiscord) {
    buttonSocialDiscord->AddListener(this, &ScreenSocialsJoin::OnButtonSocialDiscord);
  }
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenSocialsJoin::OnButtonContinue);
  // Both buttons share one handler, so either one hides the window and reports the same way.
  if (buttonContinueTransparent) {
    buttonContinueTransparent->AddListener(this, &ScreenSocialsJoin::OnButtonContinue);
  }
  // Init must run while the cards are at rest: if it ran after one had been moved, the moved place
  // would be recorded as its starting one.
  initPosTikTok = PositionOf(parentTikTok);
  initPosInstagram = PositionOf(parentInstagram);
  initPosDiscord = PositionOf(parentDiscord);
  UIWindow::Init();
}

void ScreenSocialsJoin::SetActions(std::function<void()> onSocialTikTok,
                                   std::function<void()> onSocialInstagram,
                                   std::function<void()> onSocialDiscord,
                                   std::function<void()> onContinue) {
  OnSocialTikTok = std::move(onSocialTikTok);
  OnSocialInstagram = std::move(onSocialInstagram);
  OnSocialDiscord = std::move(onSocialDiscord);
  OnContinue = std::move(onContinue);
}

void ScreenSocialsJoin::OnButtonSocialTikTok() { RunIfSet(OnSocialTikTok); }
void ScreenSocialsJoin::OnButtonSocialInstagram() { RunIfSet(OnSocialInstagram); }
void ScreenSocialsJoin::OnButtonSocialDiscord() { RunIfSet(OnSocialDiscord); }

void ScreenSocialsJoin::OnButtonContinue() {
  // Hides before reporting, so the callback may show this window again without a later Hide
  // closing it.
  Hide(false);
  RunIfSet(OnContinue);
}

}  // namespace game
