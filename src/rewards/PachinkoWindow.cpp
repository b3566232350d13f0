/*
 * Builds the pachinko window entirely in code and keeps its captions in step with what the game
 * reports. Create makes an inactive object stretched over the main canvas, and Build then adds a
 * separate camera for the board, the captions and the buttons. Show and Hide switch the window and
 * that camera together. The setters write into labels held by reference and do nothing when the
 * label is gone. Clicks run the matching entry of the action set given to SetActions, so the
 * window itself decides nothing about the game. LateUpdate converts board units to window units,
 * so the captions follow the window's height.
 */
#include "src/rewards/PachinkoWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "src/foundation/Layers.h"
#include "src/ui/UI.h"
#include "src/ui/UIButtonShine.h"
#include "src/ui/UIStyle.h"

namespace game {
namespace {

// Where the captions sit on the board, in its units from its middle: the board stands 10 units
// ahead of a camera seeing 2 x 10 x tan(30 degrees) units from the bottom of the screen to the
// top, so one unit is the window's height over that.
constexpr float VISIBLE_HEIGHT = 11.547f;
constexpr float BINS_Y = -3.75f;
constexpr float BIN_SPACING = 1.2f;
constexpr float PRIZE_X = 1.5f;
constexpr float PRIZES_Y = 1.1f;

// Both anchors are the same point, so the size delta is the part's full size and does not grow
// with the parent. Anchors are fractions of the parent, with {0.5, 0.5} its middle.
engine::RectTransform* Part(engine::Transform& parent, const std::string& name,
                            engine::Vector2 anchor, engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->GetTransform()->SetParent(&parent, false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  rect->SetSizeDelta(size);
  return rect;
}

// Overflow in both directions lets a text wider than 900 or with several lines, such as the
// rewards list, be drawn past the rect without wrapping or being cut.
engine::Label* Caption(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                       int size, const std::string& text) {
  engine::RectTransform* rect = Part(parent, name, anchor, {900, size * 1.6f});
  auto* label = rect->GetGameObject()->AddComponent<engine::Label>();
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  label->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  UIStyle::Caption(*label, size);
  label->SetText(text);
  return label;
}

// Returns the button, not its holder. The holder starts inactive, so a new button stays hidden
// until SetShown switches the holder on.
UIButton* Button(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                 const std::string& caption, const engine::Color& color) {
  engine::RectTransform* holder = Part(parent, name + "Holder", anchor, {420, 140});
  UIButtonShine* button = UIStyle::ShineButton(*holder, name, caption, {420, 140}, color);
  holder->GetGameObject()->SetActive(false);
  return button;
}

// Switches the button's parent, so it works only while the button sits directly under the holder
// made by Button.
void SetShown(const engine::Ref<UIButton>& button, bool state) {
  if (UIButton* b = button.Get()) b->GetTransform()->GetParent()->GetGameObject()->SetActive(state);
}

const char* PrizeName(PachinkoPrize type) {
  switch (type) {
    case PachinkoPrize::Ball:
      return "BALL";
    case PachinkoPrize::Coins:
      return "COINS";
    case PachinkoPrize::Tickets:
      return "TICKETS";
    case PachinkoPrize::RVTickets:
      return "SKIP TICKET";
  }
  return "";
}

}  // namespace

// The value is not clamped: 1.2 gives "120%". Ties go to the even number, so 0.125 gives "12%" and
// 0.375 gives "38%".
std::string PachinkoWindow::PercentText(float progress) {
  const int percent = static_cast<int>(engine::Mathf::RoundToEven(progress * 100));
  return std::to_string(percent) + "%";
}

// Anchors from 0 to 1 with a zero size delta make the window fill the canvas. LateUpdate needs
// this, because it takes the window's height as the visible height of the board.
PachinkoWindow* PachinkoWindow::Create(UI& ui) {
  engine::GameObject* object = engine::GameObject::Create("UIPachinko");
  engine::Transform* canvas = ui.canvasMainRT ? ui.canvasMainRT->GetTransform() : nullptr;
  object->GetTransform()->SetParent(canvas, false);
  auto* rect = object->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  object->SetActive(false);
  auto* window = object->AddComponent<PachinkoWindow>();
  window->Build();
  return window;
}

// Runs once, from Create. The camera is an object of its own and not a child of the window, so
// switching or destroying the window does not reach it; Show, Hide and OnDestroy each handle it
// themselves.
void PachinkoWindow::Build() {
  engine::Transform& root = *GetTransform();
  engine::GameObject* cameraObject = engine::GameObject::Create("PachinkoCamera");
  cameraObject->GetTransform()->SetPosition(CAMERA_POSITION);
  auto* camera = cameraObject->AddComponent<engine::Camera>();
  // VISIBLE_HEIGHT is worked out from this angle: 2 x 10 x tan(30 degrees) = 11.547. Changing one
  // without the other moves the captions off their bins and prizes.
  camera->fieldOfView = 60;
  camera->depth = 5;
  camera->clearFlags = engine::CameraClearFlags::SolidColor;
  camera->backgroundColor = engine::Color(0.12f, 0.1f, 0.24f, 1);
  camera->cullingMask =
      1u << Layers::UI3D | 1u << Layers::SeparatePhysics | 1u << Layers::SeparatePhysicsActor;
  cameraObject->SetActive(false);
  theCamera = camera;

  Caption(root, "Title", {0.5f, 0.955f}, 64, "PACHINKO");
  piggyLabel = Caption(root, "Piggy", {0.5f, 0.905f}, 44, "PIGGY BANK: 0");
  progressLabel = Caption(root, "Progress", {0.5f, 0.865f}, 36, "0%");
  for (int i = 0; i < 2; ++i) {
    prizeLabels[i] = Caption(root, "Prize" + std::to_string(i), {0.5f, 0.5f}, 28, "");
  }
  for (int i = 0; i < 5; ++i) {
    targetLabels[i] = Caption(root, "Target" + std::to_string(i), {0.5f, 0.5f}, 34, "0");
  }
  // The target and prize captions were all created at the window's middle. This places them at
  // once instead of waiting for the first frame's update.
  LateUpdate();
  rewardsLabel = Caption(root, "Rewards", {0.5f, 0.5f}, 48, "");
  rewardsLabel->GetGameObject()->SetActive(false);

  buttonDrop = Button(root, "Drop", {0.5f, 0.07f}, "DROP", UIStyle::ANGLED_PRIMARY);
  buttonClaim = Button(root, "Claim", {0.3f, 0.07f}, "DROP x3", UIStyle::ANGLED_PRIMARY);
  buttonExit = Button(root, "Exit", {0.72f, 0.07f}, "EXIT", UIStyle::ANGLED_DISABLED);
  buttonClaimBreak =
      Button(root, "ClaimBreak", {0.3f, 0.07f}, "CLAIM PIGGY", UIStyle::ANGLED_PRIMARY);
  buttonExitBreak =
      Button(root, "ExitBreak", {0.72f, 0.07f}, "NO THANKS", UIStyle::ANGLED_DISABLED);
  buttonBreak = Button(root, "Break", {0.5f, 0.07f}, "BREAK IT!", UIStyle::ANGLED_DEFAULT);
  // Kept so that SetClaimAmount can rewrite the caption. The button's holder is already inactive
  // here, hence the true argument to the search.
  claimLabel = buttonClaim->GetGameObject()->GetComponentInChildren<engine::Label>(true);

  // The listener keeps a pointer to the member, not the function stored in it, and looks it up on
  // each click. SetActions can therefore come after Build or replace the actions later, and an
  // empty action makes the click do nothing.
  const auto wire = [this](const engine::Ref<UIButton>& button,
                           std::function<void()> Actions::*slot) {
    button->AddListener(
        this,
        [this, slot] {
          if (actions.*slot) (actions.*slot)();
        },
        this);
  };
  wire(buttonDrop, &Actions::drop);
  wire(buttonClaim, &Actions::claim);
  wire(buttonExit, &Actions::exit);
  wire(buttonClaimBreak, &Actions::claimBreak);
  // Both exit buttons run the same action; the handler is not told which one was pressed.
  wire(buttonExitBreak, &Actions::exit);
  wire(buttonBreak, &Actions::breakPiggy);
}

// Only the height counts, as the camera's field of view fixes the vertical extent. With a window
// 1920 high one unit is about 166.3, so target 0 lands at x = -2 x 1.2 x 166.3 = -399 and y =
// -3.75 x 166.3 = -624, and target 2 at x = 0.
void PachinkoWindow::LateUpdate() {
  auto* own = GetGameObject()->GetComponent<engine::RectTransform>();
  const float unit = own ? own->GetRect().height / VISIBLE_HEIGHT : 0;
  for (int i = 0; i < 5; ++i) {
    if (engine::Label* label = targetLabels[i].Get()) {
      label->GetGameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
          {BIN_SPACING * static_cast<float>(i - 2) * unit, BINS_Y * unit});
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (engine::Label* label = prizeLabels[i].Get()) {
      label->GetGameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(
          {(i == 0 ? -PRIZE_X : PRIZE_X) * unit, PRIZES_Y * unit});
    }
  }
}

void PachinkoWindow::Show(bool) {
  GetGameObject()->SetActive(true);
  if (engine::Camera* camera = theCamera.Get()) camera->GetGameObject()->SetActive(true);
}

// The camera has to go off too, or it would keep drawing its solid background after the window has
// closed.
void PachinkoWindow::Hide(bool) {
  GetGameObject()->SetActive(false);
  if (engine::Camera* camera = theCamera.Get()) camera->GetGameObject()->SetActive(false);
}

void PachinkoWindow::OnDestroy() {
  if (engine::Camera* camera = theCamera.Get()) engine::Destroy(camera->GetGameObject());
}

void PachinkoWindow::SetActions(Actions given) { actions = std::move(given); }

// Stops at the shorter of the two lists: missing values leave their captions as they were, and
// extra ones are ignored.
void PachinkoWindow::SetTargetsCoins(const std::vector<int>& coins) {
  for (size_t i = 0; i < targetLabels.size() && i < coins.size(); ++i) {
    if (engine::Label* label = targetLabels[i].Get()) label->SetText(std::to_string(coins[i]));
  }
}

void PachinkoWindow::SetIsPrizeAlive(int index, bool alive) {
  if (index < 0 || index >= 2) return;
  prizeAlive[index] = alive;
  if (engine::Label* label = prizeLabels[index].Get()) label->GetGameObject()->SetActive(alive);
}

// Progress above 1 is capped here, so 1.3 reads "100%". The ball model and both flags have no
// effect in this window.
void PachinkoWindow::SetPrizeDetails(int index, float progress, PachinkoPrize type,
                                     VantuSphereModels, bool, bool) {
  if (index < 0 || index >= 2) return;
  if (engine::Label* label = prizeLabels[index].Get()) {
    label->SetText(std::string(PrizeName(type)) + " " + PercentText(std::min(progress, 1.0f)));
  }
}

// The prize part appears only above zero: 120 coins and one prize give "PIGGY BANK: 120 + 1
// PRIZE".
void PachinkoWindow::SetPiggyCoins(int coins, int prizes, bool, float) {
  if (engine::Label* label = piggyLabel.Get()) {
    std::string text = "PIGGY BANK: " + std::to_string(coins);
    if (prizes > 0) text += " + " + std::to_string(prizes) + (prizes == 1 ? " PRIZE" : " PRIZES");
    label->SetText(text);
  }
}

void PachinkoWindow::SetProgress(float value) {
  if (engine::Label* label = progressLabel.Get()) label->SetText(PercentText(value));
}

// The exit button has no flag of its own and follows the claim button.
void PachinkoWindow::ShowButtons(bool showDrop, bool showClaim) {
  SetShown(buttonDrop, showDrop);
  SetShown(buttonClaim, showClaim);
  SetShown(buttonExit, showClaim);
}

void PachinkoWindow::SetClaimAmount(int balls) {
  if (engine::Label* label = claimLabel.Get()) label->SetText("DROP x" + std::to_string(balls));
}

void PachinkoWindow::PlayTargetCoins(int index) {
  if (index < 0 || index >= 5) return;
  engine::Label* label = targetLabels[index].Get();
  if (!label) return;
  // The target's value pops as its coins go to the piggy bank.
  engine::Transform* shown = label->GetTransform();
  // Ends a pop still running from an earlier hit, so that two tweens do not write the same scale.
  // The scale is then set, not multiplied, so quick hits do not add up.
  engine::Tweens::Kill(shown);
  shown->SetLocalScale({1.4f, 1.4f, 1});
  engine::Tweens::Scale(shown, 1.0f, 0.3f).SetEase(engine::EaseType::OutSine).SetUpdate(true);
}

// Only writes the text; ShowBreakPiggy, ShowBreakButton or PlayBreak make it visible. The coins
// line is there even at 0, the other lines only when there is something to list.
void PachinkoWindow::SetPiggyBreakRewards(int coins, int tickets, int rvTickets,
                                          VantuSphereModels ball) {
  std::string text = std::to_string(coins) + " COINS";
  if (tickets > 0) text += "\n" + std::to_string(tickets) + " TICKETS";
  if (rvTickets > 0) text += "\n" + std::to_string(rvTickets) + " SKIP TICKETS";
  if (ball != VantuSphereModels::none) text += "\nA NEW BALL";
  if (engine::Label* label = rewardsLabel.Get()) label->SetText(text);
}

// The claim and exit pair for the break sits at the same anchors as the normal pair, so the normal
// buttons are hidden first, whatever the state. Passing false leaves both sets hidden.
void PachinkoWindow::ShowBreakPiggy(bool state) {
  ShowButtons(false, false);
  SetShown(buttonClaimBreak, state);
  SetShown(buttonExitBreak, state);
  if (engine::Label* label = rewardsLabel.Get()) label->GetGameObject()->SetActive(state);
}

// Hiding the button leaves the rewards caption as it is; ShowBreakPiggy(false) is what hides it.
void PachinkoWindow::ShowBreakButton(bool state) {
  SetShown(buttonBreak, state);
  if (state) {
    if (engine::Label* label = rewardsLabel.Get()) label->GetGameObject()->SetActive(true);
  }
}

// Puts the heading before the current text, so SetPiggyBreakRewards must have written the list
// first, and each new list takes one call.
void PachinkoWindow::PlayBreak() {
  if (engine::Label* label = rewardsLabel.Get()) {
    label->SetText("YOU GOT\n" + label->GetText());
    label->GetGameObject()->SetActive(true);
  }
}

}  // namespace game
