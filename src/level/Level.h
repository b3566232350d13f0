#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/json/Field.h"
#include "engine/math/MathTypes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceJsonTraits.h"
#include "engine/resources/Sprite.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/Environment.h"
#include "src/foundation/ILoadable.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ObstacleSkins.h"
#include "src/foundation/OrientedPoint.h"
#include "src/foundation/PointsPath.h"
#include "src/level/BonusLevelPortal.h"
#include "src/level/Checkpoint.h"
#include "src/level/CheckpointV2.h"
#include "src/level/CoinPot.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableContainer.h"
#include "src/level/CollectableKey.h"
#include "src/level/FinishPlatform.h"
#include "src/level/LevelJson.h"
#include "src/level/LevelSetup.h"
#include "src/level/PickGameCards.h"
#include "src/level/RVTicket.h"
#include "src/level/SkinableBarrier.h"
#include "src/level/SkinableBox.h"
#include "src/level/SkinableCrate.h"
#include "src/level/SkinableHammer.h"
#include "src/level/SkinablePropeller.h"
#include "src/level/SkinableSlider.h"
#include "src/level/SkinableSpike.h"
#include "src/level/SkinableWall.h"
#include "src/level/SlotMachine.h"
#include "src/level/Spawnpoint.h"
#include "src/level/SubLevel.h"
#include "src/level/TutorialTarget.h"

namespace game {

class SoundEmitter;

// The callback types of Level's events.
class LevelDelegates {
 public:
  using SoundEmitterCreated = std::function<void(SoundEmitter*)>;
};

// The runtime root of one level or level section. A level ships as a template
// ("LevelPrefabs/<name>/<name>") whose parts are its descendants, listed in its fields and bound
// to it (content/LevelPrefabs/README.md says what a template must hold). Its loader instantiates
// it, prepares which pickup groups and key difficulties it keeps, and calls Init with the pose
// its start point must land on. The level then initialises over the following frames:
//   the frame its object first updates: the level's setup, keys, pickups and pipes;
//   the next frame: OnLevelInit (locked skinable obstacles load their own looks);
//   the next: OnLevelThemeChanged, then every skinable obstacle unlocked and given the level's
//   look of its kind (unless skipSkinablesSetupAtInit);   the next: OnLoaded, once.
// OnLoaded then forgets its subscribers, so a later subscriber is never called. From there the
// owner drives the level: SetActiveCollectables and SetActiveCollectableKeys; for the level in
// play SetEnablePhysics(true), ResetLevel, StartLevel; for the others ResetLevel,
// SetEnablePhysics(false); Pause around pause screens; Destroy at the end. Each of those raises
// one event, heard by the level's parts (LevelPart) in the order they were linked.
//
// Poses of the content are kept in the level's own space ("self") and mapped to the world by the
// level object's pose on request; the none pose marks one that is not set. Levels sit at the scene
// root, so their local pose is their world pose.
//
// The queries and controls play states use during a run (spawnpoints, checkpoints, pickups,
// keys, the hardcore detour) are at the end; their misses log the errors named there and answer
// with the stated fallback.
class Level : public CustomBehaviour, public ILoadable {
 public:
  static constexpr std::string_view TYPE_NAME = "Level";
  // The respawn pose when a level has neither a start nor a developer spawn pose.
  static inline const engine::Vector3 DEFAULT_SPAWN_POSITION{0, 0.7f, 0};
  // How far behind its start point the progress measure begins.
  static constexpr float PROGRESS_START_BEHIND = 8;

  Level();
  // A copy takes the baked fields only; its lists of the run start empty.
  Level(const Level& other);

