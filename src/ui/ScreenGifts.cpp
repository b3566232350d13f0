/*
 * Builds and runs a board of nine chests that are opened with keys. A press travels from
 * Gift::OnButton through the chest's `action` to OnButtonGift and on to the callback from
 * SetActions; nothing opens until one of the OpenGift methods is called in answer. Each chest then
 * plays its own opening, while SetKeys lights the keys and locks or unlocks the chests. Between
 * presses, Update sends an idle wave over the chests that can still be opened. Init has to run
 * first, since it fills the `gifts` list that the other methods look chests up in.
 */
#include "src/ui/ScreenGifts.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteAtlas.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"
#include "src/foundation/UIPublicEvents.h"
#include "src/ui/CodeBuiltLayout.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/UIButtonAngled.h"
#include "src/ui/UIStyle.h"

namespace game {
namespace {

constexpr engine::Vector2 PRIZE_START{0, -12};
constexpr engine::Vector2 PRIZE_TOP{0, 70};
constexpr float PRIZE_START_SCALE = 0.5f;
constexpr float PRIZE_END_SCALE = 1.5f;
// Both the length of the shake and the moment the chest turns to its opened picture, so the two
// stay in step.
constexpr float SPECIAL_SHAKE = 0.8f;
constexpr float IDLE_POP_SCALE = 1.4f;
// The closed and the opened chest use the same sprite, so these two hues are what tells them
// apart.
constexpr engine::Color CLOSED_COLOR{0.78f, 0.46f, 0.2f, 1};
constexpr engine::Color OPENED_COLOR{1, 0.82f, 0.36f, 1};
// LitKeys recognises a lit key by comparing with this exact colour, so a key tinted in any other
// way isn't counted.
constexpr engine::Color KEY_LIT{1, 0.84f, 0.2f, 1};
constexpr engine::Color KEY_SPENT{0.25f, 0.26f, 0.32f, 1};
constexpr engine::Color BACKDROP{0.07f, 0.1f, 0.2f, 0.92f};
constexpr float CHEST_SIZE = 250;
constexpr float CHEST_SPACING = 300;

// The chests' pictures keep their shape in any box.
engine::Image* Picture(engine::Component& parent, const std::string& name, std::string_view sprite,
                       engine::Vector2 size, const engine::Color& color,
                       engine::Vector2 position = {0, 0}) {
  engine::Image* image = CodeBuiltLayout::Picture(parent, name, sprite, size, color, position);
  image->SetPreserveAspect(true);
  return image;
}

// Reads x alone, as the scales here are set uniformly. A missing rect counts as scale 1.
float ScaleOf(engine::RectTransform* rect) {
  return rect ? rect->GetTransform()->GetLocalScale().x : 1;
}

// The start comes from the getter and not from the caller, so a scale the tween should begin at
// has to be set beforehand, as the Open methods do with PRIZE_START_SCALE.
engine::Tween ScaleTo(engine::RectTransform* rect, float to, float duration) {
  return engine::Tweens::To([rect] { return ScaleOf(rect); },
                            [rect](float v) { CodeBuiltLayout::SetScale(rect, v); }, to, duration);
}

// This also starts from the rect's own position. That lets AppendRise chain two moves without
// telling the second where the first one ended.
engine::Tween MoveTo(engine::RectTransform* rect, engine::Vector2 to, float duration) {
  return engine::Tweens::To(
      [rect] { return rect ? rect->GetAnchoredPosition() : engine::Vector2{}; },
      [rect](engine::Vector2 v) {
        if (rect) rect->SetAnchoredPosition(v);
      },
      to, duration);
}

// The atlas pictures are white: their hue is the tint, darkened as a whole, alpha kept.
void Tint(engine::Image* image, const engine::Color& hue, float brightness) {
  if (!image) return;
  // Alpha is carried over because SetGiftAlpha controls it separately: tinting a half-faded chest
  // leaves it half faded.
  const float alpha = image->GetColor().a;
  image->SetColor({hue.r * brightness, hue.g * brightness, hue.b * brightness, alpha});
}

}  // namespace

// ---- Gift

void Gift::Init() {
  UIButton::Init();
  AddListener(this, &Gift::OnButton);
  // The pictures are looked up once here; tinting and fading skip a picture that wasn't found.
  if (chestClosed) chestClosedImage = chestClosed->GetGameObject()->GetComponent<engine::Image>();
  if (chestOpened) chestOpenedImage = chestOpened->GetGameObject()->GetComponent<engine::Image>();
}

// A chest switched off in mid-animation drops its tweens and returns to normal size, so it isn't
// stuck enlarged when it comes back.
void Gift::OnDisable() {
  UIButton::OnDisable();
  tweenOpen.Kill();
  StopIdle();
}

void Gift::OnPointerDown(engine::PointerEventData& eventData) {
  UIButton::OnPointerDown(eventData);
  // Reported before the check below, so the window hears of a press on an opened or locked chest
  // too and stops its idle wave.
  if (onPointerDown) onPointerDown(index);
  if (!isOpened && !isLocked) CodeBuiltLayout::SetScale(gift.Get(), PRESSED_SCALE);
}

void Gift::OnPointerUp(engine::PointerEventData& eventData) {
  UIButton::OnPointerUp(eventData);
  if (onPointerUp) onPointerUp(index);
  // Size is restored without a check, because the chest may have been opened or locked between
  // press and release.
  CodeBuiltLayout::SetScale(gift.Get(), 1);
}

void Gift::OnButton() {
  if (action) action(index);
}

// Makes the chest closed, unlocked and opaque again. The prize's scale is left alone, as both Open
// methods set it before showing the prize.
void Gift::Reset() {
  StopTweenOpen();
  StopIdle();
  isOpened = false;
  if (reward) {
    reward->SetAnchoredPosition({0, 0});
    CodeBuiltLayout::SetActive(reward.Get(), false);
  }
  CodeBuiltLayout::SetActive(chestClosed.Get(), true);
  CodeBuiltLayout::SetActive(chestOpened.Get(), false);
  CodeBuiltLayout::SetScale(gift.Get(), 1);
  // Has to follow the clearing of isOpened, since it ends in UpdateInteractable, which reads that
  // flag.
  SetLocked(false);
  // SetLocked keeps the current alpha, so a chest that faded out when it was opened needs this to
  // be seen again.
  SetGiftAlpha(1);
}

// A locked chest is shown by a darker tint and takes no presses; the lock picture is off in both
// states.
void Gift::SetLocked(bool state) {
  isLocked = state;
  if (imageLock) imageLock->GetGameObject()->SetActive(false);
  const float brightness = state ? LOCKED_TINT : 1;
  // Tinted from the stored hue and not from the current colour, so locking twice doesn't darken
  // the chest twice.
  Tint(chestClosedImage.Get(), closedHue, brightness);
  Tint(chestOpenedImage.Get(), openedHue, brightness);
  UpdateInteractable();
}

void Gift::UpdateInteractable() { SetInteractable(!isOpened && !isLocked); }

// Both pictures get the value, though one of them is hidden, so the alpha is right whichever is
// shown next.
void Gift::SetGiftAlpha(float value) {
  for (engine::Image* image : {chestClosedImage.Get(), chestOpenedImage.Get()}) {
    if (!image) continue;
    engine::Color color = image->GetColor();
    color.a = value;
    image->SetColor(color);
  }
}

// Coins and ball share one place, so showing one hides the other. The colour lets the caller mark
// a special prize.
void Gift::SetRewardCoins(int amount, const engine::Color& color) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), true);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), false);
  if (rewardCoinsLabel) {
    rewardCoinsLabel->SetText(std::to_string(amount));
    rewardCoinsLabel->SetColor(color);
  }
}

