/*
 * Builds the gift window in code and animates it. SetDetails clears the last showing, then a tween
 * moves the cover from the previous percent to the current one through UpdateProgressPercent. When
 * the fill ends at 100, OnFillFinish offers the gift and starts the lid's idle wobble; StartOpen
 * later plays the opening timeline. Init has to measure the cover and the lid before any of this,
 * since filling and resetting work from those two values. Button presses are only passed on to the
 * callbacks from SetActions.
 */
#include "src/ui/ScreenGiftProgress.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/CodeBuiltLayout.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIStyle.h"

namespace game {
namespace {

constexpr engine::Color BACKDROP{0.07f, 0.1f, 0.2f, 0.92f};
constexpr engine::Color BOX_COLOR{0.86f, 0.2f, 0.36f, 1};
constexpr engine::Color LID_COLOR{0.98f, 0.3f, 0.45f, 1};
constexpr engine::Color RIBBON_COLOR{1, 0.84f, 0.2f, 1};
constexpr engine::Color COVER_COLOR{0.1f, 0.12f, 0.2f, 0.8f};
constexpr engine::Vector2 BOX_SIZE{460, 380};

void SetAngle(engine::RectTransform* rect, float degrees) {
  if (rect) rect->GetTransform()->SetLocalEulerAngles({0, 0, degrees});
}

// Tweens a float that belongs to no object: the getter and the setter share it through a
// shared_ptr, so it lives as long as the closures do.
engine::Tween Value(float from, float to, float duration, std::function<void(float)> set) {
  auto owned = std::make_shared<float>(from);
  return engine::Tweens::To([owned] { return *owned; },
                            [owned, set = std::move(set)](float v) {
                              *owned = v;
                              set(v);
                            },
                            to, duration);
}

// Runs a fraction from 0 to 1 and mixes the two ends, so the move starts at `from` wherever the
// rect stands. From y -12 to y 200, a fraction of 0.5 gives y 94.
engine::Tween MoveTo(engine::RectTransform* rect, engine::Vector2 from, engine::Vector2 to,
                     float duration) {
  return Value(0, 1, duration, [rect, from, to](float t) {
    if (rect) rect->SetAnchoredPosition(from + (to - from) * t);
  });
}

}  // namespace

// Makes the parts in drawing order, as later siblings lie on top: the reward, the box, the lid,
// the cover, then the percent. The object stays inactive meanwhile, so the window wakes with its
// references filled in; Init reads the cover and the lid through them.
ScreenGiftProgress* ScreenGiftProgress::Build(engine::Component& parent) {
  engine::RectTransform* root = CodeBuiltLayout::Part(parent, "ScreenGiftProgress", {0, 0});
  // Anchors in opposite corners with a zero size make the window fill its parent.
  root->SetAnchorMin({0, 0});
  root->SetAnchorMax({1, 1});
  engine::GameObject* object = root->GetGameObject();
  object->SetActive(false);
  auto* backdrop = object->AddComponent<engine::Image>();
  backdrop->SetColor(BACKDROP);
  auto* window = object->AddComponent<ScreenGiftProgress>();
  window->registeredWindow = true;

  CodeBuiltLayout::Text(*root, "Title", "GIFT", UIStyle::TITLE_SIZE, {900, 90}, {0, 700});
  window->giftParent =
      CodeBuiltLayout::Part(*root, "Gift", {BOX_SIZE.x, BOX_SIZE.y + 140}, {0, 120});
  window->reward = CodeBuiltLayout::Part(*window->giftParent, "Reward", {260, 220});
  window->rewardCoins = CodeBuiltLayout::Part(*window->reward, "Coins", {260, 220});
  CodeBuiltLayout::Picture(*window->rewardCoins, "Coin", "coin", {140, 140}, RIBBON_COLOR, {0, 40});
  window->rewardCoinsLabel = CodeBuiltLayout::Text(*window->rewardCoins, "Amount", "0",
                                                   UIStyle::TITLE_SIZE, {260, 80}, {0, -70});
  window->rewardSphere = CodeBuiltLayout::Part(*window->reward, "Sphere", {200, 200});
  window->rewardSphereImage = CodeBuiltLayout::Picture(*window->rewardSphere, "Ball", "ball",
                                                       {200, 200}, engine::Color(1, 1, 1, 1));
  window->giftBox = CodeBuiltLayout::Part(*window->giftParent, "Box", BOX_SIZE, {0, -70});
  auto* box = window->giftBox->GetGameObject()->AddComponent<engine::Image>();
  UIStyle::Panel(*box, BOX_COLOR);
  box->raycastTarget = false;
  CodeBuiltLayout::Picture(*window->giftBox, "Ribbon", "white", {70, BOX_SIZE.y}, RIBBON_COLOR);
  window->giftLid =
      CodeBuiltLayout::Part(*window->giftParent, "Lid", {BOX_SIZE.x + 60, 110}, {0, 170});
  auto* lid = window->giftLid->GetGameObject()->AddComponent<engine::Image>();
  UIStyle::Panel(*lid, LID_COLOR);
  lid->raycastTarget = false;
  CodeBuiltLayout::Picture(*window->giftLid, "Bow", "gift", {160, 160}, RIBBON_COLOR, {0, 110});
  // The cover hangs from the gift's top edge and shrinks downwards as it fills.
  window->giftFill =
      CodeBuiltLayout::Part(*window->giftParent, "Fill", {BOX_SIZE.x + 80, BOX_SIZE.y + 180});
  // With anchor and pivot both on the top edge, a smaller height moves just the lower edge, so the
  // gift is uncovered from the bottom up.
  window->giftFill->SetAnchorMin({0.5f, 1});
  window->giftFill->SetAnchorMax({0.5f, 1});
  window->giftFill->SetPivot({0.5f, 1});
  window->giftFill->SetAnchoredPosition({0, 60});
  auto* cover = window->giftFill->GetGameObject()->AddComponent<engine::Image>();
  cover->SetColor(COVER_COLOR);
  cover->raycastTarget = false;
  window->giftFillPercentLabel = CodeBuiltLayout::Text(
      *window->giftParent, "Percent", "0%", UIStyle::TITLE_SIZE + 16, {400, 120}, {0, -60});

  auto button = [&](const char* name, const char* caption, UIButtonAngled::Style style,
                    UIButtonAngled::VerticalSize size, float width, float y,
                    engine::Ref<UIButton>& into, engine::Ref<engine::Label>& label) {
    UIButtonAngled* made = UIStyle::AngledButton(*root, name, caption, style, size, width);
    made->rectTransform()->SetAnchoredPosition({0, y});
    into = made;
    // The search has to include inactive objects, since the window is still switched off here.
    label = made->GetGameObject()->GetComponentInChildren<engine::Label>(true);
  };
  // This button and the open button share the place at y -560. SetDetails shows this one below 100
  // percent, OnFillFinish the other from 100 on, so the two don't overlap.
  button("ButtonClaimProgress", "ACCELERATE +50%", UIButtonAngled::Style::Primary,
         UIButtonAngled::VerticalSize::Big, 720, -560, window->buttonClaimProgress,
         window->buttonClaimProgressLabel);
  button("ButtonClaimGift", "OPEN GIFT", UIButtonAngled::Style::Primary,
         UIButtonAngled::VerticalSize::Big, 640, -560, window->buttonClaimGift,
         window->buttonClaimGiftLabel);
  button("ButtonContinue", "NO THANKS", UIButtonAngled::Style::Default,
         UIButtonAngled::VerticalSize::Small, 420, -740, window->buttonContinue,
         window->buttonContinueLabel);

  object->SetActive(true);
  // The buttons take their style's colour once awake.
  for (UIButton* made : {window->buttonClaimProgress.Get(), window->buttonClaimGift.Get(),
                         window->buttonContinue.Get()}) {
    if (made) made->Refresh();
  }
  window->Hide(true);
  return window;
}

// Looks through the direct children of `parent` and returns the first window found, so calling it
// again gives the same window and not a second one.
ScreenGiftProgress* ScreenGiftProgress::Of(engine::Component& parent) {
  engine::Transform* root = parent.GetTransform();
  for (int c = 0; c < root->GetChildCount(); ++c) {
    if (auto* found = root->GetChild(c)->GetGameObject()->GetComponent<ScreenGiftProgress>()) {
      return found;
    }
  }
  return Build(parent);
}

void ScreenGiftProgress::Init() {
  UIWindow::Init();
  if (buttonClaimProgress) {
    buttonClaimProgress->AddListener(this, &ScreenGiftProgress::OnButtonClaimProgress);
  }
  if (buttonClaimGift) buttonClaimGift->AddListener(this, &ScreenGiftProgress::OnButtonClaimGift);
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenGiftProgress::OnButtonContinue);
  // The full height, 560 as built, has to be read before the first fill. Read later, it would be
  // the height of a shrunken cover, and the later fills would scale from that.
  if (giftFill) heightFillMax = giftFill->GetSizeDelta().y;
  // The lid's resting place, which Reset restores and from which StartOpen sends it flying.
  if (giftLid) lidPosition = giftLid->GetAnchoredPosition();
}

