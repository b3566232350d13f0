// The level's reward stations and its bonus-level portal.
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec3.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/Level.h"

namespace game {
namespace {

// Pots change their look every this many levels.
constexpr int32_t LEVELS_PER_POT_VARIANT = 24;

// A missing station counts as inactive, and so does one whose own flag is on while a parent is
// switched off.
bool ActiveInScene(const engine::Component* part) {
  return part && part->GetGameObject()->IsActiveInHierarchy();
}

// Matches by identity of the trigger. The check on `collider` matters: without it a null argument
// would match a station whose triggerCollider is unset.
template <class T>
T* ByTrigger(const engine::Ref<T>& station, const engine::Collider* collider) {
  T* found = station.Get();
  return found && collider && found->triggerCollider.Get() == collider ? found : nullptr;
}

}  // namespace

// The stations are not all hidden the same way: the pot, the slot machine and the ticket have
// their game objects switched off, while the pick-game cards are marked collected and lose their
// look-at target.
void Level::HideStations() {
  SetActiveCoinPot(false);
  SetActiveSlotMachines(false);
  SetActiveRVTicket(false);
  SetActivePickGameCards(false, nullptr);
}

void Level::HideBonusLevelPortalPlatforms() {
  for (const auto& platform : bonusLevelPortalPlatform) {
    if (engine::GameObject* object = platform.Get()) object->SetActive(false);
  }
}

// The material is chosen on hiding as well as on showing. Integer division gives levels 0 to 23
// index 0 and 24 to 47 index 1, and the remainder wraps it: with 3 materials level 80 gives 80 /
// 24 = 3, then 3 % 3 = 0.
void Level::SetActiveCoinPot(bool state) {
  CoinPot* pot = coinPot.Get();
  if (!pot) return;
  pot->GetGameObject()->SetActive(state);
  int32_t index = id / LEVELS_PER_POT_VARIANT;
  const auto variants = static_cast<int32_t>(pot->potMaterials.size());
  // Guards the remainder against division by zero; a pot without materials gets the unwrapped
  // index.
  if (variants > 0) index %= variants;
  pot->SetPotMaterial(index);
}

bool Level::HaveActiveCoinPot() const { return ActiveInScene(coinPot.Get()); }

CoinPot* Level::GetCoinPot(const engine::Collider* collider) const {
  return ByTrigger(coinPot, collider);
}

// A collider that is not the pot's own trigger, or a level without a pot, changes nothing.
void Level::SetCoinPotCollected(const engine::Collider* collider) {
  if (CoinPot* pot = GetCoinPot(collider)) pot->SetCollected(true);
}

void Level::SetActiveSlotMachines(bool state) {
  SlotMachine* machine = slotMachine.Get();
  if (!machine) return;
  machine->GetGameObject()->SetActive(state);
  // Showing the machine makes it collectable again; hiding it leaves the collected flag as it was.
  if (state) machine->SetCollected(false);
}

SlotMachine* Level::GetSlotMachine(const engine::Collider* collider) const {
  return ByTrigger(slotMachine, collider);
}

// Null means either no machine or a hidden one, so callers need no separate check for activity.
SlotMachine* Level::GetActiveSlotMachine() const {
  SlotMachine* machine = slotMachine.Get();
  return ActiveInScene(machine) ? machine : nullptr;
}

// `state` becomes the inverse of the collected flag and is not passed to SetActive here. The
// look-at target is replaced in both cases, so passing null clears it.
void Level::SetActivePickGameCards(bool state, engine::Transform* lookAt) {
  PickGameCards* cards = pickGameCards.Get();
  if (!cards) return;
  cards->SetCollected(!state);
  cards->SetLookAt(lookAt);
}

bool Level::HaveActivePickGameCards() const { return ActiveInScene(pickGameCards.Get()); }

PickGameCards* Level::GetPickGameCards(const engine::Collider* collider) const {
  return ByTrigger(pickGameCards, collider);
}

void Level::SetPickGameCardsCollected(const engine::Collider* collider) {
  if (PickGameCards* cards = GetPickGameCards(collider)) cards->SetCollected(true);
}

RVTicket* Level::GetRVTicket(const engine::Collider* collider) const {
  return ByTrigger(rvTicket, collider);
}

void Level::CollectRVTicket(const engine::Collider* collider) {
  if (RVTicket* ticket = GetRVTicket(collider)) ticket->Collect(false);
}

void Level::SetActiveRVTicket(bool state) {
  if (RVTicket* ticket = rvTicket.Get()) ticket->GetGameObject()->SetActive(state);
}

bool Level::HaveActiveRVTicket() const { return ActiveInScene(rvTicket.Get()); }

// One set reference of the three is enough, whether or not its object is active.
// ShowBonusLevelPortal manages only the first.
bool Level::HasBonusLevelPortal() const {
  return bonusLevelPortal || bonusLevelPortalGate || bonusLevelHardcorePortal;
}

// Showing needs a portal location in the level. Without one, a true `state` creates and moves
// nothing and only reaches the last line, which activates a portal that is already there.
void Level::ShowBonusLevelPortal(bool state, const std::shared_ptr<engine::Sprite>& background) {
  if (state && hasBonusLevelPortalLocation) {
    // A window reloading its levels shows the portal again: the one there is moved and
    // repictured, never joined by another.
    BonusLevelPortal* portal = bonusLevelPortal.Get();
    if (!portal) portal = ResourceHandler::LoadBonusLevelPortal();
    if (portal) {
      bonusLevelPortal = portal;
      engine::Transform* pose = portal->GetTransform();
      // Parented before it is placed, so the change of parent cannot disturb the pose and scale
      // set after it.
      pose->SetParent(GetTransform());
      const OrientedPoint place = TransformOrientedPoint(bonusLevelPortalLocation);
      pose->SetPositionAndRotation(place.position, place.rotation);
      pose->SetLocalScale(engine::Vec3::ONE);
      portal->SetLevel(this);
      // Without a background the portal keeps the picture it has.
      if (background) {
        if (engine::Image* image = portal->image.Get()) image->SetSprite(background);
      }
    }
  } else if (!state) {
    if (BonusLevelPortal* portal = bonusLevelPortal.Get()) {
      // Switched off before the destroy call, so the portal is out of the scene whenever the
      // destruction itself takes place.
      portal->GetGameObject()->SetActive(false);
      engine::Destroy(portal->GetGameObject());
    }
    bonusLevelPortal = nullptr;
  }
  // After a hide the reference is already null, so this line only ever switches a portal on.
  if (BonusLevelPortal* portal = bonusLevelPortal.Get()) portal->GetGameObject()->SetActive(state);
}

// This and the three methods below have empty bodies: a call is accepted and has no effect,
// whatever its arguments.
void Level::ShowBonusLevelPortal_Particles_obsolete(bool, const std::shared_ptr<Environment>&) {}

void Level::ShowBonusLevelHardcorePortal_obsolete(bool, const std::shared_ptr<engine::Sprite>&) {}

void Level::ShowBonusLevelHardcorePortal_Particles_obsolete(bool,
                                                            const std::shared_ptr<Environment>&) {}

void Level::ShowBonusLevelPortalGate_obsolete(bool, const std::shared_ptr<Environment>&, bool) {}

}  // namespace game
