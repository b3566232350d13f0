// Every level template the game ships holds what the runtime needs of it (written down in
// content/LevelPrefabs/README.md), and each one loads and initialises into a playable level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <type_traits>

#include "SourceDir.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelSectionsPoolDetails.h"
#include "src/foundation/ResourceHandler.h"
#include "src/level/CinematicCamera.h"
#include "src/level/CompositeLevel.h"
#include "src/level/HardSectionGate.h"
#include "src/level/HingePlatform.h"
#include "src/level/Level.h"
#include "src/level/MovingObject.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/Pipe.h"
#include "src/level/ProjectileSpawner.h"
#include "src/level/PushObject.h"
#include "src/level/SkinableBarrier.h"
#include "src/level/SkinableBox.h"
#include "src/level/SkinableCrate.h"
#include "src/level/SkinableHammer.h"
#include "src/level/SkinablePropeller.h"
#include "src/level/SkinableSlider.h"
#include "src/level/SkinableSpike.h"
#include "src/level/SkinableWall.h"
#include "src/level/SkullBridge.h"
#include "src/level/SoundEmitter.h"
#include "src/level/SpawnerBall.h"
#include "src/level/SpawnerBox.h"
#include "src/level/SpawnerProjectile.h"
#include "src/level/TemporaryTerrain.h"
#include "src/level/Terrain.h"
#include "src/level/Trampoline.h"
#include "src/level/TutorialTarget.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

// Runs the shipped level templates through the checks. TemplateNames and Check are shared by the
// tests below, and the campaign fixtures reuse them over a different content root.
class LevelContentTest : public LevelScene {
 public:
  LevelContentTest() {
    engine::Resources::SetRoots(ContentRoots());
    engine::Resources::ClearCache();
  }

  // Both roots the game searches: the levels baked into the build's content folder, then the
  // committed content.
  static std::vector<std::filesystem::path> ContentRoots() {
    return {engine::Resources::BuildRoot(), VANTU_CONTENT_DIR};
  }