void ScreenGiftProgress::Show(bool instant) {
  UIWindow::Show(instant);
  // Just the open button has a fixed caption. The other two depend on the progress, so SetDetails
  // and OnFillFinish write them.
  if (const Localization* table = Localization::instance(); table && buttonClaimGiftLabel) {
    buttonClaimGiftLabel->SetText(table->txtOpenGift);
  }
}

void ScreenGiftProgress::Hide(bool instant) { UIWindow::Hide(instant); }

// Starts a showing from a clean state. With previous 25 and current 50 the cover waits FILL_DELAY
// at 25 percent, then moves to 50 within FILL_DURATION. With both equal it is drawn once and no
// tween is made, so OnFillFinish isn't called.
void ScreenGiftProgress::SetDetails(int current, int previous, int rewardPercent,
                                    bool showButtons) {
  // Whatever is left of the last showing is stopped first; a late callback could otherwise bring
  // up a button or move the cover in the new one.
  tweenShowContinue.Kill();
  tweenFill.Kill();
  StopIdle();
  Reset();
  progressPercentCurr = current;
  progressPercentPrev = previous;
  progressPercentReward = rewardPercent;
  for (UIButton* b : {buttonClaimGift.Get(), buttonClaimProgress.Get(), buttonContinue.Get()}) {
    if (b) b->Hide(true);
  }
  if (giftFillPercentLabel) giftFillPercentLabel->GetGameObject()->SetActive(false);
  // The gift was full before this showing, so there is nothing to animate: the cover goes to zero
  // height and the gift is offered at once.
  if (previous >= 100) {
    UpdateProgressPercent(100);
    OnFillFinish();
    return;
  }
  if (giftFillPercentLabel) giftFillPercentLabel->GetGameObject()->SetActive(true);
  UpdateProgressPercent(static_cast<float>(previous));
  if (previous < current) {
    // The callbacks reach the window through a Ref and test it, so a tween that finds no window
    // does nothing.
    const engine::Ref<ScreenGiftProgress> self = this;
    tweenFill = Value(static_cast<float>(previous), static_cast<float>(current), FILL_DURATION,
                      [self](float v) {
                        if (ScreenGiftProgress* w = self.Get()) w->UpdateProgressPercent(v);
                      })
                    .SetDelay(FILL_DELAY)
                    .OnComplete([self] {
                      if (ScreenGiftProgress* w = self.Get()) w->OnFillFinish();
                    });
  }
  // Below 100 percent the player may speed up or decline, without waiting for the fill to end.
  // From 100 on, the buttons are left to OnFillFinish.
  if (current < 100 && showButtons) {
    if (buttonClaimProgress) buttonClaimProgress->Show(true);
    const Localization* table = Localization::instance();
    if (buttonClaimProgressLabel) {
      // A rewardPercent of 50 gives "ACCELERATE +50%" when there is no localization table.
      buttonClaimProgressLabel->SetText(
          (table ? table->txtAccelerate : std::string(TXT_ACCELERATE)) + " +" +
          std::to_string(rewardPercent) + "%");
    }
    if (buttonContinueLabel) {
      buttonContinueLabel->SetText(table ? table->txtNoThanks : std::string(TXT_NO_THANKS));
    }
    ShowContinueLater();
  }
}

