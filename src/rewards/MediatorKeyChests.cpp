/*
 * Plays one key chest game between the window and the rules object it copies. A tap goes through
 * OnGift, which lets the rules decide the opening, then updates the window and schedules the
 * delayed result; running out of keys brings up the buttons with the refill offer, and the last
 * chest or a decline destroys the flow. Winnings stay in the copied game until teardown passes it
 * to the continuation, so the coins shown run ahead of the balance. RunAsStart supplies a
 * continuation that grants, saves and returns to the menu.
 */
#include "src/rewards/MediatorKeyChests.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "src/ball/Gameplay.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereUIController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/foundation/FlowStartTargets.h"
#include "src/foundation/SharedData.h"
#include "src/services/AdViewInfo.h"
#include "src/services/upper/AdController.h"
#include "src/ui/CodeBuiltLayout.h"
#include "src/ui/CoinsDisplay.h"
#include "src/ui/Overlay.h"
#include "src/ui/ScreenGifts.h"
#include "src/ui/UI.h"

namespace game {
namespace {

constexpr const char* TAG = "[MediatorKeyChests] ";
constexpr float BEST_SPHERE_SCALE = 0.3f;
constexpr float BEST_SPHERE_CAMERA_DISTANCE = 10;

}  // namespace

MediatorKeyChests* MediatorKeyChests::Create(SharedData& shared, ScreenGifts& window,
                                             const KeyChests& game, Done onContinue) {
  auto* mediator = ManagedObject::Create<MediatorKeyChests>();
  mediator->Init(shared, window, game, std::move(onContinue));
  return mediator;
}

void MediatorKeyChests::Init(SharedData& sharedData, ScreenGifts& screen, const KeyChests& game,
                             Done done) {
  BaseMediator::Init(*sharedData.mediatorManager);
  shared = &sharedData;
  window = &screen;
  // This is a copy: openings and refills change it and leave the caller's game as it was.
  chests = game;
  OnContinue = std::move(done);
  handshake.emplace(sharedData, currentAdPlacement);
  Economy* economy = shared->economy;
  const VantuSphereModels selected =
      economy ? economy->GetSelectedSphere() : VantuSphereModels::none;

  if (UI* ui = shared->UI) {
    if (ui->displayCoins) ui->displayCoins->Show(false);
    ui->SetActiveDisplayRVTickets(true, economy ? economy->GetRVTickets() : 0, false);
  }
  screen.Show(false);
  screen.SetBestRewardCollected(false);
  screen.HideBestReward();
  // Each callback tests its Ref first, so one that fires after the flow is gone does nothing.
  const engine::Ref<MediatorKeyChests> self = this;
  screen.SetActions(
      [self] {
        if (MediatorKeyChests* flow = self.Get()) flow->OnRefill();
      },
      [self] {
        if (MediatorKeyChests* flow = self.Get()) flow->OnDecline();
      },
      [self](int index) {
        if (MediatorKeyChests* flow = self.Get()) flow->OnGift(index);
      });
  screen.ResetGifts();
  screen.ShowKeys(true);
  screen.ShowButtons(false);
  screen.SetKeys(chests.keysCount);
  screen.SetRefillOfferDetails(chests.rewardLives, selected);
  if (shared->UI && shared->UI->overlay) shared->UI->overlay->Hide();
  if (chests.chestsBestRewardSphere != VantuSphereModels::none) {
    ShowBestSphere(screen, chests.chestsBestRewardSphere);
  } else {
    screen.SetBestRewardCoins(chests.chestsBestRewardCoins);
  }

  if (AdController* ads = AdController::Instance()) {
    rewardedResultToken = ads->RewardedResultEvent.Add(this, [self](const AdViewInfo& info) {
      if (MediatorKeyChests* flow = self.Get()) flow->OnRewardedAdResult(info);
    });
  }
}

// Puts the prize ball's 3D view over the window's ball spot, and falls back to the icon when the
// interface, the camera, the ball manager, the spot or the view itself is missing. The view is
// held until OnDestroyMediator gives it back.
void MediatorKeyChests::ShowBestSphere(ScreenGifts& screen, VantuSphereModels sphere) {
  UI* ui = shared->UI;
  engine::Camera* camera =
      shared->gameplay ? shared->gameplay->cameraVantusphereUIFinal.Get() : nullptr;
  giftSphereView = ui && camera && shared->sphereManager && screen.rewardSphere
                       ? shared->sphereManager->GetSphereView(sphere)
                       : nullptr;
  if (!giftSphereView) {
    screen.SetBestRewardSphere(sphere);
    return;
  }
  giftSphereView->SetActive(true);
  giftSphereView->SetFXActive(true);
  giftSphereController = SphereManager::PrepareForUI(
      giftSphereView, ui->GetScreenPoint(screen.rewardSphere->GetTransform()), camera,
      BEST_SPHERE_SCALE, BEST_SPHERE_CAMERA_DISTANCE);
  // The 3D ball stands where the icon would.
  screen.HideBestReward();
}

void MediatorKeyChests::OnGift(int index) {
  ScreenGifts* screen = window.Get();
  // Locked chests take no taps; a tap that reaches here anyway (no key, the game over) is
  // dropped, so no chest opens without a key.
  if (ending || !chests.CanOpen()) {
    engine::Log::Warning(std::string(TAG) + "chest " + std::to_string(index) +
                         " cannot be opened now: ignored");
    return;
  }
  // The rules move on first; the key count and the earned total used below are read after this
  // call, in their new state.
  const KeyChests::Opening opening = chests.Open();
  if (screen) {
    switch (opening.kind) {
      case KeyChests::Opening::Kind::BestSphere:
        screen->OpenGiftSphere(index, opening.sphere);
        break;
      case KeyChests::Opening::Kind::BestCoins:
      // Special coins are shown with the same flag as the best coins but do not get the collected
      // mark, which is scheduled below for the two best kinds only.
      case KeyChests::Opening::Kind::Special:
        screen->OpenGiftCoins(index, opening.coins, true);
        break;
      case KeyChests::Opening::Kind::Normal:
        screen->OpenGiftCoins(index, opening.coins, false);
        break;
    }
  }
  if (opening.kind == KeyChests::Opening::Kind::BestCoins ||
      opening.kind == KeyChests::Opening::Kind::BestSphere) {
    collectedCall = After(KeyChests::BEST_COLLECTED_DELAY, [](MediatorKeyChests& flow) {
      if (ScreenGifts* s = flow.window.Get()) s->SetBestRewardCollected(true);
    });
  }
  if (opening.coins > 0) ShowCoinsAnimated(opening.resultDelay);
  if (screen) screen->SetKeys(chests.keysCount);
  // The end is tested before the lack of keys: a final chest that also spends the last key must
  // close the game, not bring up the refill buttons.
  if (opening.endsGame) {
    // Set at once, not when the delay runs out, so taps and refills are refused while the last
    // prize is shown. A decline still gets through and ends the game early, and teardown then
    // kills the pending call.
    ending = true;
    resultCall = After(opening.resultDelay + KeyChests::END_DELAY_EXTRA,
                       [](MediatorKeyChests& flow) { flow.OnDecline(); });
  } else if (opening.outOfKeys) {
    resultCall = After(opening.resultDelay, [](MediatorKeyChests& flow) {
      if (ScreenGifts* s = flow.window.Get()) s->ShowButtons(true);
    });
  }
}

// The earned coins are not in the balance until the continuation runs, so they are added for
// display: a balance of 500 with 120 earned so far counts up to 620.
void MediatorKeyChests::ShowCoinsAnimated(float delay) const {
  UI* ui = shared->UI;
  if (!ui || !ui->displayCoins) return;
  const int balance = shared->economy ? shared->economy->GetCoins() : 0;
  ui->displayCoins->SetValueAnimated(balance + chests.earnedCoins, delay);
}

void MediatorKeyChests::OnRefill() {
  if (ending) return;
  const engine::Ref<MediatorKeyChests> self = this;
  handshake->Request(AdPlacement::Get_Keys_RV, waitingForRefillKeys, [self] {
    if (MediatorKeyChests* flow = self.Get()) flow->OnRefillGranted();
  });
}

void MediatorKeyChests::OnRewardedAdResult(const AdViewInfo& info) {
  const engine::Ref<MediatorKeyChests> self = this;
  handshake->Result(info, std::nullopt, {{AdPlacement::Get_Keys_RV, &waitingForRefillKeys, [self] {
                                            if (MediatorKeyChests* flow = self.Get())
                                              flow->OnRefillGranted();
                                          }}});
}

// A reward that arrives after the end gives no keys. The refill offer is filled in again because
// its lives are read from the game after the refill.
void MediatorKeyChests::OnRefillGranted() {
  if (ending) return;
  chests.Refill();
  if (ScreenGifts* screen = window.Get()) {
    screen->ShowButtons(false);
    screen->SetKeys(chests.keysCount);
    screen->SetRefillOfferDetails(chests.rewardLives, shared->economy
                                                          ? shared->economy->GetSelectedSphere()
                                                          : VantuSphereModels::none);
  }
}

// Serves both the decline button and the timer of the last chest. Winnings are kept, as teardown
// hands over the game as it stands.
void MediatorKeyChests::OnDecline() {
  waitingForRefillKeys = false;
  ending = true;
  DestroyMediator();
}

void MediatorKeyChests::OnDestroyMediator() {
  // Both delayed calls are stopped first, since neither the end nor a window change may run after
  // teardown.
  resultCall.Kill();
  collectedCall.Kill();
  if (AdController* ads = AdController::Instance()) {
    ads->RewardedResultEvent.Remove(rewardedResultToken);
  }
  if (ScreenGifts* screen = window.Get()) {
    screen->StopIdleAnimation();
    screen->Hide(false);
  }
  // The ball view goes back to its manager before the continuation, so whatever runs next does not
  // find it still on loan.
  if (giftSphereView && shared->sphereManager) {
    shared->sphereManager->ReleaseSphereView(giftSphereView);
  }
  giftSphereView = nullptr;
  giftSphereController = nullptr;
  // Clearing the member before the call keeps the continuation to one run even if it re-enters.
  // The game is passed by reference and belongs to this flow, so anything needed later must be
  // copied.
  if (OnContinue) {
    Done done = std::move(OnContinue);
    OnContinue = nullptr;
    done(chests);
  }
  BaseMediator::OnDestroyMediator();
}

engine::Tween MediatorKeyChests::After(float delay, std::function<void(MediatorKeyChests&)> call) {
  const engine::Ref<MediatorKeyChests> self = this;
  return engine::Tweens::DelayedCall(
      delay,
      [self, call = std::move(call)] {
        if (MediatorKeyChests* flow = self.Get()) call(*flow);
      },
      true);
}

void MediatorKeyChests::RunAsStart(SharedData& shared) {
  Economy* economy = shared.economy;
  UI* ui = shared.UI;
  if (!economy || !ui || !ui->canvasMainRT || !shared.mediatorManager) {
    engine::Log::Error(std::string(TAG) + "no economy, interface or mediator manager");
    return;
  }
  ScreenGifts* screen = ScreenGifts::Of(*ui->canvasMainRT);
  CodeBuiltLayout::PlaceBelowCounters(*screen, *ui);
  KeyChests game;
  // The start plays as a finish whose run collected the keys the player was missing.
  const int held = economy->GetKeys();
  // Held and collected keys add up to one fill: with 1 held and a fill of 3, the run's part is 2.
  // When Start refuses, no flow is created and nothing is granted.
  if (!game.Start(held, KeyChests::KEYS_PER_FILL - held, economy->GetLives(),
                  shared.GetRewardSphereChests(true))) {
    return;
  }
  SharedData* context = &shared;
  Create(shared, *screen, game, [context](const KeyChests& played) {
    // Coins, ball, lives and keys all change before the single save, so they are stored together.
    // Keys are spent only if the game says it consumed them.
    Economy* bank = context->economy;
    if (!bank) return;
    if (played.earnedCoins > 0) bank->AddCoins(played.earnedCoins);
    if (played.earnedSphere != VantuSphereModels::none) bank->AquireSphere(played.earnedSphere, 0);
    if (played.earnedLives > 0) bank->AddLives(played.earnedLives);
    if (played.consumedKeys) bank->ConsumeKeys();
    bank->Save();
    engine::Log::Info(std::string(TAG) + "the chests gave " + std::to_string(played.earnedCoins) +
                      " coins; back to the menu");
    FlowStartTargets::BackToMenu();
  });
}

}  // namespace game