void Gift::SetRewardSphere(std::shared_ptr<engine::Sprite> picture) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), false);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), true);
  if (rewardSphereImage) rewardSphereImage->SetSprite(std::move(picture));
}

// Taking the chest's own index pushes the chest one place later. As built, the chest is child 0
// and the reward child 1; afterwards the reward is 0 and the chest 1, drawn over it.
void Gift::PlaceRewardBehind() {
  if (reward && gift)
    reward->GetTransform()->SetSiblingIndex(gift->GetTransform()->GetSiblingIndex());
}

void Gift::PlaceRewardInFront() {
  if (reward) reward->GetTransform()->SetAsLastSibling();
}

void Gift::ShowOpenPicture() {
  CodeBuiltLayout::SetActive(chestClosed.Get(), false);
  CodeBuiltLayout::SetActive(chestOpened.Get(), true);
}

// The part both openings share, with its times counted from `at`. The prize grows for 0.6 s and
// rises to PRIZE_TOP in the first 0.3 s; in the second 0.3 s it settles at the centre while the
// chest fades. Started at 0.2 it ends at 0.8 s, started at 1.1 it ends at 1.7 s.
void Gift::AppendRise(engine::Sequence& sequence, float at) {
  engine::RectTransform* prize = reward.Get();
  sequence.Insert(at, ScaleTo(prize, PRIZE_END_SCALE, 0.6f).SetEase(engine::EaseType::InQuad));
  sequence.Insert(at, MoveTo(prize, PRIZE_TOP, 0.3f).SetEase(engine::EaseType::InQuad));
  const engine::Ref<Gift> self = this;
  // Halfway through the rise the prize moves from behind the chest to the front, so it seems to
  // come out of it.
  sequence.InsertCallback(at + 0.15f, [self] {
    if (Gift* chest = self.Get()) chest->PlaceRewardInFront();
  });
  // The getter is a constant because the chest's alpha isn't stored as a number; From(1.0f) makes
  // the fade run from 1 to 0 every time.
  sequence.Insert(at + 0.3f, engine::Tweens::To([] { return 1.0f; },
                                                [self](float v) {
                                                  if (Gift* chest = self.Get())
                                                    chest->SetGiftAlpha(v);
                                                },
                                                0.0f, 0.3f)
                                 .From(1.0f));
  sequence.Insert(at + 0.3f, MoveTo(prize, {0, 0}, 0.3f).SetEase(engine::EaseType::OutQuad));
}