// Brings up the decline button after a delay. The call is kept in tweenShowContinue so that
// SetDetails and StartOpen can cancel it before it fires.
void ScreenGiftProgress::ShowContinueLater() {
  const engine::Ref<ScreenGiftProgress> self = this;
  tweenShowContinue = engine::Tweens::DelayedCall(
      GameConfig::NOTHANKSDELAY,
      [self] {
        if (ScreenGiftProgress* w = self.Get(); w && w->buttonContinue) {
          w->buttonContinue->Show(true);
        }
      },
      true);
}

// Replaces all three callbacks together. An empty one is allowed: the button handlers test before
// calling, so that press does nothing.
void ScreenGiftProgress::SetActions(std::function<void()> onClaimProgress,
                                    std::function<void()> onClaimGift,
                                    std::function<void()> onContinue) {
  OnClaimProgress = std::move(onClaimProgress);
  OnClaimGift = std::move(onClaimGift);
  OnContinue = std::move(onContinue);
}

void ScreenGiftProgress::OnButtonClaimProgress() {
  if (OnClaimProgress) OnClaimProgress();
}
void ScreenGiftProgress::OnButtonClaimGift() {
  if (OnClaimGift) OnClaimGift();
}
void ScreenGiftProgress::OnButtonContinue() {
  if (OnContinue) OnContinue();
}