  // Collects the playable templates of both roots as a sorted list without repeats, so a level
  // found in both is tested once and failures come in a stable order.
  static std::vector<std::string> TemplateNames() {
    std::vector<std::string> names;
    for (const std::filesystem::path& content : ContentRoots()) {
      // With an error code the iterator of a missing folder is simply empty instead of throwing,
      // so a root without a "LevelPrefabs" folder adds no names.
      std::error_code error;
      for (const auto& entry :
           std::filesystem::directory_iterator(content / "LevelPrefabs", error)) {
        if (!entry.is_directory()) continue;
        const std::string name = entry.path().filename().string();
        // The tutorial strip holds the tutorials, interface components this program does not
        // know; tests/ui/tutorials checks it with them.
        if (name.starts_with("tutorial_")) continue;
        // A folder counts as a level only if it holds an object file of its own name. A section
        // pool keeps its sections one folder deeper, so it is passed over here and gathered by
        // PoolSections.
        if (std::filesystem::exists(entry.path() / (name + ".object.json"))) names.push_back(name);
      }
    }
    std::sort(names.begin(), names.end());
    // `unique` only drops neighbours that are equal, so the sort above has to come first.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }

  // Baked from levels/ into the build's content folder.
  static bool Baked(const std::string& name) {
    return std::filesystem::exists(engine::Resources::BuildRoot() / "LevelPrefabs" / name /
                                   (name + ".object.json"));
  }

  // The contract, as failures naming the level and the part.
  static void Check(const std::string& name, Level& level) {
    // A fatal assertion in here ends Check alone: the calling test carries on with the same level.
    // The prefix makes each message name the level, as one test walks through many.
    const std::string at = name + ": ";
    EXPECT_FALSE(level.pointStart.isNone()) << at << "no start pose";
    EXPECT_FALSE(level.pointFinish.isNone()) << at << "no finish pose";
    EXPECT_TRUE(level.hasSpawnPointStart) << at << "no start spawn pose";
    EXPECT_NE(level.levelTheme, nullptr) << at << "no theme";
    EXPECT_GE(level.id, 0) << at << "no id";

    // Inactive parts are included, because a part that is switched on later needs its link to the
    // level just as much.
    for (LevelPart* part : level.GetGameObject()->GetComponentsInChildren<LevelPart>(true)) {
      EXPECT_EQ(part->GetLevel(), &level) << at << part->GetGameObject()->GetName();
    }
    // Pickups and keys share one set, so a key with the same id as a pickup fails just like two
    // pickups with one id.
    std::set<int64_t> ids;
    for (const auto& container : level.collectableContainers) {
      // Fatal, because the lines after it dereference the entry; an empty reference would crash
      // the run instead of naming the level.
      ASSERT_TRUE(container) << at << "a pickup reference names no placeholder";
      EXPECT_TRUE(ids.insert(container->uniqueID).second)
          << at << "unique id " << container->uniqueID << " twice";
      EXPECT_GE(container->uniqueID, 0) << at << container->GetGameObject()->GetName();
    }
    for (const auto& key : level.collectableKeys) {
      ASSERT_TRUE(key) << at << "a key reference names no key";
      EXPECT_TRUE(ids.insert(key->uniqueID).second)
          << at << "unique id " << key->uniqueID << " twice";
      ASSERT_TRUE(key->triggerCollider) << at << key->GetGameObject()->GetName();
      EXPECT_TRUE(key->triggerCollider->IsTrigger()) << at << key->GetGameObject()->GetName();
      // The tag is checked on the object that carries the collider, which need not be the key's
      // own object.
      EXPECT_TRUE(key->triggerCollider->GetGameObject()->CompareTag("LevelKey"))
          << at << key->GetGameObject()->GetName();
      EXPECT_TRUE(key->key) << at << key->GetGameObject()->GetName() << ": no model";
    }
    // VerifyKeys answers with a text, and an empty one means it found nothing to report; comparing
    // with "" prints the complaint on failure.
    EXPECT_EQ(level.VerifyKeys(), "") << at;
    int number = 0;
    for (const auto& spawnpoint : level.spawnpoints) {
      ASSERT_TRUE(spawnpoint) << at << "a spawnpoint reference names none";
      // The counter advances with the list, so both the numbers and their order are fixed: 1, 2, 3
      // passes, while 1, 3 or 2, 1 fails.
      EXPECT_EQ(spawnpoint->spawnpointNumber, ++number) << at << "spawnpoints numbered 1..n";
      ASSERT_TRUE(spawnpoint->triggerCollider) << at << number;
      EXPECT_TRUE(spawnpoint->triggerCollider->GetGameObject()->CompareTag("Spawnpoint"))
          << at << number;
    }
    for (const auto& checkpoint : level.checkpoints) {
      ASSERT_TRUE(checkpoint && checkpoint->triggerCollider) << at << "a checkpoint";
      EXPECT_TRUE(checkpoint->triggerCollider->GetGameObject()->CompareTag("Checkpoint")) << at;
    }
    EXPECT_FALSE(level.staticColliders.empty()) << at << "no static colliders";
    for (const auto& collider : level.staticColliders) {
      ASSERT_TRUE(collider) << at << "a static collider reference names none";
      EXPECT_FALSE(collider->IsTrigger()) << at << collider->GetGameObject()->GetName();
      // Ground or walls: what the ball rolls on and bounces off.
      const int layer = collider->GetGameObject()->GetLayer();
      EXPECT_TRUE(layer == Layers::TerrainStatic || layer == Layers::Obstacle)
          << at << collider->GetGameObject()->GetName() << " on layer " << layer;
    }
    EXPECT_FALSE(level.cameraPaths.empty()) << at << "no camera path";
    for (const PointsPath& path : level.cameraPaths) {
      EXPECT_GE(path.points.size(), 2u) << at;
      // The two lists run in parallel, one ground flag per point, so differing lengths would leave
      // points without a flag.
      EXPECT_EQ(path.isOnGround->size(), path.points.size()) << at;
      // A step of 0 or less could not advance along the path.
      EXPECT_GT(path.pointsStep, 0) << at;
    }
  }
};

TEST_F(LevelContentTest, EveryShippedLevelHoldsTheContractAndLoads) {
  const std::vector<std::string> names = TemplateNames();
  // Without this a wrong content root would give an empty list, and the loop below would pass
  // without loading anything.
  ASSERT_FALSE(names.empty());
  // The build bakes levels/ before the tests run: both roots are covered.
  EXPECT_TRUE(Baked("bake_001_v01")) << "levels/examples/bake-demo.level.json was not baked";
  // A level known from the committed content shows that the second root was searched too, as the
  // baked one does for the first.
  EXPECT_TRUE(std::find(names.begin(), names.end(), "demo_001_v01") != names.end());
  for (const std::string& name : names) {
    // The log is emptied for each level, so the error count further down belongs to this level
    // alone.
    log.Clear();
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    Check(name, *level);
    // The order matters: load and initialise, check the contract, run the loading to its end, then
    // play the owner's calls. The errors are counted last, so a line logged in any of these phases
    // fails the level.
    ASSERT_TRUE(RunUntilLoaded(*level)) << name;
    PlayOwnersOrder(*level);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << name;
    // Baked levels get their pickups and keys from placed items, which the bake cannot make yet.
    if (!Baked(name)) {
      EXPECT_FALSE(level->currentCollectables.Empty()) << name << ": group 0 holds no pickup";
      EXPECT_FALSE(level->currentCollectableKeys.Empty()) << name << ": no key of difficulty 0";
    }
    // Destroying the level and stepping once lets its removal take effect before the next one
    // loads, so that two levels do not stand in the same scene.
    level->Destroy();
    Step();
  }
}

// The moving obstacles' content faults of a loaded level, one line each naming the part: legs
// that do not last (they would end at once) and hinge plates without size (they would stay still).
std::vector<std::string> MovingContentFaults(const Level& level) {
  // Returns the faults instead of asserting them, so that the shipped levels can be held against
  // an empty list and a deliberately faulty level against the exact lines. Movers are listed
  // first, then hinges, whatever their order in the level.
  std::vector<std::string> faults;
  engine::GameObject* root = level.GetGameObject();
  for (const MovingObject* mover : root->GetComponentsInChildren<MovingObject>(true)) {
    const std::string& name = mover->GetGameObject()->GetName();
    // Written as "not greater than 0" so that a NaN duration is caught as well; "less than or
    // equal to 0" would let it through.
    if (!(mover->forwardDuration > 0)) faults.push_back(name + ": forward leg of no length");
    if (!(mover->backwardsDuration > 0)) faults.push_back(name + ": backward leg of no length");
  }
  for (const HingePlatform* hinge : root->GetComponentsInChildren<HingePlatform>(true)) {
    if (!hinge->HasSize())
      faults.push_back(hinge->GetGameObject()->GetName() + ": plate of no size");
  }
  return faults;
}

TEST_F(LevelContentTest, EveryShippedMovingObstacleHasLegsThatLastAndEveryHingePlateASize) {
  for (const std::string& name : TemplateNames()) {
    // The level is only loaded, not initialised: the durations and sizes are read as the content
    // gives them. This is why the object itself is destroyed below, without the level's own
    // Destroy.
    Level* level = ResourceHandler::LoadLevel(name, "");
    ASSERT_NE(level, nullptr) << name;
    EXPECT_EQ(MovingContentFaults(*level), std::vector<std::string>()) << name;
    engine::Destroy(level->GetGameObject());
    Step();
  }
}

// Built directly on the plain scene, because this test writes its own level and needs none of the
// shipped content.
class MovingContentFaultsTest : public LevelScene {};

TEST_F(MovingContentFaultsTest, NameEachPartAtFault) {
  // Only the forward leg is empty; the backward leg of 2 must add no line of its own.
  const Json mover = {{"name", "Slider"},
                      {"components",
                       {{{"type", "MovingPlatform"},
                         {"level", Ref(".")},
                         {"forwardDuration", 0},
                         {"backwardsDuration", 2}}}}};
  // One missing dimension is enough: a plate 2 wide and 0 long has no size.
  const Json hinge = {{"name", "Swing"},
                      {"components",
                       {{{"type", "HingePlatform"},
                         {"level", Ref(".")},
                         {"platformWidth", 2},
                         {"platformLenght", 0}}}}};
  // The counterpart that must stay silent: a hammer that gives no durations of its own and a hinge
  // plate of 1 by 1.
  const Json fine = {{"name", "Fine"},
                     {"components",
                      {{{"type", "Hammer"}, {"level", Ref(".")}},
                       {{"type", "HingePlatform"},
                        {"level", Ref(".")},
                        {"platformWidth", 1},
                        {"platformLenght", 1}}}}};
  WriteLevel("faulty", {{"id", 1}}, {mover, hinge, fine});
  Level* level = ResourceHandler::LoadLevel("faulty", "");
  ASSERT_NE(level, nullptr);
  // Comparing the full list proves that nothing is reported for "Fine" and that each faulty part
  // is reported once.
  EXPECT_EQ(
      MovingContentFaults(*level),
      (std::vector<std::string>{"Slider: forward leg of no length", "Swing: plate of no size"}));
}

// The physical parts: terrain blocks drawn from the theme, temporary tiles, skull bridges and
// trampoline pads, as content/LevelPrefabs/README.md describes them.
TEST_F(LevelContentTest, PhysicalPartsAreComplete) {
  for (const std::string& name : TemplateNames()) {
    Level* level = ResourceHandler::LoadLevel(name, "");
    ASSERT_NE(level, nullptr) << name;
    const std::string at = name + ": ";
    const engine::GameObject* root = level->GetGameObject();
    // The static colliders are gathered by address, so the loops below can ask about each collider
    // directly. Terrain must be in this set, and vanishing tiles must not be.
    std::set<const engine::Collider*> listed;
    for (const auto& collider : level->staticColliders) listed.insert(collider.Get());

    for (const Terrain* block : root->GetComponentsInChildren<Terrain>(true)) {
      const std::string part = at + block->GetGameObject()->GetName() + ": ";
      ASSERT_TRUE(block->theRenderer) << part << "no renderer";
      // The mesh is looked up on the object of the renderer, which need not be the block's own.
      const auto* filter = block->theRenderer->GetGameObject()->GetComponent<engine::MeshFilter>();
      ASSERT_TRUE(filter && filter->GetSharedMesh()) << part << "no mesh";
      EXPECT_EQ(filter->GetSharedMesh()->GetSubMeshCount(), 4)
          << part << "sides, top sides, top and bottom";
      const int appearance = static_cast<int>(block->appearance);
      EXPECT_TRUE(appearance >= 0 && appearance <= 10) << part << "appearance " << appearance;
      // A vanishing block switches its own collider (checked with the tiles below).
      if (block->GetComponent<TemporaryTerrain>()) continue;
      // Vanishing blocks have left the loop by now. What remains is permanent ground, whose
      // collider the level must know in order to switch it.
      const auto* collider = block->GetComponent<engine::Collider>();
      EXPECT_TRUE(collider && listed.contains(collider)) << part << "not a static collider";
    }
    for (const TemporaryTerrain* tile : root->GetComponentsInChildren<TemporaryTerrain>(true)) {
      const std::string part = at + tile->GetGameObject()->GetName() + ": ";
      // A fade time of 0 would leave the tile no time to fade in.
      EXPECT_GT(tile->fadeTime, 0) << part << "fade time";
      EXPECT_TRUE(tile->GetComponent<engine::Renderer>()) << part << "no renderer";
      const auto* collider = tile->GetComponent<engine::Collider>();
      ASSERT_TRUE(collider) << part << "no collider";
      EXPECT_FALSE(collider->IsTrigger()) << part;
      // It switches its own collider: a physics switch must not bring a vanished tile back.
      EXPECT_FALSE(listed.contains(collider)) << part << "listed as a static collider";
    }
    for (const SkullBridgeContainer* bridge :
         root->GetComponentsInChildren<SkullBridgeContainer>(true)) {
      const std::string part = at + bridge->GetGameObject()->GetName() + ": ";
      ASSERT_TRUE(bridge->boxCollider) << part << "no trigger volume";
      EXPECT_TRUE(bridge->boxCollider->IsTrigger()) << part;
      // The trigger volume must sit on the bridge's own object and not on a child such as a plank.
      EXPECT_EQ(bridge->boxCollider->GetGameObject(), bridge->GetGameObject()) << part;
      // Only whole planks count, each taking its width plus one gap. A bridge 11 long with planks
      // of 1.5 and gaps of 0.5 gets floor(11 / 2) = 5 planks, and the last unit stays empty.
      const size_t count = static_cast<size_t>(
          std::floor(bridge->bridgeLength / (bridge->plankWidth + bridge->planksGap)));
      EXPECT_EQ(bridge->planks.size(), count) << part << "planks for the length";
      // Guards the access to the first plank on the next line.
      ASSERT_FALSE(bridge->planks.empty()) << part;
      EXPECT_EQ(bridge->plank0.Get(), bridge->planks[0].Get()) << part << "plank0 first";
      for (const auto& plank : bridge->planks) {
        ASSERT_TRUE(plank) << part << "a plank reference names none";
        const std::string piece = part + plank->GetGameObject()->GetName() + ": ";
        // Planks hang directly under the bridge, with no object in between whose pose would shift
        // them.
        EXPECT_EQ(plank->GetTransform()->GetParent(), bridge->GetTransform()) << piece;
        ASSERT_TRUE(plank->theRenderer) << piece << "no renderer";
        EXPECT_EQ(plank->theRenderer->GetSharedMaterials().size(), 2u) << piece << "top, sides";
        ASSERT_TRUE(plank->theCollider) << piece << "no collider";
        EXPECT_FALSE(plank->theCollider->IsTrigger()) << piece;
      }
      // The head is optional. A bridge without one passes, but a head that is present must have
      // its ray origin and both eye rays.
      if (const SkullBridgeHead* head = bridge->skullBridgeHead.Get()) {
        EXPECT_TRUE(head->raycastPoint) << part << "the head's rays start nowhere";
        for (const auto& ray : {head->eyeRayL, head->eyeRayR}) {
          ASSERT_TRUE(ray) << part << "an eye ray is missing";
          // Rays in local space move and turn along with the head; in world space their points
          // would stay behind.
          EXPECT_FALSE(ray->useWorldSpace) << part << "rays are drawn in their own space";
        }
      }
    }
    // Their triggers are checked with the emitters below; the pad must be there to pop.
    for (const Trampoline* trampoline : root->GetComponentsInChildren<Trampoline>(true)) {
      EXPECT_TRUE(trampoline->trampoline)
          << at << trampoline->GetGameObject()->GetName() << ": no pad";
    }
    level->Destroy();
    Step();
  }
}

// Every skinable obstacle is in its level's list of its kind (the level gives it its look at
// init), and the moving ones turn or travel a kinematic body of their own.
TEST_F(LevelContentTest, SkinableObstaclesAreListedAndMovingOnesHaveKinematicBodies) {
  for (const std::string& name : TemplateNames()) {
    Level* level = ResourceHandler::LoadLevel(name, "");
    ASSERT_NE(level, nullptr) << name;
    const engine::GameObject* root = level->GetGameObject();
    // Goes from the objects in the level to the list: the kind is taken from the list's element
    // type, and each object of that kind, active or not, must appear in it. An obstacle left out
    // of its list would never be given its look.
    auto expectListed = [&](const auto& list, const char* field) {
      using Ref = typename std::decay_t<decltype(list)>::value_type;
      using Kind = std::remove_pointer_t<decltype(std::declval<Ref>().Get())>;
      for (const Kind* obstacle : root->GetComponentsInChildren<Kind>(true)) {
        bool found = false;
        // Found by address, so a second obstacle of the same name does not count as a match.
        for (const auto& entry : list) found = found || entry.Get() == obstacle;
        EXPECT_TRUE(found) << name << ": " << obstacle->GetGameObject()->GetName() << " not in "
                           << field;
      }
    };
    expectListed(level->skinableBoxes, "skinableBoxes");
    expectListed(level->skinableCrates, "skinableCrates");
    expectListed(level->skinableWalls, "skinableWalls");
    expectListed(level->skinableSpikes, "skinableSpikes");
    expectListed(level->skinableSliders, "skinableSliders");
    expectListed(level->skinableHammers, "skinableHammers");
    expectListed(level->skinablePropellers, "skinablePropellers");
    expectListed(level->skinableBarriers, "skinableBarriers");
    // The fatal assertions leave only this lambda, so a broken entry ends the check of its own
    // list and the other lists are still examined.
    auto expectKinematic = [&](const auto& list) {
      for (const auto& obstacle : list) {
        ASSERT_TRUE(obstacle) << name << ": a skinable reference names none";
        const engine::Rigidbody* body = obstacle->rigidbody.Get();
        ASSERT_TRUE(body) << name << ": " << obstacle->GetGameObject()->GetName() << " no body";
        // The body must be on the obstacle's own object, since a body found elsewhere would move
        // something other than the obstacle.
        EXPECT_EQ(body->GetGameObject(), obstacle->GetGameObject()) << name;
        EXPECT_TRUE(body->IsKinematic()) << name << ": " << obstacle->GetGameObject()->GetName();
      }
    };
    // Only the five kinds that move are checked here; boxes, crates and walls need no body for
    // this test.
    expectKinematic(level->skinableHammers);
    expectKinematic(level->skinablePropellers);
    expectKinematic(level->skinableBarriers);
    expectKinematic(level->skinableSliders);
    expectKinematic(level->skinableSpikes);
    level->Destroy();
    Step();
  }
}

// Emitters name a kind whose sound set ships; trampolines launch through a trigger that hands
// them what enters, and sound with a trampoline's emitter.
TEST_F(LevelContentTest, EveryShippedEmitterHasItsSoundSetAndEveryTrampolineItsTrigger) {
  for (const std::string& name : TemplateNames()) {
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    engine::GameObject* root = level->GetGameObject();
    for (SoundEmitter* emitter : root->GetComponentsInChildren<SoundEmitter>(true)) {
      const std::string at = name + ": " + emitter->GetName();
      // The path of the sound set is derived from the emitter's kind, so an emitter set to a kind
      // without a shipped set fails here and not silently during play.
      EXPECT_TRUE(engine::Resources::LoadAsset<SoundEmitterSoundsHolder>(
          SoundEmitterSoundsHolder::ResourcePath(emitter->type)))
          << at << ": no sound set for kind " << SoundEmitterTypeName(emitter->type);
    }
    for (Trampoline* trampoline : root->GetComponentsInChildren<Trampoline>(true)) {
      const std::string at = name + ": " + trampoline->GetName();
      // Infinity is greater than 0, so the comparison alone would accept it; the finite check
      // rules it out.
      EXPECT_TRUE(std::isfinite(trampoline->force) && trampoline->force > 0) << at;
      engine::Collider* trigger = trampoline->triggerCollider.Get();
      ASSERT_TRUE(trigger) << at << ": no trigger";
      EXPECT_TRUE(trigger->IsTrigger()) << at;
      // The relay must sit on the same object as the trigger collider.
      const TrampolineTrigger* relay = trigger->GetGameObject()->GetComponent<TrampolineTrigger>();
      ASSERT_TRUE(relay) << at << ": its trigger hands nothing on";
      // The relay must point back to this very trampoline; a copied pad whose relay still names
      // its source would launch from the wrong one.
      EXPECT_EQ(relay->target.Get(), trampoline) << at;
      // The emitter is optional, but one that is present must be of the trampoline kind.
      if (const SoundEmitter* emitter = trampoline->soundEmitter.Get()) {
        EXPECT_EQ(emitter->type, SoundEmitterType::Trampoline) << at;
      }
    }
    level->Destroy();
    Step();
  }
}

// The spawners' templates are whole: body, renderer and sound emitter of the right kind, materials
// the portal can cut. Every spawner of a shipped level can work: a portal with a collider, a speed,
// a box for a box spawner, two portals apart for a projectile spawner.
TEST_F(LevelContentTest, SpawnerTemplatesAreWholeAndEveryShippedSpawnerCanWork) {
  // The scene shaders that honour "_Clip".
  const std::set<std::string> clipping = {"Standard", "Unlit", "Unlit/Transparent"};
  // Pairs a template's path with the kind of sound its emitter must have.
  struct Kind {
    const char* path;
    SoundEmitterType sound;
  };
  for (const Kind& kind :
       {Kind{"Prefabs/_Level/SpawnerBall", SoundEmitterType::SpawnerBall},
        Kind{"Prefabs/_Level/SpawnerBox", SoundEmitterType::SpawnerBox},
        Kind{"Prefabs/_Level/SpawnerProjectile", SoundEmitterType::SpawnerProjectile}}) {
    // The template itself is examined and no copy is made, so nothing is destroyed at the end of
    // this loop.
    engine::GameObject* original = engine::Resources::LoadTemplate(kind.path);
    ASSERT_NE(original, nullptr) << kind.path;
    engine::Rigidbody* body = nullptr;
    engine::Renderer* renderer = nullptr;
    SoundEmitter* emitter = nullptr;
    // Falling objects and projectiles are two separate component types, so their references are
    // first copied into common variables and the checks after the branches serve both.
    if (auto* falling = original->GetComponent<SpawnerFallingObject>()) {
      body = falling->rigidbody.Get();
      renderer = falling->renderer.Get();
      emitter = falling->soundEmitter.Get();
    } else if (auto* projectile = original->GetComponent<SpawnerProjectile>()) {
      body = projectile->rigidbody.Get();
      renderer = projectile->renderer.Get();
      emitter = projectile->soundEmitter.Get();
      EXPECT_TRUE(projectile->collider) << kind.path;
      // Fatal before the gravity check, which dereferences the body.
      ASSERT_TRUE(body) << kind.path;
      EXPECT_FALSE(body->GetUseGravity()) << kind.path << ": projectiles fly straight";
    } else {
      // The failure is recorded without leaving the test, and the loop moves on: the three
      // references are still null here, but the remaining templates can be checked.
      ADD_FAILURE() << kind.path << ": no spawned kind on its root";
      continue;
    }
    // The references must name the body on the root itself and the first renderer found from the
    // root down, not parts of another object.
    EXPECT_EQ(body, original->GetComponent<engine::Rigidbody>()) << kind.path;
    EXPECT_EQ(renderer, original->GetComponentInChildren<engine::Renderer>(true)) << kind.path;
    ASSERT_TRUE(emitter) << kind.path;
    EXPECT_EQ(emitter->type, kind.sound) << kind.path;
    EXPECT_EQ(original->GetLayer(), Layers::Obstacle) << kind.path;
    ASSERT_TRUE(renderer) << kind.path;
    ASSERT_FALSE(renderer->GetSharedMaterials().empty()) << kind.path;
    for (const auto& material : renderer->GetSharedMaterials()) {
      ASSERT_TRUE(material) << kind.path;
      // Each material is checked, not just the first: a single one whose shader ignores "_Clip"
      // would stay visible where the portal should cut it off.
      EXPECT_TRUE(clipping.count(material->ShaderName()))
          << kind.path << ": " << material->ShaderName();
    }
  }

  for (const std::string& name : TemplateNames()) {
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    engine::GameObject* root = level->GetGameObject();
    for (ObjectSpawner* spawner : root->GetComponentsInChildren<ObjectSpawner>(true)) {
      const std::string at = name + ": " + spawner->GetName();
      // The spawner must belong to the level it was loaded with.
      EXPECT_EQ(spawner->level.Get(), level) << at;
      ASSERT_TRUE(spawner->portal) << at;
      // The collider may sit anywhere under the portal, and an inactive one counts too.
      EXPECT_TRUE(spawner->portal->GetComponentInChildren<engine::Collider>(true)) << at;
      EXPECT_GT(spawner->spawningSpeed, 0) << at;
      EXPECT_GT(spawner->objectOffset, 0) << at;
      // Only a box spawner is tied to one type of template here; the cast fails for an empty
      // reference as well as for another kind of object.
      if (spawner->objectType == ObjectSpawner::ObjectType::box) {
        EXPECT_TRUE(dynamic_cast<SpawnerBox*>(spawner->spawningObject.Get())) << at;
      }
    }
    for (ProjectileSpawner* spawner : root->GetComponentsInChildren<ProjectileSpawner>(true)) {
      const std::string at = name + ": " + spawner->GetName();
      EXPECT_EQ(spawner->level.Get(), level) << at;
      // Both portals must exist before their distance is measured below.
      ASSERT_TRUE(spawner->portalStart && spawner->portalEnd) << at;
      // Measured between world positions, so scaled or moved parents are taken into account. A
      // distance exactly at the minimum is accepted.
      EXPECT_GE(glm::length(spawner->portalEnd->GetTransform()->GetPosition() -
                            spawner->portalStart->GetTransform()->GetPosition()),
                ProjectileSpawner::MIN_PORTAL_DISTANCE)
          << at;
      EXPECT_GT(spawner->projectileSpeed, 0) << at;
    }
    level->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Three independent groups are checked on each initialised level: push objects by kind, cinematic
// pieces by their trigger, and tutorial targets by their numbers. Pieces a level does not have are
// simply skipped.
TEST_F(LevelContentTest, PushObjectsCinematicPiecesAndTutorialTargetsAreWhole) {
  struct Kind {
    const char* tag;
    SoundEmitterType sound;
  };
  // Derives the expected tag and sound from the part's real type. Small and ordinary boxes share
  // the tag "PushBox" and differ only in sound. The small box is asked for first, so a part that
  // answers to both casts gets the small box's sound.
  auto kindOf = [](const PushObject& part) -> std::optional<Kind> {
    if (dynamic_cast<const PushBall*>(&part)) return Kind{"PushBall", SoundEmitterType::PushBall};
    if (dynamic_cast<const PushSmallBox*>(&part)) {
      return Kind{"PushBox", SoundEmitterType::PushSmallBox};
    }
    if (dynamic_cast<const PushBox*>(&part)) return Kind{"PushBox", SoundEmitterType::PushBox};
    return std::nullopt;
  };
  for (const std::string& name : TemplateNames()) {
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    engine::GameObject* root = level->GetGameObject();
    for (PushObject* part : root->GetComponentsInChildren<PushObject>(true)) {
      engine::GameObject* object = part->GetGameObject();
      const std::string at = name + ": " + object->GetName();
      const std::optional<Kind> kind = kindOf(*part);
      // A push object of neither type gives no kind, and the lines below would have nothing to
      // compare with.
      ASSERT_TRUE(kind) << at << ": a push object of no kind";
      EXPECT_EQ(object->GetTag(), kind->tag) << at;
      const auto* emitter = object->GetComponent<SoundEmitter>();
      ASSERT_TRUE(emitter) << at;
      EXPECT_EQ(emitter->type, kind->sound) << at;
      const auto* body = object->GetComponent<engine::Rigidbody>();
      ASSERT_TRUE(body) << at;
      // A kinematic body would not give way when the ball runs into it.
      EXPECT_FALSE(body->IsKinematic()) << at;
      EXPECT_TRUE(object->GetComponentInChildren<engine::Collider>(true)) << at;
      // The small boxes must carry no drag in either movement or turning; the other kinds may set
      // their own.
      if (kind->sound == SoundEmitterType::PushSmallBox) {
        EXPECT_EQ(part->drag, 0) << at;
        EXPECT_EQ(part->angularDrag, 0) << at;
      }
    }
    for (CinematicCamera* piece : root->GetComponentsInChildren<CinematicCamera>(true)) {
      const std::string at = name + ": " + piece->GetGameObject()->GetName();
      EXPECT_TRUE(piece->GetGameObject()->GetComponentInChildren<engine::Camera>(true)) << at;
      // One working trigger is enough for a piece. The collider must be on the same object as the
      // CinematicCameraTrigger and be a trigger volume; a solid collider, or one on a neighbouring
      // object, does not count.
      bool wired = false;
      for (auto* trigger :
           piece->GetGameObject()->GetComponentsInChildren<CinematicCameraTrigger>(true)) {
        const auto* volume = trigger->GetGameObject()->GetComponent<engine::Collider>();
        wired = wired || (volume && volume->IsTrigger());
      }
      EXPECT_TRUE(wired) << at << ": no trigger volume with its CinematicCameraTrigger";
    }
    // A target is identified by its group and index together: (0, 1) and (1, 1) may both exist,
    // but (0, 1) twice may not.
    std::set<std::pair<int, int>> numbers;
    for (const auto& target : level->tutorialTargets) {
      ASSERT_TRUE(target) << name << ": a tutorial target reference names no target";
      const std::string at = name + ": " + target->GetGameObject()->GetName();
      ASSERT_TRUE(target->triggerCollider) << at;
      EXPECT_TRUE(target->triggerCollider->IsTrigger()) << at;
      EXPECT_TRUE(numbers.insert({target->group, target->index}).second)
          << at << ": group " << target->group << " index " << target->index << " twice";
    }
    // The set holds one entry per listed target with distinct numbers. If the level contains 4
    // targets and lists 3, the sizes differ, so a target that was never listed is noticed.
    EXPECT_EQ(numbers.size(), root->GetComponentsInChildren<TutorialTarget>(true).size())
        << name << ": every tutorial target is in tutorialTargets";
    for (const PointsPath& path : level->cameraPaths) {
      EXPECT_EQ(path.isOnGround->size(), path.points.size()) << name;
      EXPECT_GT(path.pointsStep, 0) << name;
    }
    level->Destroy();
    Step();
  }
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The section pools: LevelPrefabs/000_<pool>/<section>/<section>, listed in the pool's details.
struct PoolSection {
  // The pool's name without the "000_" its folder starts with, which is the form LoadLevel
  // expects.
  std::string pool;
  std::string name;
};

// Finds the sections on disk and does not ask the pool details, so that the details can be checked
// against what is really there.
std::vector<PoolSection> PoolSections() {
  std::vector<PoolSection> found;
  for (const std::filesystem::path& content :
       {engine::Resources::BuildRoot(), std::filesystem::path(VANTU_CONTENT_DIR)}) {
    // As with the templates, a root without the folder contributes nothing instead of throwing.
    std::error_code error;
    for (const auto& folder :
         std::filesystem::directory_iterator(content / "LevelPrefabs", error)) {
      const std::string folderName = folder.path().filename().string();
      if (!folder.is_directory() || !folderName.starts_with("000_")) continue;
      for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        const std::string name = entry.path().filename().string();
        // The folder prefix is four characters long, so "000_Demo" becomes "Demo". Loose files
        // beside the section folders, such as a pool's own data, are not sections.
        if (entry.is_directory()) found.push_back({folderName.substr(4), name});
      }
    }
  }
  // Ordered by pool, then by name. This puts equal entries side by side for `unique`, and the
  // comparison with the pool details later relies on the names being sorted.
  std::sort(found.begin(), found.end(), [](const PoolSection& a, const PoolSection& b) {
    return std::tie(a.pool, a.name) < std::tie(b.pool, b.name);
  });
  found.erase(std::unique(found.begin(), found.end(),
                          [](const PoolSection& a, const PoolSection& b) {
                            return a.pool == b.pool && a.name == b.name;
                          }),
              found.end());
  return found;
}

// Whether the course's ground is under a point of the section, given in its own space.
bool GroundUnder(const Level& section, const engine::Vector3& point) {
  // The ray starts one unit above the point and is 1.5 long, so it finds ground down to half a
  // unit below. Starting exactly on the surface could miss it.
  const engine::Vector3 above =
      section.GetTransform()->TransformPoint(point + engine::Vector3(0, 1, 0));
  // The mask has only the static terrain's bit set, so an obstacle or a trigger standing there
  // does not pass for ground.
  const auto hit = engine::Physics::Raycast(above, {0, -1, 0}, 1.5f, 1u << Layers::TerrainStatic);
  return hit.has_value();
}

TEST_F(LevelContentTest, EverySectionOfAPoolHoldsTheContractIsNamedAsTheParserReadsAndIsListed) {
  const std::vector<PoolSection> sections = PoolSections();
  ASSERT_FALSE(sections.empty());
  std::map<std::string, std::vector<std::string>> byPool;
  for (const PoolSection& section : sections) {
    const std::string at = section.pool + "/" + section.name + ": ";
    // The sections arrive sorted, so each pool's list is sorted as well, without another sort.
    byPool[section.pool].push_back(section.name);
    LevelMetadata name;
    // The name is parsed first because the loaded level is then compared with it: the id and
    // version in the content must be those that the folder's name promises.
    ASSERT_TRUE(
        ResourceHandler::TryParseLevelSectionSceneName(section.name, "", section.pool, name))
        << at << "not a section name";
    log.Clear();
    Level* level = ResourceHandler::LoadLevel(section.name, section.pool);
    ASSERT_NE(level, nullptr) << at;
    EXPECT_EQ(level->id, name.levelID) << at;
    EXPECT_EQ(level->version, name.levelVersion) << at;
    EXPECT_EQ(level->prefix, "") << at;
    // 0 keeps the world the course is in (the campaign's cuts); any other names a world.
    if (level->environmentID != 0) {
      EXPECT_TRUE(ResourceHandler::LoadEnvironment(level->environmentID))
          << at << "no world " << level->environmentID;
    }
    // The pickup group and the key are chosen before Init, and the level is then placed at the
    // origin without rotation. RunUntilLoaded comes after both, as in the owner's own order of
    // calls.
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->PrepareActiveCollectableKey(0, -1);
    level->Init({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), true);
    Check(at, *level);
    ASSERT_TRUE(RunUntilLoaded(*level)) << at;
    // Counted from the clear above the load, so loading, initialising and the contract check are
    // all covered.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << at;
    // The next section starts on the finish: the ground reaches both ends.
    const OrientedPoint& start = level->pointStart;
    const OrientedPoint& finish = level->pointFinish;
    // The points tested lie a quarter unit inside the section, forward of the start and back from
    // the finish, because a ray exactly on the edge of the ground could slip past it.
    EXPECT_TRUE(GroundUnder(*level, start.TransformPoint({0, 0, 0.25f}))) << at << "start";
    EXPECT_TRUE(GroundUnder(*level, finish.TransformPoint({0, 0, -0.25f}))) << at << "finish";
    level->Destroy();
    Step();
  }
  for (const auto& [pool, names] : byPool) {
    // A section that is on disk but whose pool has no details would never be drawn for a course.
    const auto details = ResourceHandler::GetLevelSectionsPoolDetails(pool);
    ASSERT_TRUE(details) << pool << ": no pool details";
    std::vector<std::string> listed;
    for (const LevelMetadata& entry : details->sections) {
      // The folder is the resource name; the scene name may add the flags.
      listed.push_back(entry.GetLevelTemplateName());
      // The listed entry is rebuilt from its scene name alone and must come out equal, so a
      // hand-edited field that disagrees with the name is caught.
      LevelMetadata parsed;
      ASSERT_TRUE(
          ResourceHandler::TryParseLevelSectionSceneName(entry.levelSceneName, "", pool, parsed))
          << pool << ": " << entry.levelSceneName;
      EXPECT_EQ(entry, parsed) << pool << ": " << entry.ToString() << " as listed";
      // The three flags are compared one by one as well, so that a failure shows which of them
      // differs.
      EXPECT_EQ(entry.hasPortal, parsed.hasPortal) << entry.levelSceneName;
      EXPECT_EQ(entry.isUnique, parsed.isUnique) << entry.levelSceneName;
      EXPECT_EQ(entry.hasHardSection, parsed.hasHardSection) << entry.levelSceneName;
    }
    std::sort(listed.begin(), listed.end());
    // Both lists are sorted and compared whole: a section left out, one listed twice, or one
    // without a folder each make them differ.
    EXPECT_EQ(listed, names) << pool << ": the details list every section once";
  }
}

TEST_F(LevelContentTest, TheDemoPoolMakesOneCourseWithoutGapsOneKeyAndTheFirstCoinPot) {
  const std::vector<std::string> names = {"001_v01_Start_1", "001_v01_Mid_1", "001_v01_Mid_2",
                                          "001_v01_End_1"};
  CompositeLevel* course = CompositeLevel::Create("Demo");
  // The gates, portals and section spawnpoints are asked for before the course is loaded, since
  // loading is what builds them.
  course->initGates = true;
  course->initPortals = true;
  course->initSectionsSpawnpoints = true;
  std::vector<Level*> sections;
  for (const std::string& name : names) {
    Level* section = ResourceHandler::LoadLevel(name, "Demo");
    ASSERT_NE(section, nullptr) << name;
    sections.push_back(section);
    // The order of adding is the order along the course: start, two middles, end. The sections are
    // also kept in a list of their own for comparing neighbours.
    course->AddLevel(section);
  }
  ASSERT_TRUE(LoadCourse(*course));
  PlayOwnersOrder(*course);
  Step();
  // No clear is needed before this: the fixture is new for this test, so the count covers the
  // loading of the sections as well as of the course.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

  // Begins at 1, because each section is compared with the one before it. World space is
  // essential, as every section has its own local start and finish.
  for (size_t i = 1; i < sections.size(); ++i) {
    const OrientedPoint finish = sections[i - 1]->GetPointFinish(engine::Space::World);
    const OrientedPoint start = sections[i]->GetPointStart(engine::Space::World);
    EXPECT_NEAR(engine::Vec3::Distance(finish.position, start.position), 0, 1e-4f) << names[i];
    // Matching positions alone could still leave a kink at the join, so the directions must agree
    // too.
    EXPECT_NEAR(engine::Quat::Angle(finish.rotation, start.rotation), 0, 0.05f) << names[i];
  }
  // Four sections are expected to give three portals.
  EXPECT_EQ(course->portals.size(), 3u);
  EXPECT_TRUE(course->gateStart && course->gateFinish);
  // The sections may each bring keys of their own, but the finished course keeps a single one.
  EXPECT_EQ(course->currentCollectableKeys.Size(), 1u);
  // Section 1 is the first after the start piece; comparing addresses shows that its own pot was
  // taken and not a copy or a later one.
  EXPECT_EQ(course->coinPot.Get(), sections[1]->coinPot.Get()) << "the first middle's";
  size_t spawnpoints = 0;
  for (Level* section : sections) spawnpoints += section->spawnpoints.size();
  // The course must take over the spawnpoints of its sections without losing or repeating any.
  EXPECT_EQ(course->spawnpoints.size(), spawnpoints);
  course->Destroy();
  Step();
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Pipes a level would not find (not a direct child tagged "Pipe" with a renderer) never follow
// the theme or the snow world.
TEST_F(LevelContentTest, EveryPipeIsATaggedDirectChildWithItsRenderer) {
  // Names are paired with a pool so that one loop serves both sources; stand-alone levels use an
  // empty pool name.
  std::vector<std::pair<std::string, std::string>> levels;
  for (const std::string& name : TemplateNames()) levels.emplace_back(name, "");
  for (const PoolSection& section : PoolSections()) levels.emplace_back(section.name, section.pool);
  int pipes = 0;
  for (const auto& [name, pool] : levels) {
    Level* level = ResourceHandler::LoadLevel(name, pool);
    ASSERT_NE(level, nullptr) << name;
    for (const Pipe* pipe : level->GetGameObject()->GetComponentsInChildren<Pipe>(true)) {
      ++pipes;
      const engine::GameObject* object = pipe->GetGameObject();
      const std::string at = name + ": " + object->GetName() + ": ";
      // Compared with the level's own transform, so a pipe grouped under another object fails even
      // though the search above still finds it.
      EXPECT_EQ(object->GetTransform()->GetParent(), level->GetTransform()) << at << "not a child";
      EXPECT_TRUE(object->CompareTag("Pipe")) << at << "not tagged";
      EXPECT_TRUE(object->GetComponent<engine::Renderer>()) << at << "no renderer";
      // The pipe's reference must name the renderer on its own object; one left pointing at
      // another pipe would recolour the wrong piece.
      EXPECT_EQ(pipe->theRenderer.Get(), object->GetComponent<engine::Renderer>()) << at;
      EXPECT_EQ(pipe->GetLevel(), level) << at;
    }
    engine::Destroy(level->GetGameObject());
    Step();
  }
  // Without any pipe the loop would have checked nothing and still passed.
  EXPECT_GT(pipes, 0) << "the demo pool's pipes";
}

// The campaign fixtures (tests/fixtures/LevelPrefabs) over a copy of the shipped content, as a
// reviewer plays them: each holds the contract and loads without an error line; the campaign
// levels have a place for the bonus-level portal, the detour's parents their place and entry,
// and the detour's start piece its glowing gate.
class CampaignFixturesTest : public LevelContentTest {
 public:
  // The base constructor has already set the two usual roots; this one replaces them with a
  // temporary folder. The shipped content is copied first and the fixtures over it, so where both
  // have a file of the same name, the fixture wins.
  CampaignFixturesTest() {
    const auto merge = std::filesystem::copy_options::recursive |
                       std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(VANTU_CONTENT_DIR, folder.Path(), merge);
    std::filesystem::copy(std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs",
                          folder.Path() / "LevelPrefabs", merge);
    // The root is switched only after both copies are finished. The cache is cleared after that,
    // so that a level or asset already loaded from the shipped folder does not stand in for a
    // fixture.
    engine::Resources::SetRoot(folder.Path());
    engine::Resources::ClearCache();
  }
};

TEST_F(CampaignFixturesTest, EveryFixtureHoldsTheContractAndLoads) {
  // The names are read from the fixtures' own folder and not from the merged copy, so shipped
  // levels are not repeated here; the loading itself goes through the copy.
  const std::filesystem::path fixtures =
      std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs";
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(fixtures)) {
    const std::string name = entry.path().filename().string();
    // Section pools are left out, as their folders hold sections and not a level of the same name.
    if (entry.is_directory() && !name.starts_with("000_")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  ASSERT_FALSE(names.empty());
  // Remembers whether any fixture had a detour entry. Without it, the checks inside that branch
  // could be skipped for all fixtures unnoticed.
  bool hardcoreParent = false;
  for (const std::string& name : names) {
    log.Clear();
    Level* level = LoadAndInit(name);
    ASSERT_NE(level, nullptr) << name;
    Check(name, *level);
    // Campaign levels are recognised by a name that begins with a digit. The cast matters:
    // `isdigit` is undefined for negative values, which a plain char outside ASCII can have.
    const bool campaign = std::isdigit(static_cast<unsigned char>(name.front())) != 0;
    if (campaign) {
      EXPECT_TRUE(level->hasBonusLevelPortalLocation) << name;
      EXPECT_FALSE(level->collectableKeys.empty()) << name << ": no key";
    }
    if (level->HasHardcoreSectionEntry()) {
      hardcoreParent = true;
      // 70 itself is not allowed; the first level that may carry a detour is 71.
      EXPECT_GT(level->id, 70) << name << ": a detour only hangs on levels above 70";
      EXPECT_FALSE(level->hardcoreSectionLocation.isNone()) << name;
    }
    // The detour's start piece must have exactly one gate. The size is asserted before the gate is
    // accessed by index.
    if (name.starts_with("hardstart_")) {
      const auto gates = level->GetGameObject()->GetComponentsInChildren<HardSectionGate>(true);
      ASSERT_EQ(gates.size(), 1u) << name;
      ASSERT_TRUE(gates[0]->theRenderer) << name;
      // At least two materials are needed, because the gate replaces the second with its own copy
      // and logs an error when there is none.
      EXPECT_GE(gates[0]->theRenderer->GetSharedMaterials().size(), 2u) << name;
      EXPECT_TRUE(gates[0]->light1 && gates[0]->light2 && gates[0]->light3) << name;
    }
    ASSERT_TRUE(RunUntilLoaded(*level)) << name;
    PlayOwnersOrder(*level);
    // The owner's calls come before the count, so errors they cause are included, not just those
    // from loading.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << name;
    level->Destroy();
    Step();
  }
  EXPECT_TRUE(hardcoreParent) << "some fixture hangs a detour";
}

}  // namespace
}  // namespace game::testing
