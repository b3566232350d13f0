// The level's queries and controls of a run: spawnpoints, checkpoints, pickups and keys, the
// hardcore detour and the setup lists.
#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/Level.h"

namespace game {
namespace {

// The list of numbers, each followed by ", ", without its last separator.
std::string Joined(const std::string& list) {
  // Drops the last two characters, so "0, 2, " becomes "0, 2". The size check matters because the
  // unsigned subtraction would wrap on a shorter string.
  return list.size() >= 2 ? list.substr(0, list.size() - 2) : list;
}

// The part of a list whose trigger is `collider`; none for none.
template <class T>
T* FindByTrigger(const std::vector<engine::Ref<T>>& parts, const engine::Collider* collider) {
  // Without this check, a null collider would match the first part that has no trigger collider
  // set.
  if (!collider) return nullptr;
  for (const auto& entry : parts) {
    T* part = entry.Get();
    // The first match in list order wins if two parts share a trigger.
    if (part && part->triggerCollider.Get() == collider) return part;
  }
  return nullptr;
}

// Every part of a list whose trigger is `collider`.
template <class T, class Act>
void ForEachByTrigger(const std::vector<engine::Ref<T>>& parts, const engine::Collider* collider,
                      Act act) {
  // As in FindByTrigger, a null collider must not match parts without a trigger.
  if (!collider) return;
  for (const auto& entry : parts) {
    T* part = entry.Get();
    if (part && part->triggerCollider.Get() == collider) act(*part);
  }
}

}  // namespace

std::string Level::NameOf(const engine::Collider* collider) const {
  // Used for the error messages, which are also built when the caller passed no collider.
  return collider ? collider->GetGameObject()->GetName() : std::string("none");
}

const Spawnpoint* Level::FindSpawnpoint(const engine::Collider* collider) const {
  return FindByTrigger(spawnpoints, collider);
}

OrientedPoint Level::GetSpawnpoint(const engine::Collider* spawnpointCollider,
                                   engine::Space space) const {
  const Spawnpoint* found = FindSpawnpoint(spawnpointCollider);
  if (!found) {
    engine::Log::Error("GetSpawnpoint() -> No spawnpoint found for collider: " +
                       NameOf(spawnpointCollider));
    // An unknown collider yields the zero pose, while the lookup by number below yields none(), so
    // callers can't test both results in the same way.
    return OrientedPoint::zero();
  }
  // The stored pose is relative to the level, so Self returns it untouched and any other space
  // converts it through the level's transform.
  return space == engine::Space::Self ? found->spawnPoint
                                      : TransformOrientedPoint(found->spawnPoint);
}

int32_t Level::GetSpawnpointNumber(const engine::Collider* spawnpointCollider) const {
  const Spawnpoint* found = FindSpawnpoint(spawnpointCollider);
  return found ? found->spawnpointNumber : -1;
}

bool Level::HaveSpawnpoint(const engine::Collider* spawnpointCollider) const {
  return FindSpawnpoint(spawnpointCollider) != nullptr;
}

OrientedPoint Level::GetSpawnpointByNumber(int32_t spawnpointNumber, engine::Space space) const {
  for (const auto& entry : spawnpoints) {
    const Spawnpoint* spawnpoint = entry.Get();
    // Empty entries are skipped, and with duplicate numbers the first in list order is used.
    if (!spawnpoint || spawnpoint->spawnpointNumber != spawnpointNumber) continue;
    return space == engine::Space::Self ? spawnpoint->spawnPoint
                                        : TransformOrientedPoint(spawnpoint->spawnPoint);
  }
  engine::Log::Error("GetSpawnpoint() -> No spawnpoint found for number: " +
                     std::to_string(spawnpointNumber));
  return OrientedPoint::none();
}

bool Level::IsSpawnpointAvailable(int32_t spawnpointNumber) const {
  for (const auto& entry : spawnpoints) {
    const Spawnpoint* spawnpoint = entry.Get();
    if (spawnpoint && spawnpoint->spawnpointNumber == spawnpointNumber) {
      // The first spawnpoint with this number decides, even if a later one with the same number is
      // active.
      return spawnpoint->GetGameObject()->IsActiveSelf();
    }
  }
  return false;
}

int32_t Level::GetLastSpawnPointNumber() const {
  // Sections and small levels have none.
  for (auto it = spawnpoints.rbegin(); it != spawnpoints.rend(); ++it) {
    // Takes the last entry of the list that still exists, which is the highest number only if the
    // list is in ascending order.
    if (const Spawnpoint* spawnpoint = it->Get()) return spawnpoint->spawnpointNumber;
  }
  return -1;
}

int32_t Level::GetLastAvailableSpawnPointNumber() const {
  for (auto it = spawnpoints.rbegin(); it != spawnpoints.rend(); ++it) {
    const Spawnpoint* spawnpoint = it->Get();
    // Same backward walk, but passing over points switched off, for example by SetDifficulty.
    if (spawnpoint && spawnpoint->GetGameObject()->IsActiveSelf()) {
      return spawnpoint->spawnpointNumber;
    }
  }
  return -1;
}

void Level::SetSpawnpointActivated(const engine::Collider* spawnpointCollider, bool state) {
  ForEachByTrigger(spawnpoints, spawnpointCollider,
                   [state](Spawnpoint& spawnpoint) { spawnpoint.SetActivated(state); });
}

void Level::SetSpawnpointActivated(int32_t spawnpointNumber, bool state) {
  for (const auto& entry : spawnpoints) {
    Spawnpoint* spawnpoint = entry.Get();
    // No early exit here: every spawnpoint with this number is changed, unlike the lookups, which
    // stop at the first.
    if (spawnpoint && spawnpoint->spawnpointNumber == spawnpointNumber) {
      spawnpoint->SetActivated(state);
    }
  }
}

void Level::SetActiveSpawnpoints(bool state) {
  for (const auto& entry : spawnpoints) {
    if (Spawnpoint* spawnpoint = entry.Get()) spawnpoint->GetGameObject()->SetActive(state);
  }
}

void Level::SetDifficulty(int32_t difficulty) {
  const size_t n = spawnpoints.size();
  if (n == 0) return;
  auto setActive = [this](size_t index, bool state) {
    if (Spawnpoint* spawnpoint = spawnpoints[index].Get()) {
      spawnpoint->GetGameObject()->SetActive(state);
    }
  };
  // Below 3 just the two ends are switched, and the points between keep the state they had. With
  // five points, 0 turns on the first and the last, 1 the last alone, and 2 turns both off.
  if (difficulty < 3) {
    setActive(0, difficulty == 0);
    // With one or two points the last is left alone: a single point is also the first, and would
    // otherwise be overwritten here.
    if (n >= 3) setActive(n - 1, difficulty < 2);
    return;
  }
  // The lower of the two middles when the count is even.
  const size_t middle = n % 2 == 1 ? n / 2 : n / 2 - 1;
  // From 3 up the middle point alone stays on: index 2 of five, index 1 of four. With fewer than
  // three points all are turned off.
  for (size_t i = 0; i < n; ++i) setActive(i, n >= 3 && i == middle);
}

Spawnpoint* Level::AddSpawnpoint(const engine::Vector3& position,
                                 const engine::Quaternion& rotation) {
  Spawnpoint* added = ResourceHandler::LoadSpawnpoint();
  if (!added) return nullptr;
  // Counted before the append, so the fourth point in the list gets number 4. Empty entries count
  // too.
  added->spawnpointNumber = static_cast<int32_t>(spawnpoints.size()) + 1;
  spawnpoints.emplace_back(added);
  engine::Transform* body = added->GetTransform();
  body->SetParent(transform(), true);
  // Set after the parenting, so that the requested pose is what remains whatever the parent change
  // did to it.
  body->SetPositionAndRotation(position, rotation);
  body->SetLocalScale(engine::Vector3(1, 1, 1));
  added->GetGameObject()->SetName("Spawnpoint " + std::to_string(added->spawnpointNumber) +
                                  " (added)");
  // Linking only subscribes to the level's events, so the starting state, Init and the level's
  // current physics setting are applied directly below.
  added->SetLevel(this);
  added->SetActivated(false);
  added->Init();
  added->EnablePhysics(physicsEnabled);
  // The "Arrow" child marks where the ball is put. It is read after the body has been placed,
  // because it moves with it, and turned into level space like the other stored poses. The marker
  // is then removed; without one, spawnPoint stays as loaded.
  if (engine::Transform* arrow = body->Find("Arrow")) {
    added->spawnPoint = InverseTransformOrientedPoint(OrientedPoint(*arrow));
    engine::Destroy(arrow->GetGameObject());
  }
  return added;
}

void Level::SetCheckpointActivated(const engine::Collider* collider, bool state) {
  ForEachByTrigger(checkpoints, collider,
                   [state](Checkpoint& checkpoint) { checkpoint.SetActivated(state); });
}

int32_t Level::GetCheckpointNumber(const engine::Collider* collider) const {
  if (const Checkpoint* checkpoint = FindByTrigger(checkpoints, collider)) {
    return checkpoint->checkpointNumber;
  }
  engine::Log::Error("GetCheckpointNumber() -> No checkpoint found for collider: " +
                     NameOf(collider));
  return -1;
}

std::vector<bool> Level::GetCheckpointsState() const {
  std::vector<bool> states;
  states.reserve(checkpoints.size());
  for (const auto& entry : checkpoints) {
    const Checkpoint* checkpoint = entry.Get();
    // An empty entry counts as not activated instead of being skipped, so result i always belongs
    // to checkpoints[i].
    states.push_back(checkpoint && checkpoint->isActivated);
  }
  return states;
}

void Level::SetCheckpointV2Activated(const engine::Collider* collider, bool state) {
  ForEachByTrigger(checkpointsV2, collider,
                   [state](CheckpointV2& checkpoint) { checkpoint.SetActivated(state); });
}

bool Level::IsCheckpointV2Spawnpoint(const engine::Collider* collider) const {
  const CheckpointV2* checkpoint = FindByTrigger(checkpointsV2, collider);
  // An unknown collider gives false without an error, so this can be asked before
  // GetCheckpointV2Spawnpoint, which logs one.
  return checkpoint && checkpoint->isSpawnpoint;
}

OrientedPoint Level::GetCheckpointV2Spawnpoint(const engine::Collider* collider) const {
  if (const CheckpointV2* checkpoint = FindByTrigger(checkpointsV2, collider)) {
    // Returned exactly as stored; there is no choice of space here as there is for spawnpoints.
    return checkpoint->spawnpoint;
  }
  engine::Log::Error("GetCheckpointV2Spawnpoint() -> No checkpoint found for collider: " +
                     NameOf(collider));
  return OrientedPoint::zero();
}

int32_t Level::GetCheckpointV2Number(const engine::Collider* collider) const {
  if (const CheckpointV2* checkpoint = FindByTrigger(checkpointsV2, collider)) {
    return checkpoint->checkpointNumber;
  }
  engine::Log::Error("GetCheckpointV2Number() -> No checkpoint found for collider: " +
                     NameOf(collider));
  return -1;
}

void Level::SetAllCheckpointsActivated() {
  for (const auto& entry : checkpoints) {
    if (Checkpoint* checkpoint = entry.Get()) checkpoint->SetActivated(true);
  }
  for (const auto& entry : checkpointsV2) {
    if (CheckpointV2* checkpoint = entry.Get()) checkpoint->SetActivated(true);
  }
}

CollectableTypes Level::CollectCollectable(const engine::Collider* collectableCollider,
                                           engine::Camera* camera, engine::Transform* target) {
  const engine::Ref<Collectable>* entry = currentCollectables.Find(collectableCollider);
  Collectable* pickup = entry ? entry->Get() : nullptr;
  // The found entry must still exist and still own this collider. Anything else is reported as
  // unknown, and no pickup is collected.
  if (!pickup || !collectableCollider || pickup->trigger.Get() != collectableCollider) {
    return CollectableTypes::unknown;
  }
  // Camera and target are handed over first, so they are in place when Collect runs.
  pickup->cam = camera;
  pickup->target = target;
  pickup->Collect(false);
  return pickup->type;
}

void Level::CollectKey(const engine::Collider* keyCollider) {
  const engine::Ref<CollectableKey>* entry = currentCollectableKeys.Find(keyCollider);
  CollectableKey* key = entry ? entry->Get() : nullptr;
  // The same checks as for pickups, but a collider that matches no key is ignored silently.
  if (key && keyCollider && key->triggerCollider.Get() == keyCollider) key->Collect(false);
}

std::string Level::VerifyKeys() const {
  // A correct set of n keys has the difficulties 0 to n - 1, once each. Three keys with 0, 2 and 2
  // give " Missing keys: 1 Duplicate keys: 2", and a correct or empty set gives an empty string.
  const int32_t n = static_cast<int32_t>(collectableKeys.size());
  std::string missing;
  std::string duplicate;
  for (int32_t d = 0; d < n; ++d) {
    const auto count = std::count_if(
        collectableKeys.begin(), collectableKeys.end(),
        [d](const engine::Ref<CollectableKey>& key) { return key && key->difficulty == d; });
    // A difficulty outside the range is not named itself, but it shows up here, since it leaves
    // one of the expected numbers without a key.
    if (count == 0) missing += std::to_string(d) + ", ";
    if (count > 1) duplicate += std::to_string(d) + ", ";
  }
  std::string result;
  if (!missing.empty()) result += " Missing keys: " + Joined(missing);
  if (!duplicate.empty()) result += " Duplicate keys: " + Joined(duplicate);
  return result;
}

bool Level::HasHardcoreSectionEntry() const { return !hardcoreSectionEntry.empty(); }

bool Level::HasHardcoreSection() const {
  // Both halves are needed: the entry objects in the level and at least one loaded piece of the
  // detour.
  return HasHardcoreSectionEntry() && !hardcoreSectionLevels.empty();
}

void Level::SetActiveHardcoreSectionEntry(bool isActive) {
  for (const auto& entry : hardcoreSectionEntry) {
    if (engine::GameObject* go = entry.Get()) go->SetActive(isActive);
  }
  // Recorded even when the entry list is empty; HasActiveHardcoreSection therefore checks the
  // lists as well as this flag.
  hardcoreSectionEntryActive = isActive;
}

bool Level::HasActiveHardcoreSection() const {
  return HasHardcoreSection() && hardcoreSectionEntryActive;
}

OrientedPoint Level::GetHardcoreSectionLocation(engine::Space space) const {
  return space == engine::Space::Self ? hardcoreSectionLocation
                                      : TransformOrientedPoint(hardcoreSectionLocation);
}

void Level::SetActiveHardcoreSection(bool isActive) {
  // Goes through the entry's setter so that hardcoreSectionEntryActive changes together with the
  // pieces.
  SetActiveHardcoreSectionEntry(isActive);
  for (const auto& entry : hardcoreSectionLevels) {
    if (SubLevel* sub = entry.Get()) sub->GetGameObject()->SetActive(isActive);
  }
}

// Hands out the level's own list, not a copy, so changes made through the pointer alter the level,
// and it must not be used after the level is gone. Default has no list and gives null, which
// callers have to check for.
std::vector<engine::Ref<engine::GameObject>>* Level::GetSetupList(LevelSetup setup) {
  switch (setup) {
    case LevelSetup::Setup_1:
      return &setup1;
    case LevelSetup::Setup_2:
      return &setup2;
    case LevelSetup::Setup_3:
      return &setup3;
    case LevelSetup::Setup_4:
      return &setup4;
    case LevelSetup::Setup_5:
      return &setup5;
    case LevelSetup::Default:
      break;
  }
  return nullptr;
}

}  // namespace game