  // Baked fields, in template order.
  int32_t id = -1;
  int32_t version = -1;
  std::string prefix;
  std::shared_ptr<LevelTheme> levelTheme;
  LevelSetup activeLevelSetup = LevelSetup::Default;
  std::vector<engine::Ref<engine::GameObject>> setup1;
  std::vector<engine::Ref<engine::GameObject>> setup2;
  std::vector<engine::Ref<engine::GameObject>> setup3;
  std::vector<engine::Ref<engine::GameObject>> setup4;
  std::vector<engine::Ref<engine::GameObject>> setup5;
  // Above 0: the gates before and after this level show a portal into that world.
  int32_t environmentID = 0;
  SkinsBox skinBoxes = SkinsBox::PlaceHolder;
  SkinsCrate skinCrates = SkinsCrate::PlaceHolder;
  SkinsWall skinWalls = SkinsWall::PlaceHolder;
  SkinsSpike skinSpikes = SkinsSpike::PlaceHolder;
  SkinsSlider skinSliders = SkinsSlider::PlaceHolder;
  SkinsHammer skinHammers = SkinsHammer::PlaceHolder;
  SkinsPropeller skinPropellers = SkinsPropeller::PlaceHolder;
  SkinsBarrier skinBarriers = SkinsBarrier::PlaceHolder;
  // An authoring light; switched off at init.
  engine::Ref<engine::Light> mainLight;
  bool hasSpawnPointStart = false;
  OrientedPoint spawnPointStart;
  bool hasSpawnPointDebug = false;
  OrientedPoint spawnPointDebug;
  engine::Ref<FinishPlatform> finishPlatform;
  // Consecutive levels are joined finish to start.
  OrientedPoint pointStart = OrientedPoint::none();
  OrientedPoint pointFinish = OrientedPoint::none();
  // Placeholders of the authoring tool, destroyed by every loader.
  engine::Ref<engine::GameObject> platformStart;
  engine::Ref<engine::GameObject> platformFinish;
  OrientedPoint panoramaPoint = OrientedPoint::none();
  bool hasPortalLocation = false;
  OrientedPoint portalLocation;
  // Places for the bonus-level portal and its two older kinds.
  bool hasBonusLevelPortalLocation = false;
  OrientedPoint bonusLevelPortalLocation;
  bool hasBonusLevelHardcorePortalLocation = false;
  OrientedPoint bonusLevelHardcorePortalLocation;
  bool hasBonusLevelPortalGateLocation = false;
  OrientedPoint bonusLevelPortalGateLocation;
  // Where the season event's collectables go.
  bool hasSeasonCollectItem = false;
  OrientedPoint seasonCollectItemLocation;
  bool hasSeasonCollectPack = false;
  OrientedPoint seasonCollectPackLocation;
  // Platforms that belong to the bonus-level portal; hidden at init.
  std::vector<engine::Ref<engine::GameObject>> bonusLevelPortalPlatform;
  engine::Ref<BonusLevelPortal> bonusLevelPortal;
  engine::Ref<BonusLevelPortal> bonusLevelHardcorePortal;
  engine::Ref<BonusLevelPortal> bonusLevelPortalGate;
  bool hardcoreSectionEntryActive = false;
  std::vector<engine::Ref<engine::GameObject>> hardcoreSectionEntry;
  OrientedPoint hardcoreSectionLocation = OrientedPoint::none();
  std::vector<engine::Ref<SubLevel>> hardcoreSectionLevels;
  std::vector<engine::Ref<Checkpoint>> checkpoints;
  std::vector<engine::Ref<CheckpointV2>> checkpointsV2;
  std::vector<engine::Ref<Spawnpoint>> spawnpoints;
  // The reward stations, each optional; the init hides them.
  engine::Ref<RVTicket> rvTicket;
  engine::Ref<CoinPot> coinPot;
  engine::Ref<SlotMachine> slotMachine;
  engine::Ref<PickGameCards> pickGameCards;
  // Leaves the skinable obstacles' looks as baked instead of giving them the level's.
  bool skipSkinablesSetupAtInit = false;
  std::vector<engine::Ref<SkinableBox>> skinableBoxes;
  std::vector<engine::Ref<SkinableCrate>> skinableCrates;
  std::vector<engine::Ref<SkinableWall>> skinableWalls;
  std::vector<engine::Ref<SkinableSpike>> skinableSpikes;
  std::vector<engine::Ref<SkinableSlider>> skinableSliders;
  std::vector<engine::Ref<SkinableHammer>> skinableHammers;
  std::vector<engine::Ref<SkinablePropeller>> skinablePropellers;
  std::vector<engine::Ref<SkinableBarrier>> skinableBarriers;
  // Switched on and off with the level's physics.
  std::vector<engine::Ref<engine::Collider>> staticColliders;
  std::vector<engine::Ref<CollectableKey>> collectableKeys;
  std::vector<engine::Ref<CollectableContainer>> collectableContainers;
  std::vector<PointsPath> cameraPaths;
  std::vector<engine::Ref<TutorialTarget>> tutorialTargets;

