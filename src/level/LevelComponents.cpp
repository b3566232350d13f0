/*
 * Makes the level code known to the rest of the program: component types go to the engine's
 * resources, values to the run report, and three kinds of start target to the start-up choice.
 * LevelComponents::Register is the entry point, and the report functions and target lambdas it
 * hands over do their work only when they are called back. The level, obstacle and station reports
 * look up the current run and its level afresh on each call, so they hold no pointer to a level
 * that may be gone. A start target works in two halves that share nothing but the text: check
 * answers with a refusal or an empty string, and takeOver reads the same text again and puts the
 * level, course or world on. Nothing is stored here between calls.
 */
#include "src/level/LevelComponents.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/base/Text.h"
#include "engine/core/BezierCurveComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/economy/Economy.h"
#include "src/economy/NoNetManager.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/foundation/SharedData.h"
#include "src/foundation/Single.h"
#include "src/foundation/StartTargets.h"
#include "src/level/BalancePlatform.h"
#include "src/level/BonusLevelPortal.h"
#include "src/level/BonusLevelPortalController.h"
#include "src/level/BonusPortalTester.h"
#include "src/level/BowlingPin.h"
#include "src/level/CameraPath.h"
#include "src/level/CampaignStart.h"
#include "src/level/Checkpoint.h"
#include "src/level/CheckpointV2.h"
#include "src/level/CinematicCamera.h"
#include "src/level/CoinChest.h"
#include "src/level/CoinChestTarget.h"
#include "src/level/CoinPot.h"
#include "src/level/Collectable.h"
#include "src/level/CollectableContainer.h"
#include "src/level/CollectableGroupsHelper.h"
#include "src/level/CollectableKey.h"
#include "src/level/Conveyor.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FXSnowing.h"
#include "src/level/FinishGate.h"
#include "src/level/FinishPlatform.h"
#include "src/level/GateChristmassLightShow.h"
#include "src/level/GenericVantuSphereTrigger.h"
#include "src/level/Hammer.h"
#include "src/level/HardSectionGate.h"
#include "src/level/HingePlatform.h"
#include "src/level/Level.h"
#include "src/level/LevelManager.h"
#include "src/level/LevelRun.h"
#include "src/level/MovingObject.h"
#include "src/level/MovingPlatform.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/PachinkoMachine.h"
#include "src/level/PickGameCards.h"
#include "src/level/Pipe.h"
#include "src/level/ProjectileSpawner.h"
#include "src/level/PushObject.h"
#include "src/level/RVTicket.h"
#include "src/level/RampTerrain.h"
#include "src/level/RotatePortalImage.h"
#include "src/level/Roullete.h"
#include "src/level/SkinBarrier.h"
#include "src/level/SkinBox.h"
#include "src/level/SkinCrate.h"
#include "src/level/SkinHammer.h"
#include "src/level/SkinHandler.h"
#include "src/level/SkinPropeller.h"
#include "src/level/SkinSlider.h"
#include "src/level/SkinSpike.h"
#include "src/level/SkinWall.h"
#include "src/level/SkinableBarrier.h"
#include "src/level/SkinableBox.h"
#include "src/level/SkinableCrate.h"
#include "src/level/SkinableHammer.h"
#include "src/level/SkinablePropeller.h"
#include "src/level/SkinableSlider.h"
#include "src/level/SkinableSpike.h"
#include "src/level/SkinableWall.h"
#include "src/level/SkullBridge.h"
#include "src/level/SlotMachine.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SpawnSchedule.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"
#include "src/level/SpawnerProjectile.h"
#include "src/level/Spawnpoint.h"
#include "src/level/SubLevel.h"
#include "src/level/TemporaryTerrain.h"
#include "src/level/Terrain.h"
#include "src/level/TicketView.h"
#include "src/level/Trampoline.h"
#include "src/level/TutorialTarget.h"
#include "src/level/TutorialZone.h"