// The quick opening: the picture changes at once and the prize starts to rise after 0.2 s.
void Gift::OpenNormal() {
  StopTweenOpen();
  StopIdle();
  // The flag is set before the animation starts, so the chest refuses a second press and drops out
  // of the idle wave right away.
  isOpened = true;
  UpdateInteractable();
  if (reward) {
    PlaceRewardBehind();
    // Position and scale are set before the timeline is made, since its tweens take their start
    // from the prize itself.
    reward->SetAnchoredPosition(PRIZE_START);
    CodeBuiltLayout::SetScale(reward.Get(), PRIZE_START_SCALE);
    CodeBuiltLayout::SetActive(reward.Get(), true);
  }
  UIPublicEvents::FireUIGiftOpenNormal();
  ShowOpenPicture();
  tweenOpen = engine::Tweens::CreateSequence();
  AppendRise(tweenOpen, 0.2f);
}

// The slow opening: the chest shakes while still closed, opens at 0.8 s, and the prize starts to
// rise at 1.1 s.
void Gift::OpenSpecial() {
  StopTweenOpen();
  StopIdle();
  isOpened = true;
  UpdateInteractable();
  if (reward) {
    PlaceRewardBehind();
    reward->SetAnchoredPosition(PRIZE_START);
    CodeBuiltLayout::SetScale(reward.Get(), PRIZE_START_SCALE);
    CodeBuiltLayout::SetActive(reward.Get(), true);
  }
  UIPublicEvents::FireUIGiftOpenSpecial();
  tweenOpen = engine::Tweens::CreateSequence();
  // Just the chest part is shaken. The prize is its sibling and stays still behind it.
  if (gift) {
    tweenOpen.Insert(0, engine::Tweens::ShakePosition(gift->GetTransform(), SPECIAL_SHAKE, 6, 10,
                                                      10, false, false));
  }
  const engine::Ref<Gift> self = this;
  tweenOpen.InsertCallback(SPECIAL_SHAKE, [self] {
    if (Gift* chest = self.Get()) chest->ShowOpenPicture();
  });
  AppendRise(tweenOpen, 1.1f);
}