  // State of the run.
  // Key difficulties to keep, and which pickup type each group gets: prepared by the loader.
  std::vector<int32_t> activeCollectableKeys;
  engine::OrderedMap<CollectableGroups, CollectableTypes> activeCollectableGroups;
  // The kept keys and the pickups made at init, by their trigger colliders.
  engine::OrderedMap<const engine::Collider*, engine::Ref<CollectableKey>> currentCollectableKeys;
  engine::OrderedMap<const engine::Collider*, engine::Ref<Collectable>> currentCollectables;
  std::vector<engine::Ref<engine::Renderer>> pipeRenderers;
  bool physicsEnabled = true;
  // The level's first-frame callback has run; the init routine has finished.
  bool started = false;
  bool initialized = false;
  // The tutorial targets by group, each group in index order: made at init.
  std::map<int, std::vector<engine::Ref<TutorialTarget>>> tutorialTargetGroups;
  // Cached by ResetLevel for the progress measure.
  engine::Vector3 levelStartWorldPoint{0, 0, 0};
  engine::Vector3 levelFinishWorldPoint{0, 0, 0};

  // Raised once, at the end of the init; its subscribers are forgotten right after.
  engine::OwnedEvent<Level> OnLoaded;
  // Every sound emitter that announces itself while the level exists, whichever level it belongs
  // to: with several levels loaded, each relays each emitter.
  engine::OwnedEvent<Level, SoundEmitter*> OnSoundEmitterCreated;
  engine::OwnedEvent<Level, Level*> OnLevelInit;
  engine::OwnedEvent<Level, Level*> OnLevelReset;
  engine::OwnedEvent<Level, Level*, bool> OnLevelEnablePhysics;
  engine::OwnedEvent<Level, Level*> OnLevelStart;
  engine::OwnedEvent<Level, Level*, bool> OnLevelPause;
  engine::OwnedEvent<Level, Level*> OnLevelDestroy;
  engine::OwnedEvent<Level, Level*> OnLevelThemeChanged;

  // The level's creation: it starts relaying the sound emitters' announcements; it stops when
  // its object goes. Kinds of level that override these call them.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // ILoadable: OnLoaded.
  engine::EventToken AddOnLoaded(std::function<void()> handler) override;
  bool RemoveOnLoaded(engine::EventToken token) override;

  // Life cycle.
  // Places the level (with the pivot flag its start point lands on the pose) and starts its init
  // routine. A start pose that was never set is taken as the zero pose, with an error naming the
  // level: placing by it would throw the level to the edge of the float range.
  virtual void Init(const engine::Vector3& position, const engine::Quaternion& rotation,
                    bool pointStartIsPivot);
  // Take effect only when called before the init routine sets the pickups up (loaders call them
  // in the frame of Init). The second argument of the key's is not used.
  virtual void PrepareActiveCollectableKey(int32_t difficulty, int32_t levelID_unused);
  virtual void PrepareActiveCollectableGroup(CollectableGroups group, CollectableTypes type);
  virtual void SetActiveCollectables(bool state);
  void SetActiveCollectableKeys(bool state);
  // Caches the world points 8 m behind the start and at the finish, then raises OnLevelReset.
  virtual void ResetLevel();
  // Switches the static colliders, then raises OnLevelEnablePhysics.
  virtual void SetEnablePhysics(bool state);
  virtual void StartLevel();
  virtual void Pause(bool state);
  // Raises OnLevelDestroy, then destroys the level object at the end of the frame.
  virtual void Destroy();
  // After init each call raises OnLevelThemeChanged; before, the init's own event carries it.
  virtual void SetTheme(std::shared_ptr<LevelTheme> theme);
  // Every pickup made at init by type, collected ones included.
  virtual std::map<CollectableTypes, int> GetCollectablesCount() const;
  void DestroyDummyPlatforms();
  // The bake's reset of the baked lists (and of the two spawn poses to the zero pose).
  void PrepareForGame();
  // Every "Pipe" child's renderer gets the material.
  void SetPipesMaterial(const std::shared_ptr<engine::Material>& material);

