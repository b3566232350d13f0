/*
 * Plays one level and links it to the hub that moves the ball. Begin and BeginSections load
 * content and pass it to Play, which initialises the level and leaves the rest to its OnLoaded
 * event; BeginCampaign takes a level already laid out and goes straight to TakeTheBall.
 * TakeTheBall puts the ball on the start pose and subscribes the run to the hub's events, whose
 * handlers then turn colliders into collected items, counters and respawn poses. Level and hub are
 * held as references that can go empty, so the handlers fetch and test what they need on each
 * call.
 */
#include "src/level/LevelRun.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Vec3.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/ball/views/SphereManager.h"
#include "src/ball/views/VisualSphereGameController.h"
#include "src/ball/views/VisualSphereView.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/GameEvents.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/level/CoinChestTarget.h"
#include "src/level/CompositeLevel.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/TimedRun.h"

namespace game {

namespace {
const std::string TAG = "[LevelRun] ";
}

LevelRun* LevelRun::Current() { return Single<LevelRun>::Get(); }

// The function-local static is built on the first call, so the callback can be assigned through
// the returned reference at any point of start-up.
std::function<void(SharedData&, SoundEmitter*)>& LevelRun::OnSoundEmitterCreated() {
  static std::function<void(SharedData&, SoundEmitter*)> configure;
  return configure;
}

LevelRun* LevelRun::Begin(SharedData& shared, std::string_view templateName) {
  Level* level = ResourceHandler::LoadLevel(templateName, "");
  if (!level) return nullptr;
  // A name that reads as a level name numbers the level, as the chain numbers its levels.
  LevelMetadata metadata;
  // When the name does not parse, the level keeps the id it was loaded with. The numbering has to
  // precede Play, which prepares the collectable key from level->id.
  if (ResourceHandler::TryParseLevelSceneName(templateName, metadata)) {
    level->id = metadata.levelID;
    level->version = metadata.levelVersion;
    level->prefix = metadata.levelPrefix;
  }
  return Play(shared, *level, templateName);
}

LevelRun* LevelRun::BeginSections(SharedData& shared, std::string_view poolName,
                                  const std::vector<std::string>& sectionNames) {
  // Refused before anything is loaded, because worlds.front() below needs at least one section.
  if (sectionNames.empty()) {
    engine::Log::Error(TAG + "a course of no sections of " + std::string(poolName));
    return nullptr;
  }
  // All sections are loaded before the course object exists. If the third of four is missing, only
  // the first two need destroying and no half-built course remains.
  std::vector<Level*> sections;
  for (const std::string& name : sectionNames) {
    Level* section = ResourceHandler::LoadLevel(name, poolName);
    if (!section) {
      for (Level* loaded : sections) engine::Destroy(loaded->GetGameObject());
      return nullptr;
    }
    sections.push_back(section);
  }
  CompositeLevel* course = CompositeLevel::Create("Sections " + std::string(poolName));
  // The three flags have to be set before Play, since Play runs Init on the course.
  course->initGates = true;
  course->initPortals = true;
  course->initSectionsSpawnpoints = true;
  for (Level* section : sections) course->AddLevel(section);
  std::string name = std::string(poolName) + "/";
  for (size_t i = 0; i < sectionNames.size(); ++i) name += (i ? "," : "") + sectionNames[i];
  LevelRun* run = Play(shared, *course, name);

  // World 1 stands in when there is no economy to ask for the selected environment.
  const int32_t selected = shared.economy ? shared.economy->GetSelectedEnvironment() : 1;
  std::vector<int32_t> worlds;
  for (Level* section : sections) {
    // A section with an environmentID of 0 or less inherits the world before it, and the first one
    // inherits the selected world. With world 1 selected and section ids 0, 3, 0, the list becomes
    // 1, 3, 3.
    const int32_t before = worlds.empty() ? selected : worlds.back();
    worlds.push_back(section->environmentID > 0 ? section->environmentID : before);
  }
  // Portal i joins sections i and i + 1, so worlds 1, 3, 3 give portal 0 the change from 1 to 3
  // and portal 1 the change from 3 to 3. The second bound keeps worlds[i + 1] in range whatever
  // the number of portals.
  for (size_t i = 0; i < course->portals.size() && i + 1 < worlds.size(); ++i) {
    if (EnvironmentPortal* portal = course->portals[i].Get()) {
      portal->Activate(worlds[i], worlds[i + 1]);
    }
  }
  EnvironmentSetter::instance()->SetUpEnvironment(worlds.front());
  // Called once by hand because the listener that follows is not yet subscribed when the first
  // world is set up.
  run->RefreshSnow();
  // Crossing into the snow world brings its snow, crossing out takes it away.
  EnvironmentSetter::OnEnvironmentChanged().Add(run, [run](int32_t) { run->RefreshSnow(); });
  return run;
}

void LevelRun::RefreshSnow() {
  Gameplay* hub = gameplay.Get();
  if (!hub) return;
  // The camera is optional here: without an operator a null camera is passed on, while a missing
  // hub ends the refresh altogether.
  const CameraOperator* camera = hub->GetCameraOperator();
  EnvironmentSetter::instance()->RefreshSnow(hub->GetVantuTarget(),
                                             camera ? camera->theCamera.Get() : nullptr);
}

LevelRun* LevelRun::Play(SharedData& shared, Level& played, std::string_view name) {
  Level* level = &played;
  // Both lambdas below keep this raw pointer, so the shared data must outlive the level's loading
  // and its emitter announcements.
  SharedData* context = &shared;
  // Before the init, which announces the emitters.
  level->OnSoundEmitterCreated.Add(level, [context](SoundEmitter* emitter) {
    // The callback is looked up at each announcement, not captured, so one assigned after this
    // subscription still takes effect. An empty callback skips the emitter.
    if (const auto& configure = OnSoundEmitterCreated()) configure(*context, emitter);
  });
  level->DestroyDummyPlatforms();
  level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
  level->PrepareActiveCollectableKey(0, level->id);
  level->Init(engine::Vec3::ZERO, engine::Quaternion(1, 0, 0, 0), true);

  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  // These fields are filled before the OnLoaded subscription, because OnLevelLoaded reads the
  // level and TakeTheBall reads the hub and the name.
  run->gameplay = shared.gameplay;
  run->level = level;
  run->templateName = std::string(name);
  Single<LevelRun>::Set(run);
  level->OnLoaded.Add(run, [run, context] { run->OnLevelLoaded(context); });
  engine::Log::Info(TAG + run->templateName + " loading");
  return run;
}

void LevelRun::OnLevelLoaded(SharedData* shared) {
  // The level may have been destroyed between Play and this event; the run then stays idle with
  // running still false.
  Level* played = level.Get();
  if (!played) return;
  played->SetActiveCollectables(true);
  played->SetActiveCollectableKeys(true);
  played->SetEnablePhysics(true);
  played->ResetLevel();
  played->StartLevel();
  // The ball comes last, after the reset and start, so that its spawn pose and camera paths are
  // read from a level that is already set up.
  TakeTheBall(shared, true);
  // The flag is read at this moment only, so whoever wants a timed run has to set it on the
  // returned run before the level reports itself loaded.
  if (timed) TimedRun::Attach(*this);
}

LevelRun* LevelRun::BeginCampaign(SharedData& shared) {
  LevelManager* manager = shared.levelManager;
  // A missing manager and a manager without a current level end in the same error, but the second
  // one also logs the levels in the window.
  Level* current = manager ? manager->currentLevel() : nullptr;
  if (!current) {
    engine::Log::Error(TAG + "the campaign has no current level to play" +
                       (manager ? " in [" + manager->CurrentLevelsToString() + "]" : ""));
    return nullptr;
  }
  // The window's levels are prepared through the manager as a group, so none of the per-level
  // steps of OnLevelLoaded are repeated here. No OnLoaded event is awaited either: the ball is
  // taken before this method returns.
  manager->ActivateEnvironmentPortals(manager->currentLevelID);
  manager->ResetLevels(false);
  manager->StartLevels();
  auto* run = engine::GameObject::Create("LevelRun")->AddComponent<LevelRun>();
  run->gameplay = shared.gameplay;
  run->level = current;
  run->templateName = current->GetGameObject()->GetName();
  Single<LevelRun>::Set(run);
  engine::Log::Info(TAG + "campaign window [" + manager->CurrentLevelsToString() + "], playing " +
                    run->templateName);
  run->TakeTheBall(&shared, false);
  return run;
}

// Shared end of both ways to start. Without a level it does nothing; without a hub it logs an
// error and leaves running false, though NoNetManager has already been told the level. A null
// shared only skips the visual sphere.
void LevelRun::TakeTheBall(SharedData* shared, bool showBonusPortal) {
  Level* played = level.Get();
  Gameplay* hub = gameplay.Get();
  if (!played) return;
  NoNetManager::SetCurrentLevel(played);
  if (!hub) {
    engine::Log::Error(TAG + templateName + " loaded, but there is no gameplay hub to play it");
    return;
  }
  hub->SetMaxTopSpeed(GameConfig::TOPSPEED_MAX);
  hub->SetTopSpeed(GameConfig::TOPSPEED_MAX);
  hub->SetHandling(GameConfig::HANDLING_MAX);
  if (VisualSphereView* view = shared ? shared->currentSphereView : nullptr) {
    // A view that yields no controller leaves the hub's present one in place.
    if (VisualSphereGameController* controller = SphereManager::PrepareForGame(view)) {
      hub->SetVisualSphereGameController(controller);
    }
  }
  // The spawn pose has to be stored before Respawn below, which takes no pose of its own. The 0
  // passed there means no extra camera distance, unlike the 5 used after a fall.
  hub->SetSpawnPoint(played->GetStartSpawnPoint(engine::Space::World));
  hub->EnableCamera(true);
  if (CameraOperator* camera = hub->GetCameraOperator()) {
    camera->SetCameraPaths(played->GetCameraPaths(engine::Space::World));
  }
  hub->SetCameraMode(CameraOperator::Mode::game);
  hub->ActivateCamera(true);
  hub->Activate();
  hub->Respawn(0);
  hub->SetInteractable(true);
  // Subscribed after the respawn, so events raised while the ball is being placed do not reach the
  // counters.
  hub->OnCollectableReached.Add(this, [this](engine::Collider* c) { OnCollectableReached(c); });
  hub->OnKeyReached.Add(this, [this](engine::Collider* c) { OnKeyReached(c); });
  hub->OnSpawnpointReached.Add(this, [this](engine::Collider* c) { OnSpawnpointReached(c); });
  hub->OnSphereDeath.Add(this, [this] { OnSphereDeath(); });
  ShowStations(*played, *hub, showBonusPortal);
  ListenToStations(*hub);
  running = true;
  engine::Log::Info(TAG + templateName + " loaded; the ball is on its start");
}

void LevelRun::OnCollectableReached(engine::Collider* collider) {
  Level* played = level.Get();
  Gameplay* hub = gameplay.Get();
  if (!played || !hub) return;
  const CameraOperator* camera = hub->GetCameraOperator();
  const VisualSphereGameController* controller = hub->GetVisualSphereGameController();
  // The collected item is given the visual sphere's transform as its target, or the hub's own
  // target when no controller is set.
  engine::Transform* target =
      controller ? controller->GetTransform() : hub->GetVantuTarget()->GetTransform();
  const CollectableTypes type =
      played->CollectCollectable(collider, camera ? camera->theCamera.Get() : nullptr, target);
  // Other types have been collected by the call above, but they neither raise the coin count nor
  // fire the coin event.
  if (type != CollectableTypes::coin) return;
  ++coins;
  GameEvents::Fire_OnCoinReached(GameType::none);
}

void LevelRun::OnKeyReached(engine::Collider* collider) {
  Level* played = level.Get();
  // Checking the current keys first means an unrelated collider changes no count and fires no
  // event.
  if (!played || !played->currentCollectableKeys.Find(collider)) return;
  played->CollectKey(collider);
  ++keys;
  GameEvents::Fire_OnKeyReached(GameType::none);
}

void LevelRun::OnSpawnpointReached(engine::Collider* collider) {
  Level* played = level.Get();
  Gameplay* hub = gameplay.Get();
  if (!played || !hub || !played->HaveSpawnpoint(collider)) return;
  // While the lock holds, the spawnpoint is not marked as activated and the hub keeps its earlier
  // pose, so a fall still leads back there.
  if (!NoNetManager::spawnpointsActive()) {
    engine::Log::Info(TAG + "the no-network lock keeps the spawnpoint");
    return;
  }
  played->SetSpawnpointActivated(collider, true);
  hub->SetSpawnPoint(played->GetSpawnpoint(collider, engine::Space::World));
  ++spawnpointsReached;
  engine::Log::Info(TAG + "spawnpoint " + std::to_string(played->GetSpawnpointNumber(collider)) +
                    " reached");
}

void LevelRun::OnSphereDeath() {
  Gameplay* hub = gameplay.Get();
  if (!hub) return;
  ++falls;
  engine::Log::Info(TAG + "the ball fell; back to the last spawn pose");
  // The hub uses the pose it was last given: the level's start, or the latest spawnpoint accepted
  // by OnSpawnpointReached.
  hub->Respawn(RESPAWN_CAMERA_OFFSET);
}

void LevelRun::ShowStations(Level& played, Gameplay& hub, bool showBonusPortal) {
  const CameraOperator* camera = hub.GetCameraOperator();
  engine::Camera* gameCamera = camera ? camera->theCamera.Get() : nullptr;
  // Stays null without a game camera, and the machine and cards are then given a null transform to
  // face.
  engine::Transform* facing = gameCamera ? gameCamera->GetTransform() : nullptr;
  played.SetActiveCoinPot(true);
  played.SetActiveSlotMachines(true);
  if (SlotMachine* machine = played.slotMachine.Get()) machine->SetLookAt(facing);
  played.SetActivePickGameCards(true, facing);
  played.SetActiveRVTicket(true);
  if (showBonusPortal) played.ShowBonusLevelPortal(true, nullptr);
}

void LevelRun::ListenToStations(Gameplay& hub) {
  // One handler serves four events; OnStationReached works out the kind of station from the
  // collider alone.
  auto station = [this](engine::Collider* c) { OnStationReached(c); };
  hub.OnCoinPotEnter.Add(this, station);
  hub.OnSlotMachineEnter.Add(this, station);
  hub.OnPickGameCardsEnter.Add(this, station);
  hub.OnRVTicketReached.Add(this, station);
  hub.OnCoinChestTargetReached.Add(this,
                                   [this](engine::Collider* c) { OnCoinChestTargetReached(c); });
  hub.OnBonusLevelReached.Add(this, [this] { OnBonusLevelReached(); });
}

void LevelRun::OnStationReached(engine::Collider* collider) {
  Level* played = level.Get();
  if (!played || !collider) return;
  // The lookups run in turn and the first match wins. A collider that matches none returns early,
  // so the counter and the log cover real stations only.
  if (played->GetCoinPot(collider)) {
    played->SetCoinPotCollected(collider);
  } else if (SlotMachine* machine = played->GetSlotMachine(collider)) {
    machine->SetCollected(true);
  } else if (played->GetPickGameCards(collider)) {
    played->SetPickGameCardsCollected(collider);
  } else if (played->GetRVTicket(collider)) {
    played->CollectRVTicket(collider);
  } else {
    return;
  }
  ++stationsCollected;
  engine::Log::Info(TAG + collider->GetGameObject()->GetName() + " collected");
}

void LevelRun::OnCoinChestTargetReached(engine::Collider* collider) {
  // The target component sits on the parent of the object that carries the collider, so a collider
  // without a parent is ignored.
  engine::Transform* parent = collider ? collider->GetTransform()->GetParent() : nullptr;
  CoinChestTarget* target =
      parent ? parent->GetGameObject()->GetComponent<CoinChestTarget>() : nullptr;
  // The flag makes a second entry harmless: an opened chest is neither set nor logged again.
  if (!target || target->isCollected) return;
  target->SetCollected(true);
  engine::Log::Info(TAG + "the coin chest is open");
}

void LevelRun::OnBonusLevelReached() {
  Level* played = level.Get();
  BonusLevelPortal* portal = played ? played->bonusLevelPortal.Get() : nullptr;
  if (!portal || !portal->theCollider) return;
  // Reaching the portal switches off the object that holds its collider and logs it; no other
  // level is started from here.
  portal->theCollider->GetGameObject()->SetActive(false);
  engine::Log::Info(TAG + "the bonus portal is reached");
}

void LevelRun::OnDestroy() {
  // The hub's listeners hold a raw pointer to this run, and without removal the hub would call
  // into a destroyed object. The ten removals mirror the subscriptions in TakeTheBall and
  // ListenToStations, so a hub event added there needs its line here too. If the hub is already
  // gone there is nothing to unhook.
  if (Gameplay* hub = gameplay.Get()) {
    hub->OnCoinPotEnter.RemoveAll(this);
    hub->OnSlotMachineEnter.RemoveAll(this);
    hub->OnPickGameCardsEnter.RemoveAll(this);
    hub->OnRVTicketReached.RemoveAll(this);
    hub->OnCoinChestTargetReached.RemoveAll(this);
    hub->OnBonusLevelReached.RemoveAll(this);
    hub->OnCollectableReached.RemoveAll(this);
    hub->OnKeyReached.RemoveAll(this);
    hub->OnSpawnpointReached.RemoveAll(this);
    hub->OnSphereDeath.RemoveAll(this);
  }
  Single<LevelRun>::Release(this);
}

}  // namespace game
