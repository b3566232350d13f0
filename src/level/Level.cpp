/*
 * Carries a level from placement through a start-up spread over several frames to its running
 * state. Init places the object and starts a routine that waits for Start, discards the setups,
 * keys and pickups that were not chosen, then raises the init, theme and loaded events on separate
 * frames. Surviving keys and pickups are indexed by trigger collider, and the activation and
 * counting methods walk those maps. Pose queries map level-space content through the object's pose
 * at the time of the call, while the progress measure relies on points cached by ResetLevel, so a
 * reset has to come first.
 */
#include "src/level/Level.h"

#include <algorithm>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "src/level/SoundEmitter.h"

namespace game {
namespace {

// Every declared field of the original, and nothing of its run.
template <class T>
void CopyDeclaredFields(T& to, const T& from) {
  // The fold assigns one member for each entry of Fields(), so a member missing from that list
  // keeps its default value in a copy.
  std::apply([&](const auto&... field) { ((to.*(field.member) = from.*(field.member)), ...); },
             T::Fields());
}

void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& objects) {
  for (const auto& object : objects) {
    if (engine::GameObject* go = object.Get()) engine::Destroy(go);
  }
  // Emptied so the list does not keep references to objects that are about to go.
  objects.clear();
}

}  // namespace

Level::Level() = default;

Level::Level(const Level& other) : CustomBehaviour(other), ILoadable(other) {
  CopyDeclaredFields(*this, other);
}

// The relay's listeners are of the delegate type the level's owners name.
static_assert(std::is_same_v<decltype(Level::OnSoundEmitterCreated)::Handler,
                             LevelDelegates::SoundEmitterCreated>);

void Level::Awake() {
  soundEmitterRelay = SoundEmitter::SoundEmitterCreated().Add(
      this, [this](SoundEmitter* emitter) { OnSoundEmitterCreated.Raise(emitter); });
}

// InitRoutine polls this flag, so nothing is set up until the object has started.
void Level::Start() { started = true; }

void Level::OnDestroy() {
  // The emitter event is static and the handler captures this level, so the registration has to
  // end with the level.
  SoundEmitter::SoundEmitterCreated().Remove(soundEmitterRelay);
  soundEmitterRelay = {};
}

engine::EventToken Level::AddOnLoaded(std::function<void()> handler) {
  return OnLoaded.Add(std::move(handler));
}

bool Level::RemoveOnLoaded(engine::EventToken token) { return OnLoaded.Remove(token); }

void Level::Init(const engine::Vector3& position, const engine::Quaternion& rotation,
                 bool pointStartIsPivot) {
  Place(position, rotation, pointStartIsPivot);
  StartRoutine(InitRoutine());
}

void Level::Place(const engine::Vector3& position, const engine::Quaternion& rotation,
                  bool pointStartIsPivot) {
  if (pointStart.isNone()) {
    engine::Log::Error("[Level] " + GetGameObject()->GetName() +
                       ": the start pose is not set; placed as if it were the zero pose");
    // Stored in the field, not just used here, so later start-point queries and ResetLevel also
    // see a set pose.
    pointStart = OrientedPoint::zero();
  }
  const OrientedPoint target(position, rotation);
  OrientedPoint placement = target;
  // With an unrotated start point at z = 10 and an unrotated target at z = 50, the origin lies at
  // -10 seen from the start point, so the level goes to z = 40 and its start point lands on 50.
  if (pointStartIsPivot) {
    // The level origin seen from its start point, carried to the target.
    placement = target.TransformOrientedPoint(
        pointStart.InverseTransformOrientedPoint(OrientedPoint::zero()));
  }
  engine::Transform* own = transform();
  own->SetLocalPosition(placement.position);
  own->SetLocalRotation(placement.rotation);
}

void Level::RaiseLoaded() {
  OnLoaded.Raise();
  OnLoaded.Clear();
}

void Level::RelaySoundEmitter(SoundEmitter* emitter) { OnSoundEmitterCreated.Raise(emitter); }