  // Poses and paths.
  OrientedPoint TransformOrientedPoint(const OrientedPoint& pose) const;
  OrientedPoint InverseTransformOrientedPoint(const OrientedPoint& pose) const;
  OrientedPoint GetPointStart(engine::Space space) const;
  OrientedPoint GetPointFinish(engine::Space space) const;
  // None when not set; otherwise in the world.
  OrientedPoint GetPanoramaPoint(engine::Space space) const;
  // The finish platform's finish pose once the level has one; the zero pose without.
  virtual OrientedPoint GetFinishPoint() const;
  // The developer spawn pose, else the start spawn pose, else (0, 0.7, 0).
  virtual OrientedPoint GetStartSpawnPoint(engine::Space space) const;
  // World: new paths every call, points mapped to the world, on-ground flags shared.
  virtual std::vector<PointsPath> GetCameraPaths(engine::Space space) const;
  // 0 at the point 8 m before the start, 1 at the finish, from the points the last reset cached.
  float GetStartToFinishProgress(const engine::Vector3& worldPosition) const;
  engine::Light* GetMainLight() const { return mainLight.Get(); }
  int32_t GetId() const { return id; }

  // Spawnpoints. Lookups compare the collider with each spawnpoint's trigger.
  // Not found: "GetSpawnpoint() -> No spawnpoint found for collider: <object>", the zero pose.
  OrientedPoint GetSpawnpoint(const engine::Collider* spawnpointCollider,
                              engine::Space space) const;
  int32_t GetSpawnpointNumber(const engine::Collider* spawnpointCollider) const;
  bool HaveSpawnpoint(const engine::Collider* spawnpointCollider) const;
  // Not found: "GetSpawnpoint() -> No spawnpoint found for number: <n>", the none pose.
  OrientedPoint GetSpawnpointByNumber(int32_t spawnpointNumber, engine::Space space) const;
  bool IsSpawnpointAvailable(int32_t spawnpointNumber) const;
  // -1 for a level without spawnpoints.
  int32_t GetLastSpawnPointNumber() const;
  int32_t GetLastAvailableSpawnPointNumber() const;
  void SetSpawnpointActivated(const engine::Collider* spawnpointCollider, bool state);
  void SetSpawnpointActivated(int32_t spawnpointNumber, bool state);
  void SetActiveSpawnpoints(bool state);
  // Which spawnpoints are offered: below 3 the first only at 0 and, with three or more, the last
  // only below 2; from 3 only the middle one of three or more.
  void SetDifficulty(int32_t difficulty);
  // A new spawnpoint from the catalogue, numbered after the others, posed by its arrow. Nothing
  // when the catalogue has none.
  Spawnpoint* AddSpawnpoint(const engine::Vector3& position, const engine::Quaternion& rotation);

  // Checkpoints.
  void SetCheckpointActivated(const engine::Collider* collider, bool state);
  // Not found: "GetCheckpointNumber() -> No checkpoint found for collider: <object>", -1.
  int32_t GetCheckpointNumber(const engine::Collider* collider) const;
  std::vector<bool> GetCheckpointsState() const;
  void SetCheckpointV2Activated(const engine::Collider* collider, bool state);
  bool IsCheckpointV2Spawnpoint(const engine::Collider* collider) const;
  // As baked, no space conversion. Not found: "GetCheckpointV2Spawnpoint() -> No checkpoint
  // found for collider: <object>", the zero pose.
  OrientedPoint GetCheckpointV2Spawnpoint(const engine::Collider* collider) const;
  // Not found: "GetCheckpointV2Number() -> No checkpoint found for collider: <object>", -1.
  int32_t GetCheckpointV2Number(const engine::Collider* collider) const;
  bool AllCheckpointsActivated() const { return true; }
  void SetAllCheckpointsActivated();
  int32_t GetBowlingPinsCount() const { return 0; }

  // Pickups and keys.
  // The pickup flies to target as the camera sees it; unknown, silently, for a collider that is
  // no pickup of the level.
  CollectableTypes CollectCollectable(const engine::Collider* collectableCollider,
                                      engine::Camera* camera, engine::Transform* target);
  void CollectKey(const engine::Collider* keyCollider);
  // Empty when the keys hold each difficulty 0 to n-1 once; else " Missing keys: ..." and
  // " Duplicate keys: ...".
  std::string VerifyKeys() const;

  // The hardcore detour.
  bool HasHardcoreSectionEntry() const;
  bool HasHardcoreSection() const;
  void SetActiveHardcoreSectionEntry(bool isActive);
  bool HasActiveHardcoreSection() const;
  OrientedPoint GetHardcoreSectionLocation(engine::Space space) const;
  void SetActiveHardcoreSection(bool isActive);

  // Tutorial targets. Activating one activates every target before it in its group too and
  // answers the one after it (none after the last, or for a collider that is no target's).
  TutorialTarget* SetTutorialTargetActivated(const engine::Collider* triggerCollider);
  TutorialTarget* SetTutorialTargetActivated(TutorialTarget* target);
  // The group's targets in index order; empty for a group the level lacks.
  std::vector<TutorialTarget*> GetTutorialTargets(int group) const;