// Plays a single pop, 0.1 s up to 1.4 and 0.3 s back to 1. It doesn't loop; the repetition comes
// from ScreenGifts::Update, which calls it for one chest after another.
void Gift::StartIdle() {
  tweenIdle.Kill();
  // Starting again from 1 keeps a pop that was cut short from carrying its size over into the new
  // one.
  CodeBuiltLayout::SetScale(gift.Get(), 1);
  tweenIdle = engine::Tweens::CreateSequence();
  tweenIdle.Append(ScaleTo(gift.Get(), IDLE_POP_SCALE, 0.1f).SetEase(engine::EaseType::InQuad));
  tweenIdle.Append(ScaleTo(gift.Get(), 1, 0.3f).SetEase(engine::EaseType::OutQuad));
}

void Gift::StopIdle() {
  tweenIdle.Kill();
  CodeBuiltLayout::SetScale(gift.Get(), 1);
}

void Gift::StopTweenOpen() { tweenOpen.Kill(); }

// ---- ScreenGifts

ScreenGifts* ScreenGifts::Build(engine::Component& parent) {
  engine::RectTransform* root = CodeBuiltLayout::Part(parent, "ScreenGifts", {0, 0});
  root->SetAnchorMin({0, 0});
  root->SetAnchorMax({1, 1});
  engine::GameObject* object = root->GetGameObject();
  // The fields are in place before the window and its chests wake.
  object->SetActive(false);
  auto* backdrop = object->AddComponent<engine::Image>();
  backdrop->SetColor(BACKDROP);
  auto* window = object->AddComponent<ScreenGifts>();
  window->registeredWindow = true;

  window->title = CodeBuiltLayout::Text(*root, "Title", std::string(TXT_BEST_PRIZE),
                                        UIStyle::TITLE_SIZE, {900, 90}, {0, 760});
  engine::RectTransform* best = CodeBuiltLayout::Part(*root, "BestReward", {600, 160}, {0, 620});
  window->rewardCoins = CodeBuiltLayout::Part(*best, "RewardCoins", {600, 140});
  Picture(*window->rewardCoins, "Coin", "coin", {110, 110}, KEY_LIT, {-130, 0});
  window->rewardCoinsLabel = CodeBuiltLayout::Text(*window->rewardCoins, "Amount", "0",
                                                   UIStyle::TITLE_SIZE, {300, 110}, {60, 0});
  window->rewardSphere = CodeBuiltLayout::Part(*best, "RewardSphere", {160, 160});
  window->rewardSphereImage =
      Picture(*window->rewardSphere, "Ball", "ball", {150, 150}, engine::Color(1, 1, 1, 1));

  window->description = CodeBuiltLayout::Text(*root, "Description", window->labelHaveKeys,
                                              UIStyle::BODY_SIZE, {900, 70}, {0, 470});
  window->keysRow = CodeBuiltLayout::Part(*root, "Keys", {420, 110}, {0, 370});
  for (int k = 0; k < KEYS; ++k) {
    // The keys are centred on the middle one: k of 0, 1 and 2 gives x of -130, 0 and 130.
    window->keysDisplay.push_back(Picture(*window->keysRow, "Key" + std::to_string(k), "key",
                                          {100, 100}, KEY_LIT, {(k - 1) * 130.0f, 0}));
  }

  window->containerGifts = CodeBuiltLayout::Part(*root, "Gifts", {900, 900}, {0, -60});
  for (int i = 0; i < 9; ++i) {
    // Fills the board row by row from the top left. Chest 0 lands at (-300, 300), chest 5 at (300,
    // 0) and chest 8 at (300, -300); i / 3 is whole-number division and gives the row.
    const engine::Vector2 at{(i % 3 - 1) * CHEST_SPACING, (1 - i / 3) * CHEST_SPACING};
    engine::RectTransform* rect = CodeBuiltLayout::Part(
        *window->containerGifts, "Gift" + std::to_string(i), {CHEST_SIZE, CHEST_SIZE}, at);
    engine::GameObject* chestObject = rect->GetGameObject();
    auto* hit = chestObject->AddComponent<engine::Image>();
    // Invisible, but it gives the button a target over the whole square. It sits on the chest's
    // root, so it keeps its size while the picture inside is scaled.
    hit->SetColor(engine::Color(1, 1, 1, 0));
    chestObject->AddComponent<engine::Button>()->targetGraphic = hit;
    auto* chest = chestObject->AddComponent<Gift>();
    // The pictures get a part of their own, so pressing, popping and shaking leave the root and
    // the prize untouched.
    chest->gift = CodeBuiltLayout::Part(*rect, "Chest", {CHEST_SIZE, CHEST_SIZE});
    chest->closedHue = CLOSED_COLOR;
    chest->openedHue = OPENED_COLOR;
    chest->chestClosed =
        Picture(*chest->gift, "Closed", "chest", {CHEST_SIZE, CHEST_SIZE}, CLOSED_COLOR)
            ->GetRectTransform();
    chest->chestOpened =
        Picture(*chest->gift, "Opened", "chest", {CHEST_SIZE, CHEST_SIZE}, OPENED_COLOR)
            ->GetRectTransform();
    chest->reward = CodeBuiltLayout::Part(*rect, "Reward", {200, 120});
    chest->rewardCoins = CodeBuiltLayout::Part(*chest->reward, "Coins", {200, 120});
    Picture(*chest->rewardCoins, "Coin", "coin", {70, 70}, KEY_LIT, {0, 30});
    chest->rewardCoinsLabel = CodeBuiltLayout::Text(*chest->rewardCoins, "Amount", "0",
                                                    UIStyle::BODY_SIZE, {200, 60}, {0, -30});
    chest->rewardSphere = CodeBuiltLayout::Part(*chest->reward, "Sphere", {110, 110});
    chest->rewardSphereImage =
        Picture(*chest->rewardSphere, "Ball", "ball", {110, 110}, engine::Color(1, 1, 1, 1));
    chest->imageLock = Picture(*rect, "Lock", "lock", {80, 80}, engine::Color(1, 1, 1, 1));
    // A new chest starts as Reset would leave it: closed, with its prize, opened picture and lock
    // switched off.
    chest->imageLock->GetGameObject()->SetActive(false);
    chest->reward->GetGameObject()->SetActive(false);
    chest->chestOpened->GetGameObject()->SetActive(false);
  }

  UIButtonAngled* refill =
      UIStyle::AngledButton(*root, "ButtonReward", "GET KEYS X3", UIButtonAngled::Style::Primary,
                            UIButtonAngled::VerticalSize::Big, 640);
  refill->rectTransform()->SetAnchoredPosition({0, -640});
  // Kept in the fields while the window is still inactive, because Init attaches the listeners
  // through them.
  window->buttonReward = refill;
  window->buttonRewardLabel = refill->GetGameObject()->GetComponentInChildren<engine::Label>(true);
  window->refillOffer = CodeBuiltLayout::Part(*root, "RefillOffer", {160, 120}, {400, -560});
  window->refillOfferSphere =
      Picture(*window->refillOffer, "Heart", "heart", {90, 90}, UIStyle::WARNING, {-30, 0});
  window->refillOfferLabel = CodeBuiltLayout::Text(*window->refillOffer, "Lives", "+0",
                                                   UIStyle::BODY_SIZE, {120, 60}, {50, 0});
  UIButtonAngled* decline =
      UIStyle::AngledButton(*root, "ButtonContinue", "NO THANKS", UIButtonAngled::Style::Default,
                            UIButtonAngled::VerticalSize::Small, 420);
  decline->rectTransform()->SetAnchoredPosition({0, -800});
  window->buttonContinue = decline;
  window->buttonContinueLabel =
      decline->GetGameObject()->GetComponentInChildren<engine::Label>(true);

  object->SetActive(true);
  // The buttons take their style's colour once awake.
  refill->Refresh();
  decline->Refresh();
  // Hidden without animation, so the new window isn't seen until it is shown on purpose.
  window->Hide(true);
  return window;
}