engine::Routine Level::InitRoutine() {
  while (!started) co_await engine::NextFrame{};
  if (engine::Light* light = mainLight.Get()) light->SetEnabled(false);
  ActivateLevelSetup();
  // This and the next call read the difficulties and groups prepared by the loader.
  SetupKeys();
  SetupCollectables();
  SetupPipes();
  SetupTutorialTargets();
  // Destroyed objects go at the end of the frame, so after this wait the discarded setups, keys
  // and containers are gone before OnLevelInit is raised.
  co_await engine::NextFrame{};

  OnLevelInit.Raise(this);
  co_await engine::NextFrame{};

  OnLevelThemeChanged.Raise(this);
  if (!skipSkinablesSetupAtInit) SetupSkinables();
  HideStations();
  SetActiveHardcoreSectionEntry(hardcoreSectionEntryActive);
  HideBonusLevelPortalPlatforms();
  co_await engine::NextFrame{};

  RaiseLoaded();
  initialized = true;
}

void Level::ActivateLevelSetup() {
  // With setup 3 active, the objects of 1, 2, 4 and 5 are destroyed. If the active value is none
  // of these five, all five lists lose their objects.
  for (int n = 1; n <= 5; ++n) {
    const auto setup = static_cast<LevelSetup>(n);
    if (setup == activeLevelSetup) continue;
    DestroyAll(*GetSetupList(setup));
  }
}

void Level::SetupKeys() {
  for (const auto& entry : collectableKeys) {
    CollectableKey* key = entry.Get();
    if (!key) continue;
    // Every key with a prepared difficulty stays, even when two share one; with nothing prepared,
    // all keys are destroyed.
    const bool kept = std::find(activeCollectableKeys.begin(), activeCollectableKeys.end(),
                                key->difficulty) != activeCollectableKeys.end();
    if (kept) {
      currentCollectableKeys.Assign(key->triggerCollider.Get(), key);
    } else {
      engine::Destroy(key->GetGameObject());
    }
  }
}

void Level::SetupCollectables() {
  for (const auto& entry : collectableContainers) {
    CollectableContainer* container = entry.Get();
    if (!container) continue;
    const CollectableTypes* type = activeCollectableGroups.Find(container->collectableGroup);
    // A group that was not prepared has no pickup type to load, so its whole container object is
    // removed.
    if (!type) {
      engine::Destroy(container->GetGameObject());
      continue;
    }
    container->LoadCollectable(*type);
    Collectable* pickup = container->collectable.Get();
    // The catalogue said what is missing; the placeholder stays empty.
    if (!pickup) continue;
    currentCollectables.Assign(pickup->trigger.Get(), pickup);
    pickup->SetAppearanceForGroup(container->collectableGroup);
    pickup->uniqueID = container->uniqueID;
  }
}

void Level::SetupPipes() {
  engine::Transform* own = transform();
  // Only direct children are examined, so a pipe nested deeper is not collected and
  // SetPipesMaterial does not reach it. A tagged child without a renderer is skipped.
  for (int i = 0; i < own->GetChildCount(); ++i) {
    engine::GameObject* child = own->GetChild(i)->GetGameObject();
    if (!child->CompareTag("Pipe")) continue;
    if (engine::Renderer* renderer = child->GetComponent<engine::Renderer>()) {
      pipeRenderers.emplace_back(renderer);
    }
  }
}

void Level::SetupSkinables() {
  // Generic because the eight lists hold unrelated types that share the member names used here;
  // each look must match its list's skin type.
  auto give = [](auto& obstacles, auto look) {
    for (const auto& entry : obstacles) {
      auto* obstacle = entry.Get();
      if (!obstacle) continue;
      obstacle->skinLocked = false;
      obstacle->skin = look;
      // Last, so the update runs with the lock open and the new look in place.
      obstacle->UpdateSkin();
    }
  };
  give(skinableBoxes, skinBoxes);
  give(skinableCrates, skinCrates);
  give(skinableWalls, skinWalls);
  give(skinableSpikes, skinSpikes);
  give(skinableSliders, skinSliders);
  give(skinableHammers, skinHammers);
  give(skinablePropellers, skinPropellers);
  give(skinableBarriers, skinBarriers);
}