  // The reward stations (none, false or nothing for a station the level lacks).
  // Shows or hides the pot; its look changes every 24 levels, cycling through its variants.
  void SetActiveCoinPot(bool state);
  // Active in the scene, its parents included.
  bool HaveActiveCoinPot() const;
  CoinPot* GetCoinPot(const engine::Collider* collider) const;
  void SetCoinPotCollected(const engine::Collider* collider);
  // Shown, the machine is uncollected, its reels back in it.
  void SetActiveSlotMachines(bool state);
  SlotMachine* GetSlotMachine(const engine::Collider* collider) const;
  SlotMachine* GetActiveSlotMachine() const;
  // Shown or hidden through its collected state, facing lookAt.
  void SetActivePickGameCards(bool state, engine::Transform* lookAt);
  bool HaveActivePickGameCards() const;
  PickGameCards* GetPickGameCards(const engine::Collider* collider) const;
  void SetPickGameCardsCollected(const engine::Collider* collider);
  RVTicket* GetRVTicket(const engine::Collider* collider) const;
  // The ticket flies away.
  void CollectRVTicket(const engine::Collider* collider);
  void SetActiveRVTicket(bool state);
  bool HaveActiveRVTicket() const;

  // The bonus-level portal.
  bool HasBonusLevelPortal() const;
  bool IsRVBonusLevelPortal() const { return false; }
  // Shown: a portal on the bonus-portal place (when the level has one) picturing the background;
  // the portal already shown is placed and pictured again, so there is never more than one.
  // Hidden: the portal is destroyed.
  void ShowBonusLevelPortal(bool state, const std::shared_ptr<engine::Sprite>& background);
  // The older kinds of portal: nothing.
  void ShowBonusLevelPortal_Particles_obsolete(bool state,
                                               const std::shared_ptr<Environment>& environment);
  void ShowBonusLevelHardcorePortal_obsolete(bool state,
                                             const std::shared_ptr<engine::Sprite>& background);
  void ShowBonusLevelHardcorePortal_Particles_obsolete(
      bool state, const std::shared_ptr<Environment>& environment);
  void ShowBonusLevelPortalGate_obsolete(bool state,
                                         const std::shared_ptr<Environment>& environment,
                                         bool isRVPortal);

  // The objects of a setup; none for Default.
  std::vector<engine::Ref<engine::GameObject>>* GetSetupList(LevelSetup setup);