// Searches the direct children of `parent` before building, so repeated calls share one window.
ScreenGifts* ScreenGifts::Of(engine::Component& parent) {
  engine::Transform* root = parent.GetTransform();
  for (int c = 0; c < root->GetChildCount(); ++c) {
    if (auto* found = root->GetChild(c)->GetGameObject()->GetComponent<ScreenGifts>()) return found;
  }
  return Build(parent);
}

void ScreenGifts::Init() {
  if (buttonReward) buttonReward->AddListener(this, &ScreenGifts::OnButtonReward);
  if (buttonContinue) buttonContinue->AddListener(this, &ScreenGifts::OnButtonContinue);
  // Emptied first, so running Init again doesn't list the chests twice.
  gifts.clear();
  if (containerGifts) {
    const engine::Ref<ScreenGifts> self = this;
    engine::Transform* parent = containerGifts->GetTransform();
    for (int c = 0; c < parent->GetChildCount(); ++c) {
      engine::Transform* child = parent->GetChild(c);
      Gift* chest = child->GetGameObject()->GetComponent<Gift>();
      if (!chest) continue;
      // The index counts children, while GiftAt counts entries in `gifts`. The two agree because
      // Build puts nothing but chests into this container; another kind of child in front of a
      // chest would shift them apart.
      chest->index = c;
      // The chest's callbacks hold the window through a Ref and test it, so a press that finds no
      // window does nothing.
      chest->action = [self](int i) {
        if (ScreenGifts* window = self.Get()) window->OnButtonGift(i);
      };
      chest->onPointerDown = [self](int i) {
        if (ScreenGifts* window = self.Get()) window->OnPointerDownGift(i);
      };
      chest->onPointerUp = [self](int i) {
        if (ScreenGifts* window = self.Get()) window->OnPointerUpGift(i);
      };
      gifts.push_back(chest);
    }
  }
  UIWindow::Init();
}

