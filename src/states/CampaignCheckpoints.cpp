/*
 * Runs what the player meets along a campaign level: checkpoints with a ball or ticket waiting,
 * keys and coins. ResetSpawnpointSpheres places a ball and a ticket at each open checkpoint, and
 * UpdateSpawnpointSpheresStates shows one kind or the other by whether the lives are full.
 * Reaching a checkpoint goes through CollectWaiting, which grants the life or ticket and starts
 * its animation. The two maps, keyed by checkpoint number, hold what still waits; views are
 * borrowed from pools and must be released when an entry is dropped. Pickups also go into the
 * shared resume lists.
 */
#include "src/states/CampaignCheckpoints.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/math/Color.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereLifeController.h"
#include "src/ball/views/VisualSphereSpawnpointController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/economy/idle/IdleLoggerManager.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Localization.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableKey.h"
#include "src/level/Level.h"
#include "src/level/Spawnpoint.h"
#include "src/level/TicketView.h"
#include "src/services/HapticFeedback.h"
#include "src/services/sound/ParticleEffect.h"
#include "src/services/sound/SoundController.h"
#include "src/services/upper/GameAnalyticsController.h"
#include "src/states/CampaignLives.h"
#include "src/states/StateGame.h"
#include "src/ui/ButtonSkip.h"
#include "src/ui/InGameNotificationLabel.h"
#include "src/ui/InGameSpheres.h"
#include "src/ui/InGameWarningLabel.h"
#include "src/ui/TicketsDisplay.h"
#include "src/ui/UI.h"

namespace game {

namespace {
constexpr const char* ONE_TICKET = "1 TICKET";

void Notify(const SharedData& shared, const std::string& text) {
  if (!shared.UI || !shared.UI->inGameNotificationLabel) return;
  shared.UI->inGameNotificationLabel->SetLabel(text, engine::Color::WHITE);
  shared.UI->inGameNotificationLabel->Show(false);
}

void HapticMedium() { HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium); }
}  // namespace

CampaignCheckpoints::CampaignCheckpoints(StateGame& state) : state(state) {}

// Stops the tween so that it cannot run on after this object is gone.
CampaignCheckpoints::~CampaignCheckpoints() { unblockSkipTween.Kill(); }

void CampaignCheckpoints::SetActiveListeners(bool active) {
  // Dropping is the state's: its subscriptions end together.
  if (!active) return;
  SharedData& shared = state.Shared();
  if (Gameplay* gameplay = shared.gameplay) {
    state.ListenTo(gameplay, gameplay->OnKeyReached,
                   [this](engine::Collider* collider) { Gameplay_OnKeyReached(collider); });
    state.ListenTo(gameplay, gameplay->OnCollectableReached,
                   [this](engine::Collider* collider) { Gameplay_OnCollectableReached(collider); });
  }
  ButtonSkip* button = shared.UI ? shared.UI->buttonSkip.Get() : nullptr;
  if (!button) return;
  button->AddListener(this, &CampaignCheckpoints::OnSkipForward);
  // The button can be destroyed before the state drops its subscriptions, so the listener is
  // removed only if the reference still holds.
  engine::Ref<ButtonSkip> alive(button);
  state.KeepUnsubscription([alive, this] {
    if (alive) alive->RemoveListener(this, &CampaignCheckpoints::OnSkipForward);
  });
}

// The maps only refer to the views, so these go back to their pools before the entries are
// cleared; otherwise nothing here would release them.
void CampaignCheckpoints::ClearSpawnpointSpheres() {
  SphereManager* pool = state.Shared().sphereManager;
  for (const auto& [number, ball] : spawnpointSpheres) {
    if (ball && ball->view && pool) pool->ReleaseSphereView(ball->view.Get());
  }
  for (const auto& [number, ticket] : spawnpointTickets) {
    if (ticket && ticket->view) TicketView::ReleaseTicketView(ticket->view.Get());
  }
  spawnpointSpheres.clear();
  spawnpointTickets.clear();
}

void CampaignCheckpoints::ResetSpawnpointSpheres() {
  // Releasing the old views first makes them available again to the requests below.
  ClearSpawnpointSpheres();
  SharedData& shared = state.Shared();
  const Level* level = state.currentLevel.Get();
  if (level) {
    const VantuSphereModels model = shared.currentSphereView
                                        ? shared.currentSphereView->GetSphereModel()
                                        : VantuSphereModels::none;
    // Both a ball and a ticket are prepared for each checkpoint not yet activated, so a later
    // change in lives only has to switch which one is visible.
    for (const auto& spawnpoint : level->spawnpoints) {
      if (!spawnpoint || spawnpoint->isActivated()) continue;
      const int32_t n = spawnpoint->spawnpointNumber;
      engine::Transform* place = spawnpoint->GetTransform();
      if (shared.sphereManager) {
        if (VisualSphereView* view = shared.sphereManager->GetSphereView(model)) {
          VisualSphereSpawnpointController* ball = SphereManager::PrepareForSpawnpoint(view, place);
          spawnpointSpheres[n] = ball;
          view->SetActive(true);
        }
      }
      if (TicketView* ticketView = TicketView::GetTicketView()) {
        // A ticket view that was used before may still carry its controller, so one is added only
        // if needed.
        auto* ticket = ObjectExtensions::GetOrAddComponent_<TicketSpawnpointController>(
            *ticketView->GetGameObject());
        ticket->SetView(ticketView);
        ticket->SetOnSpawnpoint(place);
        ObjectExtensions::ChangeLayerInChildren_(*ticketView->GetGameObject(), Layers::Default);
        ticketView->SetActive(false);
        spawnpointTickets[n] = ticket;
      }
    }
  }
  // Settles which kind is visible, now that all of them are in the maps.
  UpdateSpawnpointSpheresStates(true);
}