  static auto Fields() {
    return std::make_tuple(
        engine::Field("id", &Level::id), engine::Field("version", &Level::version),
        engine::Field("prefix", &Level::prefix), engine::Field("levelTheme", &Level::levelTheme),
        engine::Field("activeLevelSetup", &Level::activeLevelSetup),
        engine::Field("setup1", &Level::setup1), engine::Field("setup2", &Level::setup2),
        engine::Field("setup3", &Level::setup3), engine::Field("setup4", &Level::setup4),
        engine::Field("setup5", &Level::setup5),
        engine::Field("environmentID", &Level::environmentID),
        engine::Field("skinBoxes", &Level::skinBoxes),
        engine::Field("skinCrates", &Level::skinCrates),
        engine::Field("skinWalls", &Level::skinWalls),
        engine::Field("skinSpikes", &Level::skinSpikes),
        engine::Field("skinSliders", &Level::skinSliders),
        engine::Field("skinHammers", &Level::skinHammers),
        engine::Field("skinPropellers", &Level::skinPropellers),
        engine::Field("skinBarriers", &Level::skinBarriers),
        engine::Field("mainLight", &Level::mainLight),
        engine::Field("hasSpawnPointStart", &Level::hasSpawnPointStart),
        engine::Field("spawnPointStart", &Level::spawnPointStart),
        engine::Field("hasSpawnPointDebug", &Level::hasSpawnPointDebug),
        engine::Field("spawnPointDebug", &Level::spawnPointDebug),
        engine::Field("finishPlatform", &Level::finishPlatform),
        engine::Field("pointStart", &Level::pointStart),
        engine::Field("pointFinish", &Level::pointFinish),
        engine::Field("platformStart", &Level::platformStart),
        engine::Field("platformFinish", &Level::platformFinish),
        engine::Field("panoramaPoint", &Level::panoramaPoint),
        engine::Field("hasPortalLocation", &Level::hasPortalLocation),
        engine::Field("portalLocation", &Level::portalLocation),
        engine::Field("hardcoreSectionEntryActive", &Level::hardcoreSectionEntryActive),
        engine::Field("hardcoreSectionEntry", &Level::hardcoreSectionEntry),
        engine::Field("hardcoreSectionLocation", &Level::hardcoreSectionLocation),
        engine::Field("hardcoreSectionLevels", &Level::hardcoreSectionLevels),
        engine::Field("checkpoints", &Level::checkpoints),
        engine::Field("checkpointsV2", &Level::checkpointsV2),
        engine::Field("spawnpoints", &Level::spawnpoints),
        engine::Field("skipSkinablesSetupAtInit", &Level::skipSkinablesSetupAtInit),
        engine::Field("skinableBoxes", &Level::skinableBoxes),
        engine::Field("skinableCrates", &Level::skinableCrates),
        engine::Field("skinableWalls", &Level::skinableWalls),
        engine::Field("skinableSpikes", &Level::skinableSpikes),
        engine::Field("skinableSliders", &Level::skinableSliders),
        engine::Field("skinableHammers", &Level::skinableHammers),
        engine::Field("skinablePropellers", &Level::skinablePropellers),
        engine::Field("skinableBarriers", &Level::skinableBarriers),
        engine::Field("staticColliders", &Level::staticColliders),
        engine::Field("collectableKeys", &Level::collectableKeys),
        engine::Field("collectableContainers", &Level::collectableContainers),
        engine::Field("cameraPaths", &Level::cameraPaths),
        engine::Field("tutorialTargets", &Level::tutorialTargets),
        engine::Field("hasBonusLevelPortalLocation", &Level::hasBonusLevelPortalLocation),
        engine::Field("bonusLevelPortalLocation", &Level::bonusLevelPortalLocation),
        engine::Field("hasBonusLevelHardcorePortalLocation",
                      &Level::hasBonusLevelHardcorePortalLocation),
        engine::Field("bonusLevelHardcorePortalLocation", &Level::bonusLevelHardcorePortalLocation),
        engine::Field("hasBonusLevelPortalGateLocation", &Level::hasBonusLevelPortalGateLocation),
        engine::Field("bonusLevelPortalGateLocation", &Level::bonusLevelPortalGateLocation),
        engine::Field("hasSeasonCollectItem", &Level::hasSeasonCollectItem),
        engine::Field("seasonCollectItemLocation", &Level::seasonCollectItemLocation),
        engine::Field("hasSeasonCollectPack", &Level::hasSeasonCollectPack),
        engine::Field("seasonCollectPackLocation", &Level::seasonCollectPackLocation),
        engine::Field("bonusLevelPortalPlatform", &Level::bonusLevelPortalPlatform),
        engine::Field("bonusLevelPortal", &Level::bonusLevelPortal),
        engine::Field("bonusLevelHardcorePortal", &Level::bonusLevelHardcorePortal),
        engine::Field("bonusLevelPortalGate", &Level::bonusLevelPortalGate),
        engine::Field("rvTicket", &Level::rvTicket), engine::Field("coinPot", &Level::coinPot),
        engine::Field("slotMachine", &Level::slotMachine),
        engine::Field("pickGameCards", &Level::pickGameCards));
  }

 protected:
  // For the kinds of level that assemble others (CompositeLevel): Init's placement without its
  // routine, and the raises of the events only Level may raise.
  void Place(const engine::Vector3& position, const engine::Quaternion& rotation,
             bool pointStartIsPivot);
  // Raises OnLoaded and forgets its subscribers.
  void RaiseLoaded();
  void RelaySoundEmitter(SoundEmitter* emitter);

 private:
  engine::Routine InitRoutine();
  void ActivateLevelSetup();
  void SetupKeys();
  void SetupCollectables();
  void SetupPipes();
  void SetupTutorialTargets();
  // Every skinable obstacle unlocked and given the level's look of its kind.
  void SetupSkinables();
  // The init hides the reward stations, and the bonus portal's platforms after the detour.
  void HideStations();
  void HideBonusLevelPortalPlatforms();
  // The level object's world pose.
  OrientedPoint Pose() const;
  const Spawnpoint* FindSpawnpoint(const engine::Collider* collider) const;
  std::string NameOf(const engine::Collider* collider) const;

  engine::EventToken soundEmitterRelay;
};

}  // namespace game