void ScreenGifts::Update() {
  // Tilts the refill offer along with the moving button: -148 degrees at y 0 and -158 when y
  // equals moveOffset. The test for a zero offset guards the division.
  if (buttonReward && buttonReward->isVisible && refillOffer &&
      refillOffer->GetGameObject()->IsActiveInHierarchy() && buttonReward->moveTarget &&
      buttonReward->moveOffset != 0) {
    const float y = buttonReward->moveTarget->GetAnchoredPosition().y;
    refillOffer->GetTransform()->SetLocalEulerAngles(
        {0, 0, -148 - 10 * y / buttonReward->moveOffset});
  }
  // The idle wave: one chest pops per IDLE_STEP, in index order. With chests 0 and 4 left to open,
  // 0 pops, then 4, then the search finds none and the wave starts over.
  if (!isIdle) return;
  const float now = engine::Time::GameTime();
  if (now <= lastIdleShowTime + IDLE_STEP) return;
  for (const engine::Ref<Gift>& held : gifts) {
    Gift* chest = held.Get();
    // Opened and locked chests are passed over, and the index test picks the next chest after the
    // one that popped last.
    if (chest && !chest->isOpened && !chest->isLocked && chest->index > lastIdleShowIndex) {
      chest->StartIdle();
      lastIdleShowIndex = chest->index;
      lastIdleShowTime = now;
      return;
    }
  }
  lastIdleShowIndex = -1;
  // The stamp lies in the future, so the next pop comes after the pause plus one step. If no chest
  // can pop, this reset simply repeats.
  lastIdleShowTime = now + IDLE_WAVE_PAUSE;
}