// Full lives show the tickets and their display, anything less shows the balls and hides the
// display. Without an economy the lives count as not full. Passing false keeps the number on the
// display as it is.
void CampaignCheckpoints::UpdateSpawnpointSpheresStates(bool updateTicketsValue) {
  const SharedData& shared = state.Shared();
  const bool full = shared.economy && shared.economy->GetLives() >= CampaignLives::MAX_ICONS;
  for (const auto& [number, ball] : spawnpointSpheres) {
    if (ball && ball->view) ball->view->SetActive(!full);
  }
  for (const auto& [number, ticket] : spawnpointTickets) {
    if (ticket && ticket->view) ticket->view->SetActive(full);
  }
  TicketsDisplay* display = shared.UI ? shared.UI->ingameTickets.Get() : nullptr;
  if (!display) return;
  if (!full) {
    display->Hide(false);
    return;
  }
  display->Show(false);
  if (updateTicketsValue && shared.economy) {
    display->SetValue(shared.economy->GetTickets(), EconomySettings::GetMaxTickets());
  }
}

void CampaignCheckpoints::Gameplay_OnSpawnpointReached(engine::Collider* collider) {
  IdleLoggerManager::SetActive(true, IdleLoggerManager::Source::unknown);
  const std::optional<int32_t> reached = state.ActivateSpawnpoint(collider, false);
  // No number means no checkpoint was activated by this contact, so nothing is collected or
  // recorded.
  if (!reached) return;
  const int32_t n = *reached;
  SharedData& shared = state.Shared();
  IdleLoggerManager::SetCheckpoint(n);

  if (spawnpointSpheres.contains(n)) {
    // CollectWaiting reads both maps, so it comes before the erasing. The erasing comes before the
    // update, which would otherwise switch the visibility of views that are already flying or
    // released.
    const bool ticketCollected = CollectWaiting(n);
    spawnpointSpheres.erase(n);
    spawnpointTickets.erase(n);
    // After a ticket the display is already counting up to the new value; setting it directly here
    // would cut across that animation.
    UpdateSpawnpointSpheresStates(!ticketCollected);
  }

  // Counted after the collecting, so a life just gained is included.
  state.Lives().ShowLivesButton(static_cast<int32_t>(state.Lives().lives.size()),
                                SLOTS_DELAY_SECONDS);
  RefreshSkipForwardButton(false);
  shared.resumeActivatedSpawnpoints.push_back(n);
  if (shared.gameplay) StateGameBase::SpawnBats(shared.gameplay->GetSpawnPoint().position);
}

