// The catalogue's loaders of the level runtime's classes, and the pool of no-network spawnpoint
// markers.
#include <array>
#include <string>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/ResourcePool.h"
#include "src/foundation/Single.h"
#include "src/level/BonusLevelPortal.h"
#include "src/level/CoinPot.h"
#include "src/level/Collectable.h"
#include "src/level/ExistingLevelAuthoring.h"
#include "src/level/Level.h"
#include "src/level/SlotMachine.h"
#include "src/level/Spawnpoint.h"

namespace game {
namespace {

// Ends in a slash, so a template name can be appended as it is.
constexpr const char* LEVEL_PARTS = "Prefabs/_Level/";

// The markers need no preparation when taken or returned, so all three hooks stay empty.
struct NoNetMarkers {
  ResourcePool<SpawnpointNoNet> pool{{.templatePath = "Prefabs/_Level/SpawnpointNoNet",
                                      .holderName = "SpawnpointNoNet Parent",
                                      .typeName = "SpawnpointNoNet",
                                      .newUnderHolder = true,
                                      .onTake = {},
                                      .beforeReparent = {},
                                      .afterReparent = {}}};
};

ResourcePool<SpawnpointNoNet>& Markers() { return Single<NoNetMarkers>::State().pool; }

// The level of an instance; an instance without one is no level and goes again.
Level* LevelOf(engine::GameObject* instance) {
  if (!instance) return nullptr;
  if (Level* level = instance->GetComponent<Level>()) return level;
  engine::Log::Error("[ResourceHandler] " + instance->GetName() + " carries no Level");
  // Comes after the log line because that still reads the instance's name.
  engine::DestroyImmediate(instance);
  return nullptr;
}

// A portal template of that name, named after it.
BonusLevelPortal* LoadPortal(const std::string& name) {
  // One name gives the path, the instance name and the error text: "BonusLevelPortalGate" loads
  // "Prefabs/_Level/BonusLevelPortalGate".
  return ResourceHandler::InstantiateWith<BonusLevelPortal>(
      LEVEL_PARTS + name, name, name + " NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

}  // namespace

Level* ResourceHandler::LoadLevel(const LevelMetadata& metadata) {
  return LevelOf(LoadLevelObject(metadata));
}

// The two overloads that take an id only build the template name and pass it to the name overload,
// so their result gets the same check for a Level component.
Level* ResourceHandler::LoadLevel(int levelID, int levelVersion, std::string_view levelPrefix) {
  return LoadLevel(GetLevelResourceName(levelID, levelVersion, levelPrefix), "");
}

Level* ResourceHandler::LoadLevel(int levelID, int levelVersion, std::string_view sectionType,
                                  int sectionNumber, std::string_view poolName) {
  return LoadLevel(GetLevelResourceName(levelID, levelVersion, sectionType, sectionNumber),
                   poolName);
}

Level* ResourceHandler::LoadLevel(std::string_view templateName, std::string_view poolName) {
  return LevelOf(LoadLevelObject(templateName, poolName));
}

// Takes the level from the authoring hook if one is set and delivers a result; otherwise searches
// the scene for a Level. A result whose level is null returns null and does not fall back to the
// search.
Level* ResourceHandler::LoadExistingLevel() {
  const ExistingLevelAuthoring& authoring = ExistingLevelAuthoring::Hooks();
  std::optional<ExistingLevelAuthoring::Prepared> prepared;
  if (authoring.prepareAuthoredLevel) prepared = authoring.prepareAuthoredLevel();
  if (!prepared) return engine::GameObject::FindObjectOfType<Level>();
  // Bake problems are only reported; the level is still used.
  if (!prepared->bakeProblems.empty()) {
    engine::Log::Error("[ResourceHandler] the authored level baked with problems:\n" +
                       prepared->bakeProblems);
  }
  Level* level = prepared->level;
  if (!level) return nullptr;
  // Picks the first setup that is both flagged active and has a non-empty list. Setups count from
  // 1 and the flags from 0, hence n - 1. With setups 3 and 4 flagged and the list of 3 empty, n =
  // 3 is passed over and 4 is chosen. If none qualifies, activeLevelSetup keeps its value.
  for (int n = 1; n <= 5; ++n) {
    const auto setup = static_cast<LevelSetup>(n);
    if (prepared->isActiveSetup[static_cast<size_t>(n - 1)] &&
        !level->GetSetupList(setup)->empty()) {
      level->activeLevelSetup = setup;
      break;
    }
  }
  return level;
}

// Maps the type to a template name and instantiates it. A new type needs its own case: without one
// the name stays empty and the call logs an error and returns null.
Collectable* ResourceHandler::LoadCollectable(CollectableTypes type) {
  std::string name;
  switch (type) {
    case CollectableTypes::coin:
      name = "CollectableCoin";
      break;
    case CollectableTypes::banana:
      name = "CollectableBanana";
      break;
    case CollectableTypes::bomb:
      name = "CollectableBomb";
      break;
    case CollectableTypes::unknown:
      break;
  }
  // Built before the check because both the unknown type and the instantiation below use it.
  const std::string missing = "Collectable of type " + CollectableTypesName(type) +
                              " NOT FOUND in Resources/Prefabs/_Level/!";
  if (name.empty()) {
    engine::Log::Error(missing);
    return nullptr;
  }
  return InstantiateWith<Collectable>(LEVEL_PARTS + name, name, missing);
}

// Real spawnpoints are instantiated one by one; only the no-network markers below come from a
// pool.
Spawnpoint* ResourceHandler::LoadSpawnpoint() {
  return InstantiateWith<Spawnpoint>("Prefabs/_Level/Spawnpoint", "Spawnpoint",
                                     "Spawnpoint NOT FOUND in Resources/Prefabs/_Level/   !!!!");
}

SpawnpointNoNet* ResourceHandler::GetSpawnpointNoNet() { return Markers().Get(); }

void ResourceHandler::ReleaseSpawnpointNoNet(SpawnpointNoNet* marker) { Markers().Release(marker); }

void ResourceHandler::ReleaseAllSpawnpointNoNetObjects() { Markers().ReleaseAll(); }

SpawnpointNoNet* ResourceHandler::CreateSpawnpointNoNet() { return Markers().Create(); }

void ResourceHandler::CheckSpawnpointNoNetPool() { Markers().Check(); }

engine::Transform* ResourceHandler::objectsSpawnpointNoNetParent() { return Markers().Parent(); }

CoinPot* ResourceHandler::LoadCoinPot() {
  return InstantiateWith<CoinPot>("Prefabs/_Level/CoinPot", "CoinPot");
}

BonusLevelPortal* ResourceHandler::LoadBonusLevelPortal() { return LoadPortal("BonusLevelPortal"); }

BonusLevelPortal* ResourceHandler::LoadBonusLevelParticlesPortal() {
  return LoadPortal("BonusLevelParticlesPortal");
}

BonusLevelPortal* ResourceHandler::LoadBonusLevelPortalGate() {
  return LoadPortal("BonusLevelPortalGate");
}

SlotMachine* ResourceHandler::LoadSlotMachine() {
  return InstantiateWith<SlotMachine>("Prefabs/_Level/SlotMachine", "SlotMachine");
}

}  // namespace game