void Level::SetPipesMaterial(const std::shared_ptr<engine::Material>& material) {
  // The list is filled during the init routine; a call before that changes nothing. All pipes
  // share the one material, so a later change to it shows on each of them.
  for (const auto& pipe : pipeRenderers) {
    if (engine::Renderer* renderer = pipe.Get()) renderer->SetSharedMaterial(material);
  }
}

void Level::PrepareActiveCollectableKey(int32_t difficulty, int32_t levelID_unused) {
  (void)levelID_unused;
  // Keeps each difficulty in the list once, however often it is prepared.
  if (std::find(activeCollectableKeys.begin(), activeCollectableKeys.end(), difficulty) ==
      activeCollectableKeys.end()) {
    activeCollectableKeys.push_back(difficulty);
  }
}

void Level::PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type) {
  activeCollectableGroups.Assign(group, type);
}

void Level::SetActiveCollectables(bool state) {
  for (const auto& [trigger, pickup] : currentCollectables) {
    // The map can outlive a pickup, so a reference that no longer resolves is skipped.
    if (Collectable* live = pickup.Get()) live->GetGameObject()->SetActive(state);
  }
}

void Level::SetActiveCollectableKeys(bool state) {
  for (const auto& [trigger, key] : currentCollectableKeys) {
    if (CollectableKey* live = key.Get()) live->GetGameObject()->SetActive(state);
  }
}

void Level::ResetLevel() {
  // The cached points follow the pose of this moment; moving the level afterwards needs another
  // reset before progress is right again.
  const OrientedPoint pose = Pose();
  if (!pointStart.isNone()) {
    levelStartWorldPoint = pose.TransformPoint(
        pointStart.TransformPoint(engine::Vector3(0, 0, -PROGRESS_START_BEHIND)));
  }
  // An unset finish leaves the previously cached point, at first the world origin; the start above
  // behaves alike. Both are refreshed before the event, so its listeners can already read
  // progress.
  if (!pointFinish.isNone()) levelFinishWorldPoint = pose.TransformPoint(pointFinish.position);
  OnLevelReset.Raise(this);
}

void Level::SetEnablePhysics(bool state) {
  physicsEnabled = state;
  for (const auto& entry : staticColliders) {
    if (engine::Collider* collider = entry.Get()) collider->SetEnabled(state);
  }
  OnLevelEnablePhysics.Raise(this, state);
}

void Level::StartLevel() { OnLevelStart.Raise(this); }

void Level::Pause(bool state) { OnLevelPause.Raise(this, state); }

void Level::Destroy() {
  // Raised first, so listeners run while the level's objects still exist.
  OnLevelDestroy.Raise(this);
  engine::Destroy(GetGameObject());
}

void Level::SetTheme(std::shared_ptr<LevelTheme> theme) {
  levelTheme = std::move(theme);
  if (initialized) OnLevelThemeChanged.Raise(this);
}

std::map<CollectableTypes, int> Level::GetCollectablesCount() const {
  std::map<CollectableTypes, int> counts;
  for (const auto& [trigger, pickup] : currentCollectables) {
    // A type without live pickups is absent from the map rather than present with 0.
    if (const Collectable* live = pickup.Get()) ++counts[live->type];
  }
  return counts;
}

void Level::DestroyDummyPlatforms() {
  if (engine::GameObject* start = platformStart.Get()) engine::Destroy(start);
  if (engine::GameObject* finish = platformFinish.Get()) engine::Destroy(finish);
}

void Level::PrepareForGame() {
  // Drops references only; unlike ActivateLevelSetup, it leaves the listed objects in the scene.
  for (int n = 1; n <= 5; ++n) GetSetupList(static_cast<LevelSetup>(n))->clear();
  checkpointsV2.clear();
  checkpoints.clear();
  spawnpoints.clear();
  collectableKeys.clear();
  collectableContainers.clear();
  staticColliders.clear();
  cameraPaths.clear();
  skinableBoxes.clear();
  skinableCrates.clear();
  skinableWalls.clear();
  skinableSpikes.clear();
  skinableSliders.clear();
  skinableHammers.clear();
  skinablePropellers.clear();
  skinableBarriers.clear();
  hardcoreSectionEntry.clear();
  bonusLevelPortalPlatform.clear();
  spawnPointStart = OrientedPoint::zero();
  spawnPointDebug = OrientedPoint::zero();
}