void ScreenGifts::SetActions(std::function<void()> onReward, std::function<void()> onContinue,
                             std::function<void(int)> onGift) {
  OnReward = std::move(onReward);
  OnContinue = std::move(onContinue);
  OnGift = std::move(onGift);
}

void ScreenGifts::SetBestRewardCollected(bool state) {
  if (!title) return;
  const Localization* table = Localization::instance();
  if (state) {
    // The exclamation mark is added to the table's word alone; the built-in text is used as it
    // stands.
    title->SetText(table ? table->txtCollected + "!" : std::string(TXT_COLLECTED));
  } else {
    title->SetText(table ? table->txtBestPrize : std::string(TXT_BEST_PRIZE));
  }
}

void ScreenGifts::SetBestRewardCoins(int amount) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), true);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), false);
  if (rewardCoinsLabel) rewardCoinsLabel->SetText(std::to_string(amount));
}

void ScreenGifts::SetBestRewardSphere(VantuSphereModels sphereModel) {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), false);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), true);
  if (rewardSphereImage) rewardSphereImage->SetSprite(SphereSprites::GetSprite(sphereModel));
}

// Turns off both kinds of prize, so it doesn't matter which one was set last.
void ScreenGifts::HideBestReward() {
  CodeBuiltLayout::SetActive(rewardCoins.Get(), false);
  CodeBuiltLayout::SetActive(rewardSphere.Get(), false);
}

void ScreenGifts::ResetGifts() {
  // Stopped before the chests are reset, and not started again here: SetKeys does that when there
  // are keys to use.
  StopIdleAnimation();
  for (const engine::Ref<Gift>& chest : gifts) {
    if (chest) chest->Reset();
  }
}

void ScreenGifts::ShowKeys(bool state) { CodeBuiltLayout::SetActive(keysRow.Get(), state); }

void ScreenGifts::ShowButtons(bool state) {
  if (const Localization* table = Localization::instance()) {
    if (buttonRewardLabel) buttonRewardLabel->SetText(table->txtGetKeysX3);
    if (buttonContinueLabel) buttonContinueLabel->SetText(table->txtNoThanks);
  }
  if (buttonReward) buttonReward->Show(state, true);
  // The decline button is hidden in both cases. When `state` is true it comes back after the delay
  // below.
  if (buttonContinue) buttonContinue->Show(false, true);
  // Without this, a call still waiting from an earlier ShowButtons(true) would bring the decline
  // button back after ShowButtons(false).
  tweenShowContinue.Kill();
  if (state) {
    const engine::Ref<ScreenGifts> self = this;
    tweenShowContinue = engine::Tweens::DelayedCall(
        GameConfig::NOTHANKSDELAY,
        [self] {
          if (ScreenGifts* window = self.Get()) window->ShowButtonContinue();
        },
        true);
  }
}

// Brings the whole board in line with a number of keys: with 2, the first two keys are lit, the
// rest are greyed and the unopened chests can be pressed.
void ScreenGifts::SetKeys(int keysCount) {
  if (const Localization* table = Localization::instance()) {
    // Both texts are refreshed from the table first, because the description below is set from one
    // of them.
    labelHaveKeys = table->txtChooseAChest;
    labelNoKeys = table->txt0KeysLeft;
  }
  for (int k = 0; k < static_cast<int>(keysDisplay.size()); ++k) {
    if (keysDisplay[static_cast<size_t>(k)]) {
      keysDisplay[static_cast<size_t>(k)]->SetColor(k < keysCount ? KEY_LIT : KEY_SPENT);
    }
  }
  for (const engine::Ref<Gift>& chest : gifts) {
    // Run for each new count, so chests locked at zero keys are unlocked once keys are added. An
    // opened chest isn't locked, which spares it the dark tint.
    if (chest) chest->SetLocked(keysCount == 0 && !chest->isOpened);
  }
  // Stopping and starting again makes the wave begin at the first chest after a pause.
  StopIdleAnimation();
  if (keysCount <= 0) {
    if (description) description->SetText(labelNoKeys);
  } else {
    if (description) description->SetText(labelHaveKeys);
    StartIdleAnimation();
  }
}