namespace game {
namespace {

// What the level in play is made of: null without one.
RunReport::Value LevelReport() {
  // Two things can be absent, the run itself and the level it refers to. Either one makes the
  // whole entry null, which a reader of the report can tell apart from a level whose counts are
  // all 0.
  const LevelRun* run = LevelRun::Current();
  const Level* level = run ? run->level.Get() : nullptr;
  if (!level) return nullptr;
  int active = 0;
  // Empty entries and switched-off spawnpoints are passed over here, while the reported
  // "spawnpoints" is the plain size of the list. With 5 entries, of which 1 is empty and 2 are
  // inactive, the report says 5 spawnpoints and 2 active ones.
  for (const auto& spawnpoint : level->spawnpoints) {
    if (spawnpoint && spawnpoint->GetGameObject()->IsActiveSelf()) ++active;
  }
  const std::map<CollectableTypes, int> pickups = level->GetCollectablesCount();
  // The map need not have an entry for a type the level lacks, so the lookup goes through find and
  // gives 0 for a missing one. Indexing with [] would not compile on this const map. The lambda
  // holds the map by reference and is used only within this function, while the map is alive.
  auto count = [&pickups](CollectableTypes type) {
    const auto found = pickups.find(type);
    return found == pickups.end() ? 0 : found->second;
  };
  return RunReport::Value{{"name", level->GetGameObject()->GetName()},
                          {"id", level->id},
                          {"initialized", level->initialized},
                          {"spawnpoints", level->spawnpoints.size()},
                          {"activeSpawnpoints", active},
                          {"pickups",
                           {{"coin", count(CollectableTypes::coin)},
                            {"banana", count(CollectableTypes::banana)},
                            {"bomb", count(CollectableTypes::bomb)}}},
                          {"keys", level->currentCollectableKeys.Size()}};
}

// The obstacles of the level in play at exit: moving parts that advanced in this run, skinable
// obstacles with a loaded skin and those whose skin is missing, temporary tiles that are gone.
// Null without a level.
RunReport::Value ObstaclesReport() {
  const LevelRun* run = LevelRun::Current();
  const Level* level = run ? run->level.Get() : nullptr;
  if (!level) return nullptr;
  const engine::GameObject* root = level->GetGameObject();
  int moving = 0;
  // Counts parts, not steps: a part that advanced 500 steps adds 1, the same as a part that
  // advanced once, and a part that never advanced adds nothing.
  for (const MovingObject* part : root->GetComponentsInChildren<MovingObject>(true)) {
    if (part->AdvancedSteps() > 0) ++moving;
  }
  int skinned = 0;
  int missingSkins = 0;
  // The two tests are independent, and a handler that passes neither shows up in neither number.
  // With 10 handlers, 6 loaded and 1 missing its skin, the report says 6 and 1, and the other 3
  // cannot be seen in it. The sum is therefore not the number of skinable obstacles.
  for (const SkinHandler* handler : root->GetComponentsInChildren<SkinHandler>(true)) {
    if (handler->loadedSkin) ++skinned;
    if (handler->skinMissing) ++missingSkins;
  }
  int temporaryGone = 0;
  for (const TemporaryTerrain* tile : root->GetComponentsInChildren<TemporaryTerrain>(true)) {
    if (tile->disappeared) ++temporaryGone;
  }
  return RunReport::Value{{"moving", moving},
                          {"skinned", skinned},
                          {"missingSkins", missingSkins},
                          {"temporaryGone", temporaryGone}};
}

// Which reward stations of the level in play are shown at exit (a flown ticket is not). Null
// without a level.
RunReport::Value StationsReport() {
  const LevelRun* run = LevelRun::Current();
  const Level* level = run ? run->level.Get() : nullptr;
  if (!level) return nullptr;
  // The order of the two tests matters: rvTicket is followed only once the level has reported an
  // active ticket. A ticket that is active but already collected counts as not shown.
  const bool ticketShown = level->HaveActiveRVTicket() && !level->rvTicket->isCollected;
  return RunReport::Value{{"coinPot", level->HaveActiveCoinPot()},
                          {"slotMachine", level->GetActiveSlotMachine() != nullptr},
                          {"pickGameCards", level->HaveActivePickGameCards()},
                          {"rvTicket", ticketShown}};
}

// Null when there is no gameplay, when the gameplay has no camera operator, or when the operator
// holds no camera. Callers get that null as it is and have to allow for it.
engine::Camera* GameCamera(const SharedData& shared) {
  const CameraOperator* camera = shared.gameplay ? shared.gameplay->GetCameraOperator() : nullptr;
  return camera ? camera->theCamera.Get() : nullptr;
}

VantuTarget* PlayerBall(const SharedData& shared) {
  return shared.gameplay ? shared.gameplay->GetVantuTarget() : nullptr;
}

// A world put on at once, with its snow, as a try-out does.
void ShowWorld(const SharedData& shared, int32_t world) {
  // The world is set up first and its snow refreshed second, with the ball and camera looked up at
  // that moment. Without gameplay both are passed on as null. No test is made for a world already
  // in place, so a call replaces whatever was applied before; LightTheStage does that test itself.
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(world);
  setter->RefreshSnow(PlayerBall(shared), GameCamera(shared));
}

// Start-up has applied the selected world already; a scene that skipped it gets one here.
void LightTheStage(const SharedData& shared) {
  // A negative environmentID means that no world has been applied yet. Any id from 0 up ends the
  // function here, so a world chosen earlier is not overwritten.
  if (EnvironmentSetter::instance()->environmentID >= 0) return;
  // World 1 is the fallback twice over: when there is no economy to ask, and when the selected
  // world cannot be loaded. If the economy selects 7 and 7 loads, 7 is shown; if it does not load,
  // 1 is shown, without a load test of its own unless it was also the selected one.
  const int world = shared.economy ? shared.economy->GetSelectedEnvironment() : 1;
  ShowWorld(shared, ResourceHandler::LoadEnvironment(world) ? world : 1);
}

void RegisterLevelTarget() {
  // The designated initializers have to keep the order in which the fields are declared, or the
  // call does not compile. The lambdas capture nothing and get all they need as arguments, so they
  // stay valid after this function returns.
  StartTargets::Register({
      .kind = "level",
      .usage = "level:<template name>",
      .summary = "a level of LevelPrefabs/ played from its start at the origin (demo_001_v01 ...)",
      .check = [](std::string_view name) -> std::string {
        // Tested before any path is built, so that an empty name is answered with a hint on what
        // to type and not with a path that has no name in it.
        if (name.empty()) return "a level template name is needed, such as demo_001_v01";
        const std::string path = ResourceHandler::GetLevelResourcePath(name);
        // An empty string is the sign of acceptance and any other text is the refusal. The suffix
        // is handed over separately, so the path quoted in the refusal below does not show it.
        if (engine::Resources::FileFor(path, ".object.json")) return "";
        return "no level template \"" + path + "\"";
      },
      .takeOver =
          [](SharedData& shared, std::string_view name) {
            // The world is put on before the run begins, so the level starts in a lit scene. Begin
            // can return null, and then there is no run to mark as timed.
            LightTheStage(shared);
            // Timed as the window would time the level, to a gate of its own.
            if (LevelRun* run = LevelRun::Begin(shared, name)) run->timed = true;
          },
      .ownCourse = true,
  });
}

void RegisterEnvironmentTarget() {
  StartTargets::Register({
      .kind = "environment",
      .usage = "environment:<id>",
      .summary = "that world put on once start-up has finished (1 ... 20, 806 the snow world)",
      .check = [](std::string_view id) -> std::string {
        // This tests whether a number was read, not whether it differs from zero: "0" passes here
        // and is then judged by LoadEnvironment. Text such as "snow" is refused for not being a
        // number, while a number without a world gets the second message.
        const std::optional<int32_t> world = engine::Text::ParseInt(id);
        if (!world) return "a world id is needed, such as 806";
        if (!ResourceHandler::LoadEnvironment(*world)) return "no world " + std::string(id);
        return "";
      },
      .takeOver =
          [](SharedData& shared, std::string_view id) {
            // Parsed again because only the text arrives here. Text that is no number leaves the
            // world as it is. This target does not set ownCourse, which therefore keeps its
            // default, because it changes the world and starts no course.
            if (const std::optional<int32_t> world = engine::Text::ParseInt(id)) {
              ShowWorld(shared, *world);
            }
          },
  });
}

// "<pool>/<name>,<name>,...": the pool and the section names, or the refusal.
struct SectionsArgument {
  std::string pool;
  std::vector<std::string> names;
  // Empty when the argument was accepted. It has to be looked at before the other two fields,
  // since a refusal for one bad section leaves the pool and the complete list of names filled in.
  std::string refusal;
};

// Reads the argument in one pass and stops at the first problem, so a refusal names one fault even
// if there are several. The result owns copies of its strings and does not depend on the text
// staying alive.
SectionsArgument ReadSectionsArgument(std::string_view text) {
  SectionsArgument read;
  const size_t slash = text.find('/');
  // Both sides of the first slash must hold something. "Demo" has no slash, "/A" has it at
  // position 0, and "Demo/" has it at 4 with a length of 5, so 4 + 1 equals the size; all three
  // are refused.
  if (text.empty() || slash == std::string_view::npos || slash == 0 || slash + 1 == text.size()) {
    read.refusal = "a pool and its sections are needed, such as Demo/001_v01_Start_1,001_v01_End_1";
    return read;
  }
  read.pool = std::string(text.substr(0, slash));
  // Only the first slash divides pool from names, so a later one stays part of a name. "Demo/A,B"
  // has its slash at 4, which gives the pool "Demo" and the names "A" and "B". The order of the
  // names is kept.
  read.names = engine::Text::Split(text.substr(slash + 1), ',');
  for (const std::string& name : read.names) {
    if (name.empty()) {
      read.refusal = "an empty section name in \"" + std::string(text) + "\"";
      return read;
    }
    // Each section is looked up within the pool, through the two-argument form of the path
    // function; the level target uses the form without a pool. A single missing template refuses
    // the whole course.
    const std::string path = ResourceHandler::GetLevelResourcePath(name, read.pool);
    if (!engine::Resources::FileFor(path, ".object.json")) {
      read.refusal = "no section template \"" + path + "\"";
      return read;
    }
  }
  return read;
}

void RegisterSectionsTarget() {
  StartTargets::Register({
      .kind = "sections",
      .usage = "sections:<pool>/<name>,<name>,...",
      .summary = "sections of LevelPrefabs/000_<pool>/ joined into one course, with gates at its "
                 "ends and world portals at its joints, played from its start at the origin",
      .check = [](std::string_view text) { return ReadSectionsArgument(text).refusal; },
      .takeOver =
          [](SharedData& shared, std::string_view text) {
            // The refusal is not looked at here, so this half counts on text that check accepts.
            // As with a single level, a null run means that nothing was begun and there is nothing
            // to time.
            const SectionsArgument read = ReadSectionsArgument(text);
            LevelRun* run = LevelRun::BeginSections(shared, read.pool, read.names);
            if (run) run->timed = true;
          },
      .ownCourse = true,
  });
}

}  // namespace

// Each call registers exactly the type between the angle brackets. Related types such as
// SkinHammer and SkinHammerMace therefore need a line each, and a new level component needs its
// own line here too.
void LevelComponents::Register() {
  engine::Resources::RegisterComponent<Level>();
  engine::Resources::RegisterComponent<LevelPart>();
  engine::Resources::RegisterComponent<CustomizableItem>();
  engine::Resources::RegisterComponent<SubLevel>();
  engine::Resources::RegisterComponent<CollectableContainer>();
  engine::Resources::RegisterComponent<CollectableKey>();
  engine::Resources::RegisterComponent<Collectable>();
  engine::Resources::RegisterComponent<CollectableCoin>();
  engine::Resources::RegisterComponent<CollectableBanana>();
  engine::Resources::RegisterComponent<CollectableBomb>();
  engine::Resources::RegisterComponent<CollectableDummy>();
  engine::Resources::RegisterComponent<CollectableEnergy>();
  engine::Resources::RegisterComponent<Spawnpoint>();
  engine::Resources::RegisterComponent<SpawnpointNoNet>();
  engine::Resources::RegisterComponent<TicketView>();
  engine::Resources::RegisterComponent<TicketSpawnpointController>();
  engine::Resources::RegisterComponent<Checkpoint>();
  engine::Resources::RegisterComponent<CheckpointV2>();
  engine::Resources::RegisterComponent<BowlingPin>();
  engine::Resources::RegisterComponent<MovingObject>();
  engine::Resources::RegisterComponent<RampTerrain>();
  engine::Resources::RegisterComponent<MovingPlatform>();
  engine::Resources::RegisterComponent<Hammer>();
  engine::Resources::RegisterComponent<HingePlatform>();
  engine::Resources::RegisterComponent<Conveyor>();
  engine::Resources::RegisterComponent<BalancePlatform>();
  engine::Resources::RegisterComponent<TemporaryTerrain>();
  engine::Resources::RegisterComponent<Terrain>();
  engine::Resources::RegisterComponent<SpeedBump>();
  engine::Resources::RegisterComponent<StartPlatform>();
  engine::Resources::RegisterComponent<SkullBridgeContainer>();
  engine::Resources::RegisterComponent<SkullBridgePlank>();
  engine::Resources::RegisterComponent<SkullBridgeHead>();
  engine::Resources::RegisterComponent<SkinBarrier>();
  engine::Resources::RegisterComponent<SkinBarrierSpike>();
  engine::Resources::RegisterComponent<SkinBox>();
  engine::Resources::RegisterComponent<SkinCrate>();
  engine::Resources::RegisterComponent<SkinHammer>();
  engine::Resources::RegisterComponent<SkinHammerMace>();
  engine::Resources::RegisterComponent<SkinPropeller>();
  engine::Resources::RegisterComponent<SkinPropellerTreeLog>();
  engine::Resources::RegisterComponent<SkinSlider>();
  engine::Resources::RegisterComponent<SkinSliderSawblade>();
  engine::Resources::RegisterComponent<SkinSpike>();
  engine::Resources::RegisterComponent<SkinWall>();
  engine::Resources::RegisterComponent<SkinWallBrickwall>();
  engine::Resources::RegisterComponent<SkinWallMetalFence>();
  engine::Resources::RegisterComponent<SkinWallWoodFence>();
  engine::Resources::RegisterComponent<SkinWallRoadblock>();
  engine::Resources::RegisterComponent<SkinHandler>();
  engine::Resources::RegisterComponent<SkinableBox>();
  engine::Resources::RegisterComponent<SkinableCrate>();
  engine::Resources::RegisterComponent<SkinableWall>();
  engine::Resources::RegisterComponent<SkinableHammer>();
  engine::Resources::RegisterComponent<SkinablePropeller>();
  engine::Resources::RegisterComponent<SkinableBarrier>();
  engine::Resources::RegisterComponent<SkinableSlider>();
  engine::Resources::RegisterComponent<SkinableSpike>();
  engine::Resources::RegisterComponent<SoundEmitter>();
  engine::Resources::RegisterComponent<Trampoline>();
  engine::Resources::RegisterComponent<TrampolineTrigger>();
  engine::Resources::RegisterComponent<PushObject>();
  engine::Resources::RegisterComponent<PushBall>();
  engine::Resources::RegisterComponent<PushBox>();
  engine::Resources::RegisterComponent<PushSmallBox>();
  engine::Resources::RegisterComponent<engine::BezierCurveComponent>();
  engine::Resources::RegisterComponent<CameraPath>();
  engine::Resources::RegisterComponent<CinematicCamera>();
  engine::Resources::RegisterComponent<CinematicCameraTrigger>();
  engine::Resources::RegisterComponent<TutorialZone>();
  engine::Resources::RegisterComponent<TutorialZoneTrigger>();
  engine::Resources::RegisterComponent<TutorialHintTrigger>();
  engine::Resources::RegisterComponent<TutorialTarget>();
  engine::Resources::RegisterComponent<ObjectSpawner>();
  engine::Resources::RegisterComponent<ProjectileSpawner>();
  engine::Resources::RegisterComponent<SpawnerObject>();
  engine::Resources::RegisterComponent<SpawnerFallingObject>();
  engine::Resources::RegisterComponent<SpawnerBall>();
  engine::Resources::RegisterComponent<SpawnerBox>();
  engine::Resources::RegisterComponent<SpawnerProjectile>();
  // The slot machine's reel unit carries its own source.
  engine::Resources::RegisterComponent<engine::AudioSource>();
  // The bonus portals show their picture on an interface canvas.
  engine::UiCoreComponents::Register();
  engine::Resources::RegisterComponent<CoinPot>();
  engine::Resources::RegisterComponent<CoinChest>();
  engine::Resources::RegisterComponent<CoinChestTarget>();
  engine::Resources::RegisterComponent<BonusLevelPortal>();
  engine::Resources::RegisterComponent<SlotMachine>();
  engine::Resources::RegisterComponent<PachinkoMachine>();
  engine::Resources::RegisterComponent<PickGameCards>();
  engine::Resources::RegisterComponent<RVTicket>();
  engine::Resources::RegisterComponent<Roullete>();
  engine::Resources::RegisterComponent<RoulleteCollider>();
  engine::Resources::RegisterComponent<FinishGate>();
  engine::Resources::RegisterComponent<FinishGateHalloween>();
  engine::Resources::RegisterComponent<FinishGateLine>();
  engine::Resources::RegisterComponent<FinishGateLock>();
  engine::Resources::RegisterComponent<GateChristmassLightShow>();
  engine::Resources::RegisterComponent<FinishPlatform>();
  engine::Resources::RegisterComponent<FinishPlatformRaces>();
  engine::Resources::RegisterComponent<EnvironmentPortal>();
  engine::Resources::RegisterComponent<BonusLevelPortalController>();
  engine::Resources::RegisterComponent<RotatePortalImage>();
  engine::Resources::RegisterComponent<BonusPortalTester>();
  // Gives NoNetManager a way to have the spawnpoint objects released by ResourceHandler. The
  // assignment replaces any callable set before. The lambda captures nothing, so it can be called
  // long after Register has returned.
  NoNetManager::releaseSpawnpointNoNetObjects = [] {
    ResourceHandler::ReleaseAllSpawnpointNoNetObjects();
  };
  // The function is passed, not called: its values are read when the report asks for them, not at
  // registration, when there may be no level yet.
  RunReport::Add("level", LevelReport);
  // Null means that there is no run, and 0 that a run has collected no coins. Both arms are
  // wrapped in Value because a number and nullptr have no common type for the conditional
  // operator.
  RunReport::Add("coins", [] {
    const LevelRun* run = LevelRun::Current();
    return run ? RunReport::Value(run->coins) : RunReport::Value(nullptr);
  });
  RunReport::Add("obstacles", ObstaclesReport);
  // The count belongs to the PushObject class and not to a run, so the current run is asked for
  // only to decide between a number and null.
  RunReport::Add("explosions", [] {
    return LevelRun::Current() ? RunReport::Value(PushObject::ExplosionCount())
                               : RunReport::Value(nullptr);
  });
  // Unlike the coins and explosions, this needs no current run and gives a number in every case.
  RunReport::Add("spawned", [] { return RunReport::Value(SpawnedObjects::Count()); });
  RunReport::Add("stations", StationsReport);
  RegisterLevelTarget();
  // More component types follow here and near the end of the function, so a search for a type has
  // to go past the long list above.
  engine::Resources::RegisterComponent<EnvironmentSetter>();
  engine::Resources::RegisterComponent<FXSnowing>();
  engine::Resources::RegisterComponent<Pipe>();
  engine::Resources::RegisterComponent<GenericVantuSphereTrigger>();
  // The world now applied; null before the first.
  RunReport::Add("environment", [] {
    // The setter may not exist yet, so the pointer is tested before its id is read. As in
    // LightTheStage, a negative id stands for no world applied, and it is reported as null so that
    // it does not pass for a world number.
    const EnvironmentSetter* setter = Single<EnvironmentSetter>::Get();
    return setter && setter->environmentID >= 0 ? RunReport::Value(setter->environmentID)
                                                : RunReport::Value(nullptr);
  });
  RegisterEnvironmentTarget();
  // World switches at environment portals over the run, each way.
  RunReport::Add("portals", [] {
    return RunReport::Value{{"changed", EnvironmentPortal::ChangedCount()},
                            {"changedBack", EnvironmentPortal::ChangedBackCount()}};
  });
  // The finish gates' events for the player's ball so far.
  RunReport::Add("gates", [] {
    // The counts are held by reference only while the value is built from them. They belong to the
    // FinishGate class as a whole, so the entry does not tell one gate from another.
    const FinishGate::EventCounts& counts = FinishGate::RaisedCounts();
    return RunReport::Value{
        {"enter", counts.enter}, {"exit", counts.exit}, {"cross", counts.cross}};
  });
  RegisterSectionsTarget();
  engine::Resources::RegisterComponent<LevelManager>();
  engine::Resources::RegisterComponent<HardSectionGate>();
  CampaignStart::Register();
}

}  // namespace game