OrientedPoint Level::Pose() const {
  const engine::Transform* own = GetTransform();
  // Position and rotation only: the object's scale plays no part in poses mapped through this.
  return OrientedPoint(own->GetPosition(), own->GetRotation());
}

OrientedPoint Level::TransformOrientedPoint(const OrientedPoint& pose) const {
  return Pose().TransformOrientedPoint(pose);
}

OrientedPoint Level::InverseTransformOrientedPoint(const OrientedPoint& pose) const {
  return Pose().InverseTransformOrientedPoint(pose);
}

OrientedPoint Level::GetPointStart(engine::Space space) const {
  // Self hands back the stored pose unchanged, so it is the form to ask for when testing whether
  // the start point is set.
  return space == engine::Space::Self ? pointStart : TransformOrientedPoint(pointStart);
}

OrientedPoint Level::GetPointFinish(engine::Space space) const {
  return space == engine::Space::Self ? pointFinish : TransformOrientedPoint(pointFinish);
}

OrientedPoint Level::GetPanoramaPoint(engine::Space space) const {
  (void)space;
  // Tested before mapping, since a none pose moved by the level's pose might no longer be
  // recognised as none.
  if (panoramaPoint.isNone()) return OrientedPoint::none();
  return TransformOrientedPoint(panoramaPoint);
}

OrientedPoint Level::GetFinishPoint() const {
  const FinishPlatform* platform = finishPlatform.Get();
  return platform ? platform->GetFinishPoint() : OrientedPoint::zero();
}

OrientedPoint Level::GetStartSpawnPoint(engine::Space space) const {
  OrientedPoint pose(DEFAULT_SPAWN_POSITION, engine::Quaternion(1, 0, 0, 0));
  if (hasSpawnPointDebug) {
    pose = spawnPointDebug;
  } else if (hasSpawnPointStart) {
    pose = spawnPointStart;
  }
  // The fallback is a level-space pose too: for an unrotated level at (0, 0, 100) the world answer
  // is (0, 0.7, 100).
  return space == engine::Space::Self ? pose : TransformOrientedPoint(pose);
}

std::vector<PointsPath> Level::GetCameraPaths(engine::Space space) const {
  if (space == engine::Space::Self || cameraPaths.empty()) return cameraPaths;
  const engine::Transform* own = GetTransform();
  std::vector<PointsPath> world;
  world.reserve(cameraPaths.size());
  for (const PointsPath& path : cameraPaths) {
    // Copied field by field, so a field added to PointsPath must be added here as well. Length and
    // step carry over unchanged because moving and turning preserve distances, which holds as long
    // as the level is not scaled.
    PointsPath mapped;
    mapped.length = path.length;
    mapped.pointsStep = path.pointsStep;
    mapped.calculationRadius = path.calculationRadius;
    mapped.isOnGround = path.isOnGround;
    mapped.points.reserve(path.points.size());
    for (const engine::Vector3& point : path.points)
      mapped.points.push_back(own->TransformPoint(point));
    world.push_back(std::move(mapped));
  }
  return world;
}

float Level::GetStartToFinishProgress(const engine::Vector3& worldPosition) const {
  const float fromStart = engine::Vec3::Distance(worldPosition, levelStartWorldPoint);
  const float toFinish = engine::Vec3::Distance(worldPosition, levelFinishWorldPoint);
  // Compares straight-line distances, not distance along the course: 30 from the start point and
  // 90 from the finish gives 30 / 120 = 0.25. The lower bound of 1 prevents a division by zero
  // when both points and the position coincide, where the result is 0.
  return fromStart / std::clamp(fromStart + toFinish, 1.0f, 2147483648.0f);
}

}  // namespace game