// Opens the chest, then fills in the prize. Both happen within one call, before the timeline
// brings the prize out, so an old amount isn't seen. An index with no chest is ignored.
void ScreenGifts::OpenGiftCoins(int giftIndex, int coinsAmount, bool isSpecial) {
  Gift* chest = GiftAt(giftIndex);
  if (!chest) return;
  if (isSpecial) {
    chest->OpenSpecial();
  } else {
    chest->OpenNormal();
  }
  chest->SetRewardCoins(coinsAmount, isSpecial ? SPECIAL_COLOR : UIStyle::CAPTION);
}

void ScreenGifts::OpenGiftSphere(int giftIndex, VantuSphereModels sphereModel) {
  Gift* chest = GiftAt(giftIndex);
  if (!chest) return;
  // A ball always gets the long opening with the shake; coins get it just when marked special.
  chest->OpenSpecial();
  chest->SetRewardSphere(SphereSprites::GetSprite(sphereModel));
}

void ScreenGifts::OpenGift(int index) {
  if (Gift* chest = GiftAt(index)) chest->OpenNormal();
}

void ScreenGifts::SetRefillOfferDetails(int amount, VantuSphereModels) {
  // The lives are shown by the heart; the ball's own picture is the prize's.
  CodeBuiltLayout::SetActive(refillOffer.Get(), amount > 0);
  if (amount > 0 && refillOfferLabel) refillOfferLabel->SetText("+" + std::to_string(amount));
}

void ScreenGifts::OnButtonReward() {
  if (OnReward) OnReward();
}

void ScreenGifts::OnButtonContinue() {
  if (OnContinue) OnContinue();
}

void ScreenGifts::OnButtonGift(int index) {
  if (OnGift) OnGift(index);
}

// Holding a finger on any chest halts the wave, so no other chest pops during the press.
void ScreenGifts::OnPointerDownGift(int) { StopIdleAnimation(); }

// The wave starts again whatever the number of keys. Once SetKeys(0) has locked the unopened
// chests, Update finds none to pop.
void ScreenGifts::OnPointerUpGift(int) { StartIdleAnimation(); }

void ScreenGifts::ShowButtonContinue() {
  if (buttonContinue) buttonContinue->Show(true, true);
}

void ScreenGifts::StartIdleAnimation() {
  isIdle = true;
  lastIdleShowIndex = -1;
  // Putting the stamp ahead by the pause keeps the first pop from coming right after a release or
  // a change of keys.
  lastIdleShowTime = engine::Time::GameTime() + IDLE_WAVE_PAUSE;
}

// Stops further pops; one already playing on a chest runs to its end.
void ScreenGifts::StopIdleAnimation() { isIdle = false; }

// Counts what is drawn and not a stored number: a hidden row gives 0, and otherwise the keys in
// the exact lit colour are counted.
int ScreenGifts::LitKeys() const {
  if (!keysRow || !keysRow->GetGameObject()->IsActiveInHierarchy()) return 0;
  return static_cast<int>(std::count_if(keysDisplay.begin(), keysDisplay.end(), [](const auto& k) {
    return k && k->GetColor() == KEY_LIT;
  }));
}

// Turns an index outside the list into nullptr, which the OpenGift methods treat as nothing to do.
Gift* ScreenGifts::GiftAt(int index) const {
  if (index < 0 || index >= static_cast<int>(gifts.size())) return nullptr;
  return gifts[static_cast<size_t>(index)].Get();
}

}  // namespace game