// Coins and ball are alternatives in the same place, so each setter switches the other picture
// off. The reward around them stays hidden until StartOpen shows it.
void ScreenGiftProgress::SetRewardCoins(int amount) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), true);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), false);
  if (rewardCoinsLabel) rewardCoinsLabel->SetText(std::to_string(amount));
}

void ScreenGiftProgress::SetRewardSphere(std::shared_ptr<engine::Sprite> picture) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), false);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), true);
  if (rewardSphereImage) rewardSphereImage->SetSprite(std::move(picture));
}

// Draws one moment of the fill. With a full height of 560, a value of 25 leaves a cover 420 high,
// and 100 leaves none.
void ScreenGiftProgress::UpdateProgressPercent(float value) {
  shownPercent = value;
  if (giftFill) {
    const engine::Vector2 size = giftFill->GetSizeDelta();
    giftFill->SetSizeDelta({size.x, (1 - value / 100) * heightFillMax});
  }
  if (giftFillPercentLabel) {
    // Rounded before the cast, which alone would cut 24.9 down to 24.
    giftFillPercentLabel->SetText(
        std::to_string(static_cast<int>(engine::Mathf::RoundToEven(value))) + "%");
  }
}

void ScreenGiftProgress::OnFillFinish() {
  // A fill that stops short of 100 ends here and leaves the buttons as SetDetails set them.
  if (progressPercentCurr < 100) return;
  if (giftFillPercentLabel) giftFillPercentLabel->GetGameObject()->SetActive(false);
  if (buttonClaimGift) buttonClaimGift->Show(true);
  // Hidden first, so the button comes back after the delay with its new caption, which now warns
  // that declining loses the gift.
  if (buttonContinue) buttonContinue->Hide(true);
  if (buttonContinueLabel) {
    const Localization* table = Localization::instance();
    buttonContinueLabel->SetText(table ? table->txtLoseGift : std::string(TXT_LOSE_GIFT));
  }
  ShowContinueLater();
  StartIdle();
}

// One loop lasts 1.2 s: a rest of 0.3 s, six swings of 0.1 s with the lid growing and shrinking
// over the same 0.6 s, and a closing rest of 0.3 s.
void ScreenGiftProgress::StartIdle() {
  StopIdle();
  engine::RectTransform* lid = giftLid.Get();
  tweenIdle = engine::Tweens::CreateSequence();
  // Seven angles make six swings; step 2 goes from -8 to 6, starting at 0.5 s. The first and last
  // are both 0, so the loop repeats without a jump.
  const float angles[] = {0, 8, -8, 6, -6, 4, 0};
  for (int step = 0; step < 6; ++step) {
    const float from = angles[step];
    const float to = angles[step + 1];
    tweenIdle.Insert(0.3f + 0.1f * static_cast<float>(step),
                     Value(from, to, 0.1f, [lid](float v) {
                       SetAngle(lid, v);
                     }).SetEase(engine::EaseType::InOutSine));
  }
  tweenIdle.Insert(0.3f,
                   Value(1, 1.1f, 0.3f, [lid](float v) { CodeBuiltLayout::SetScale(lid, v); }));
  tweenIdle.Insert(0.6f,
                   Value(1.1f, 1, 0.3f, [lid](float v) { CodeBuiltLayout::SetScale(lid, v); }));
  tweenIdle.AppendInterval(0.3f);
  tweenIdle.SetLoops(-1);
}

// Killing the sequence leaves the lid in mid-swing, so its angle and scale are put back by hand.
void ScreenGiftProgress::StopIdle() {
  tweenIdle.Kill();
  SetAngle(giftLid.Get(), 0);
  CodeBuiltLayout::SetScale(giftLid.Get(), 1);
}

// Undoes what StartOpen does to the parts: the prize is hidden at its centre, and the lid is back
// on the box, upright and switched on.
void ScreenGiftProgress::Reset() {
  // The timeline has to stop first, or its next step would overwrite the values set below.
  StopOpen();
  if (reward) {
    reward->SetAnchoredPosition({0, 0});
    CodeBuiltLayout::SetScale(reward.Get(), 1);
    CodeBuiltLayout::SetActive(reward.Get(), false);
  }
  if (giftLid) {
    CodeBuiltLayout::SetActive(giftLid.Get(), true);
    giftLid->SetAnchoredPosition(lidPosition);
    SetAngle(giftLid.Get(), 0);
  }
  // StartOpen fades the gift to 0, so without this the next gift would be invisible.
  SetGiftAlpha(1);
}