// Has three outcomes: a life is added and the ball becomes its icon; or lives are full and the
// ticket flies to the display; or there is no ticket and the ball just flies off. Returns true
// only for the ticket. The caller drops both map entries, so the view that is not used has to be
// released here.
bool CampaignCheckpoints::CollectWaiting(int32_t n) {
  SharedData& shared = state.Shared();
  const engine::Ref<VisualSphereSpawnpointController> ball = spawnpointSpheres[n];
  const auto ticketFound = spawnpointTickets.find(n);
  const engine::Ref<TicketSpawnpointController> ticket =
      ticketFound == spawnpointTickets.end() ? engine::Ref<TicketSpawnpointController>()
                                             : ticketFound->second;
  VisualSphereView* view = ball ? ball->view.Get() : nullptr;
  // The economy's answer decides the outcome, not which of the two views was visible.
  const bool lifeAdded = shared.economy && shared.economy->AddLife();

  if (lifeAdded) {
    // The size before adding is the new icon's index: with two icons present, the third takes slot
    // 2.
    const int32_t slot = static_cast<int32_t>(state.Lives().lives.size());
    if (VisualSphereLifeController* icon = state.Lives().PrepareIcon(view, slot)) {
      state.Lives().lives.emplace_back(icon);
      icon->StartCollectAnimation(nullptr);
    }
    if (ticket && ticket->view) TicketView::ReleaseTicketView(ticket->view.Get());
    const Localization* texts = Localization::instance();
    Notify(shared, texts ? texts->txt1Ball : "1 BALL");
    return false;
  }

  // Centred across the screen and half a screen height beyond its edge: on a 1080 by 1920 screen
  // this is (540, 2880).
  const engine::Vector3 above(static_cast<float>(engine::Screen::Width()) * 0.5f,
                              static_cast<float>(engine::Screen::Height()) * 1.5f, 0);
  VisualSphereLifeController* icon = state.Lives().PrepareIcon(view, 0, above);
  if (ticket && ticket->view) {
    const Gameplay* gameplay = shared.gameplay;
    ticket->StartCollectAnimation(
        gameplay ? gameplay->cameraVantusphereUITransition.Get() : nullptr,
        shared.UI ? shared.UI->GetScreenPointForIngameTicket() : engine::Vector3(0, 0, 0));
    // The ticket is what flies in this case, so the ball goes back to the pool at once.
    if (view && shared.sphereManager) shared.sphereManager->ReleaseSphereView(view);
    if (shared.economy) {
      // Added before the display is updated, so the animation ends on the new total, which is
      // limited to the maximum.
      shared.economy->AddTickets(1, EconomySettings::GetMaxTickets());
      if (shared.UI && shared.UI->ingameTickets) {
        shared.UI->ingameTickets->SetValueAnimated(shared.economy->GetTickets(),
                                                   EconomySettings::GetMaxTickets(),
                                                   TICKETS_COUNT_DELAY_SECONDS);
      }
    }
    Notify(shared, ONE_TICKET);
    if (shared.gameAnalyticsController && shared.economy) {
      shared.gameAnalyticsController->LogResources(
          ResCurrency::Ticket, ResAction::Earn, "InLevelCheckpoint", 1, state.LastUnlockedLevel());
    }
    GameEvents::Fire_OnTicketReached(state.gameType);
    return true;
  }
  if (icon) {
    SphereManager* pool = shared.sphereManager;
    // The ball is released only when its animation ends; the reference guards against a view
    // destroyed before then.
    engine::Ref<VisualSphereView> flying(view);
    icon->StartCollectAnimation([pool, flying] {
      if (pool && flying) pool->ReleaseSphereView(flying.Get());
    });
  }
  return false;
}

void CampaignCheckpoints::Gameplay_OnKeyReached(engine::Collider* collider) {
  SharedData& shared = state.Shared();
  Level* level = state.currentLevel.Get();
  if (!level) return;
  // The id is looked up before CollectKey, while the key is still listed under its collider. If it
  // is not found, the key still counts and -1 is recorded.
  int64_t id = -1;
  if (const auto* key = level->currentCollectableKeys.Find(collider); key && *key) {
    id = (*key)->uniqueID;
  }
  level->CollectKey(collider);
  if (shared.soundController) shared.soundController->OnKey();
  const Localization* texts = Localization::instance();
  Notify(shared, texts ? texts->txtKeyFound : "KEY FOUND!");
  state.runCollectedKeys += 1;
  shared.resumeKeys.push_back(id);
  HapticMedium();
  GameEvents::Fire_OnKeyReached(state.gameType);
}

void CampaignCheckpoints::Gameplay_OnCollectableReached(engine::Collider* collider) {
  SharedData& shared = state.Shared();
  Level* level = state.currentLevel.Get();
  if (!level) return;
  int64_t id = -1;
  // Id and position are both taken before the collecting, which may change the object; the
  // particles need the place where it was.
  engine::Vector3 where(0, 0, 0);
  if (const auto* found = level->currentCollectables.Find(collider); found && *found) {
    id = (*found)->uniqueID;
    where = (*found)->GetTransform()->GetPosition();
  }
  const Gameplay* gameplay = shared.gameplay;
  engine::Camera* camera =
      gameplay && gameplay->cameraOperator ? gameplay->cameraOperator->theCamera.Get() : nullptr;
  engine::Transform* target =
      shared.currentSphereView ? shared.currentSphereView->GetTransform() : nullptr;
  const CollectableTypes type = level->CollectCollectable(collider, camera, target);
  if (shared.soundController) shared.soundController->OnCollectable(type);
  // Other types get their collection and sound only; the run's count, the resume list, the label
  // and the particles are for coins.
  if (type != CollectableTypes::coin) return;

  state.runCollectedCoins += 1;
  shared.resumeCollectables.push_back(id);
  // The label shows a fixed value per coin, while the run's counter goes up by one.
  Notify(shared, "+" + std::to_string(COIN_LABEL_VALUE));
  HapticMedium();
  if (ParticlePickup* pickup = ResourceHandler::LoadParticlePickup()) {
    // Attached to the camera before it is placed, so the effect starts where the coin was and then
    // moves along with the camera.
    if (camera) pickup->GetTransform()->SetParent(camera->GetTransform(), true);
    pickup->GetTransform()->SetPosition(where);
    pickup->SetScale(PICKUP_PARTICLE_SCALE);
  }
  GameEvents::Fire_OnCoinReached(state.gameType);
}

}  // namespace game