void ScreenGiftProgress::SetGiftAlpha(float value) {
  giftAlpha = value;
  for (engine::RectTransform* part : {giftBox.Get(), giftLid.Get(), giftFill.Get()}) {
    if (!part) continue;
    for (engine::Image* image : part->GetGameObject()->GetComponentsInChildren<engine::Image>()) {
      engine::Color color = image->GetColor();
      // The cover is translucent even at full strength, so its own alpha is scaled: a value of 0.5
      // gives 0.5 for the box and 0.4 for the cover.
      color.a = value * (part == giftFill.Get() ? COVER_COLOR.a : 1);
      image->SetColor(color);
    }
  }
}

void ScreenGiftProgress::SetRewardBehind() {
  if (reward) reward->GetTransform()->SetAsFirstSibling();
}

void ScreenGiftProgress::SetRewardInFront() {
  if (reward) reward->GetTransform()->SetAsLastSibling();
}

// Plays the opening once. The gift shakes until 0.8 s, then the lid flies off. The prize grows
// from 1.1 s to 1.7 s, rising to y 200 by 1.4 s and then sinking back to the centre, while the
// gift fades between 1.3 s and 1.6 s.
void ScreenGiftProgress::StartOpen() {
  // The pending decline button is cancelled as well as hidden; otherwise it would appear during
  // the opening.
  tweenShowContinue.Kill();
  StopIdle();
  StopOpen();
  for (UIButton* b : {buttonClaimGift.Get(), buttonClaimProgress.Get(), buttonContinue.Get()}) {
    if (b) b->Hide(true);
  }
  // An earlier opening leaves the prize in front, and Reset doesn't change the order, so it is put
  // behind the box here.
  SetRewardBehind();
  engine::RectTransform* prize = reward.Get();
  engine::RectTransform* lid = giftLid.Get();
  const engine::Ref<ScreenGiftProgress> self = this;
  tweenOpen = engine::Tweens::CreateSequence();
  tweenOpen.InsertCallback(0, [prize] {
    if (!prize) return;
    prize->SetAnchoredPosition({0, -12});
    CodeBuiltLayout::SetScale(prize, 0.5f);
    CodeBuiltLayout::SetActive(prize, true);
    UIPublicEvents::FireUIGiftOpenSpecial();
  });
  // The prize is a child of giftParent too, so it shakes along with the box that covers it.
  if (giftParent) {
    tweenOpen.Insert(0, engine::Tweens::ShakePosition(giftParent->GetTransform(), 0.8f, 6, 10, 10,
                                                      false, false));
  }
  tweenOpen.Insert(0.8f,
                   MoveTo(lid, lidPosition, {0, 1000}, 0.8f).SetEase(engine::EaseType::OutQuad));
  tweenOpen.Insert(0.8f, Value(0, 150, 0.25f, [lid](float v) {
                           SetAngle(lid, v);
                         }).SetEase(engine::EaseType::InSine));
  tweenOpen.Insert(1.1f, Value(0.5f, 1.5f, 0.6f, [prize](float v) {
                           CodeBuiltLayout::SetScale(prize, v);
                         }).SetEase(engine::EaseType::InQuad));
  tweenOpen.Insert(1.1f, MoveTo(prize, {0, -12}, {0, 200}, 0.3f).SetEase(engine::EaseType::InQuad));
  // The prize changes layer while it is rising, at the moment the gift starts to fade, so it seems
  // to come out of the box.
  tweenOpen.InsertCallback(1.3f, [self] {
    if (ScreenGiftProgress* w = self.Get()) w->SetRewardInFront();
  });
  tweenOpen.Insert(1.3f, Value(1, 0, 0.3f, [self](float v) {
                     if (ScreenGiftProgress* w = self.Get()) w->SetGiftAlpha(v);
                   }));
  tweenOpen.Insert(1.4f, MoveTo(prize, {0, 200}, {0, 0}, 0.3f).SetEase(engine::EaseType::OutQuad));
  // By now the lid's flight and the fade have both ended, so switching it off can't be seen. Reset
  // switches it on again.
  tweenOpen.InsertCallback(1.6f, [lid] { CodeBuiltLayout::SetActive(lid, false); });
}

// Leaves the parts wherever the timeline had brought them; Reset is what puts them back.
void ScreenGiftProgress::StopOpen() { tweenOpen.Kill(); }

}  // namespace game
