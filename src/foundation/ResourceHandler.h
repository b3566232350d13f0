#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/foundation/CollectableTypes.h"
#include "src/foundation/LevelMetadata.h"

namespace game {

class BonusLevelPortal;
class CoinPot;
class Collectable;
class Environment;
class EnvironmentPortal;
class FinishGate;
class FinishGateLock;
class FinishPlatformRaces;
class Gameplay;
class Level;
class LevelManager;
class LevelSectionsPoolDetails;
class LevelTheme;
class ParticleConfetti;
class ParticleExplosion;
class ParticleHit;
class ParticlePickup;
class ParticlePuff;
class SessionManager;
class SpawnerBall;
class SpawnerProjectile;
class SlotMachine;
class PachinkoMachine;
class Spawnpoint;
class SpawnpointNoNet;

// The one place that knows where the game's templates live in the resource folder and how their
// names are formed: the level and section name builders and parsers, the loaders, and the
// find-or-create loaders of the scene singletons. No instances.
//
// Every loader that instantiates a template logs an error naming what is missing and returns
// none when the template (or the component it should carry) is not there; callers skip none.
// Data-asset loaders return none for a missing asset and log nothing (callers log what it
// means). Nothing is cached here; the resource folder caches what it loaded.
//
// Loaders that return a class ranked above the foundation are declared here and defined in that
// class's library, beside it; later libraries add theirs on the common loaders below.
class ResourceHandler {
 public:
  ResourceHandler() = delete;

  static constexpr std::string_view levelPrefabsFolder = "LevelPrefabs";
  // The extension the full-path parsers strip from a level's file name: levels are authored as
  // template documents.
  static constexpr std::string_view sceneFileExtension = ".object.json";

  // Name builders. The id is written with at least three digits and the version with at least
  // two; the whole-level name writes a negative id as "_" and a negative version as nothing,
  // the section name makes no sign test (a minus sign goes before the padded digits).
  // Without a prefix (empty) "{id}_v{version}", with one "{prefix}_{id}_v{version}".
  static std::string GetLevelResourceName(int levelID, int levelVersion,
                                          std::string_view prefix = {});
  // "{id}_v{version}_{type}_{number}", the type text as given and the number in plain decimal.
  static std::string GetLevelResourceName(int levelID, int levelVersion,
                                          std::string_view sectionType, int sectionNumber);
  // Empty for an empty pool name, else "000_" + the pool name.
  static std::string GetLevelSectionsPoolFolderName(std::string_view poolName);
  // LevelPrefabs/[pool folder/]name/name.
  static std::string GetLevelResourcePath(std::string_view templateName,
                                          std::string_view poolName = {});

  // Parsers: false and the invalid value of LevelMetadata(scene name, scene path) for a name
  // that does not fit; nothing is logged. Numbers read as ParseNameInteger says.
  //
  // Whole levels, leniently: the scene name splits at "_" into 2 or 3 pieces; the id, version
  // and prefix come from the Extract functions, and a negative id or version fails.
  static bool TryParseLevelSceneName(std::string_view scenePath, LevelMetadata& result);
  // Sections, strictly: 4 or 5 pieces; a three-character id, a three-character version whose
  // first character is "v" or "V", a section type name in exact case (or its value), the
  // number, and optional flags "p", "u", "hd" joined by "+" in any case, order or repetition.
  // The path form takes the pool name from the folder that holds the file.
  static bool TryParseLevelSectionSceneName(std::string_view sceneFullPath, LevelMetadata& result);
  static bool TryParseLevelSectionSceneName(std::string_view levelSceneName,
                                            std::string_view levelScenePath,
                                            std::string_view sectionPoolName,
                                            LevelMetadata& result);
  // The whole name when it is an integer, else its first three characters, else the middle of
  // exactly three "_" pieces; -1 when none reads.
  static int ExtractLevelID(std::string_view levelSceneName);
  // Characters 6 and 7 of a seven-character name, else the last of exactly three pieces with
  // every "v" read as "0"; -1 when none reads.
  static int ExtractLevelVersion(std::string_view levelSceneName);
  // The first of exactly three pieces, otherwise none.
  static std::optional<std::string> ExtractLevelPrefix(std::string_view levelSceneName);

  // The common level loader: an instance of the level or section template, named after the
  // template name. A missing template logs "Level prefab not found: " + the path.
  static engine::GameObject* LoadLevelObject(std::string_view templateName,
                                             std::string_view poolName);
  // A whole level by id, version and prefix, or a section from its pool's folder.
  static engine::GameObject* LoadLevelObject(const LevelMetadata& metadata);

  // Data assets.
  static std::shared_ptr<LevelSectionsPoolDetails> GetLevelSectionsPoolDetails(
      std::string_view poolName);
  // Prefabs/_Level/Themes/LevelTheme_07 for theme 7.
  static std::shared_ptr<LevelTheme> LoadLevelTheme(int themeNumber);
  // Environments/Environment_3 for world 3.
  static std::shared_ptr<Environment> LoadEnvironment(int environmentID);

  // Common template loaders. An empty name keeps the engine's name of the instance; an empty
  // missing text logs "[ResourceHandler] template not found: " + the path.
  static engine::GameObject* InstantiateTemplate(std::string_view path, std::string_view name,
                                                 std::string_view missingError = {});
  // As above and returns the instance's T; an instance without one is destroyed (logged).
  template <class T>
  static T* InstantiateWith(std::string_view path, std::string_view name,
                            std::string_view missingError = {});
  // The active scene object of that name, else a new instance of the template named so.
  static engine::GameObject* FindOrInstantiate(std::string_view objectName, std::string_view path);
  // As above and returns the object's T; none (logged) when the object has none.
  template <class T>
  static T* FindOrInstantiateWith(std::string_view objectName, std::string_view path);

  // Loaders of classes of the foundation and the engine.
  // The interface texts: the instance registers itself.
  static void LoadLocalization();
  // "Prefabs/_Spheres/" + path, named name; "PART '" + name + "' NOT FOUND for " + path.
  static engine::GameObject* LoadSpherePart(std::string_view name, std::string_view path);
  static engine::GameObject* LoadSkinableItemSkin(std::string_view skinName);
  static engine::GameObject* LoadParticleBatsCloud();
  static engine::GameObject* LoadLevelFinish();
  static void LoadRaduGamePresets();

  // Upper classes, defined beside them.
  // A new scene object "SessionManager" with a new session manager (game_economy).
  static SessionManager* LoadSessionManager();
  // The scene object "Game" or a new instance of "Prefabs/Game" named so (game_ball).
  static Gameplay* LoadGameplay();
  // The effects of play (game_sound): a new instance of "Fx/ParticleHit/ParticleHitPrefab",
  // "Fx/ParticlePuff/ParticlePuffPrefab", "Fx/ParticlePickup/ParticlePickupPrefab",
  // "Fx/ParticlesExplosion/ParticleExplosionPrefab" or "Fx/ParticlesConfetti/
  // ParticleConfettiPrefab" and its effect; the caller places and scales it.
  static ParticleHit* LoadParticleHit();
  static ParticlePuff* LoadParticlePuff();
  static ParticlePickup* LoadParticlePickup();
  static ParticleExplosion* LoadParticleExplosion();
  static ParticleConfetti* LoadParticleConfetti();
  // The hit and the puff from their pools (game_sound): a finished instance replayed from the
  // start, else a new one; one still playing is never handed out again.
  static ParticleHit* TakeParticleHit();
  static ParticlePuff* TakeParticlePuff();

  // Levels (game_level): an instance of the template, named after it, and its Level; none when
  // the template is missing ("Level prefab not found: " + the path) or carries no Level.
  static Level* LoadLevel(const LevelMetadata& metadata);
  static Level* LoadLevel(int levelID, int levelVersion, std::string_view levelPrefix);
  static Level* LoadLevel(int levelID, int levelVersion, std::string_view sectionType,
                          int sectionNumber, std::string_view poolName);
  static Level* LoadLevel(std::string_view templateName, std::string_view poolName);
  // The level already open in the scene (designer and training scenes): an authoring root
  // prepared for play by the authoring hook (its first switched-on setup with objects becomes
  // the active one), else the scene's first Level, else none.
  static Level* LoadExistingLevel();
  // "Prefabs/_Level/CollectableCoin", "CollectableBanana" or "CollectableBomb", named after the
  // template; a missing one logs "Collectable of type <name> NOT FOUND in
  // Resources/Prefabs/_Level/!".
  static Collectable* LoadCollectable(CollectableTypes type);
  // "Prefabs/_Level/Spawnpoint", named "Spawnpoint".
  static Spawnpoint* LoadSpawnpoint();
  // The no-network spawnpoint markers ("Prefabs/_Level/SpawnpointNoNet"), pooled under the object
  // "SpawnpointNoNet Parent": the last free one or a new one; a stranger returned is destroyed
  // with the warning "SpawnpointNoNet not found in pool: ".
  static SpawnpointNoNet* GetSpawnpointNoNet();
  static void ReleaseSpawnpointNoNet(SpawnpointNoNet* marker);
  static void ReleaseAllSpawnpointNoNetObjects();
  static SpawnpointNoNet* CreateSpawnpointNoNet();
  static void CheckSpawnpointNoNetPool();
  static engine::Transform* objectsSpawnpointNoNetParent();
  // The spawners' templates (game_level), instances keeping the template's name:
  // "Prefabs/_Level/SpawnerBall" and "Prefabs/_Level/SpawnerProjectile".
  static SpawnerBall* LoadSpawnerBall();
  static SpawnerProjectile* LoadSpawnerProjectile();
  // "Prefabs/_Level/CoinPot", named "CoinPot".
  static CoinPot* LoadCoinPot();
  // "Prefabs/_Level/BonusLevelPortal" and the two older kinds, "BonusLevelParticlesPortal" and
  // "BonusLevelPortalGate", each named after its template; a missing one logs "<name> NOT FOUND
  // in Resources/Prefabs/_Level/   !!!!".
  static BonusLevelPortal* LoadBonusLevelPortal();
  static BonusLevelPortal* LoadBonusLevelParticlesPortal();
  static BonusLevelPortal* LoadBonusLevelPortalGate();
  // The environment portals ("Prefabs/_Level/EnvironmentPortal"), pooled under the object
  // "EnvironmentPortal Parent" (game_level): the last free one or a new one, its object activated
  // on every take; a single return deactivates the portal after putting it under the holder. A
  // stranger returned is destroyed with the warning "EnvironmentPortal not found in pool: ".
  static EnvironmentPortal* GetEnvironmentPortal();
  static void ReleaseEnvironmentPortal(EnvironmentPortal* portal);
  static void ReleaseAllEnvironmentPortalObjects();
  static EnvironmentPortal* CreateEnvironmentPortal();
  static void CheckEnvironmentPortalPool();
  static engine::Transform* objectsEnvironmentPortalParent();
  // "Prefabs/_Level/SlotMachine", named "SlotMachine".
  static SlotMachine* LoadSlotMachine();
  // "Prefabs/_Level/PachinkoMachine", named "PachinkoMachine" (game_rewards).
  static PachinkoMachine* LoadPachinkoMachine();

  // Finish gates (game_level): instances of "Prefabs/_Level/FinishGate", pooled under the object
  // "Finish Gates Parent". A take hands out the last free gate (still inactive from its return;
  // the caller places and activates it) or a new one left where it was made, and switches its
  // pipes off either way. A single return hides the gate's coin chest first; a stranger returned
  // is destroyed with the warning "FinishGate not found in pool: ".
  static FinishGate* GetFinishGate();
  static void ReleaseFinishGate(FinishGate* gate);
  static void ReleaseAllFinishGates();
  static FinishGate* CreateFinishGate();
  static void CheckFinishGatesPool();
  static engine::Transform* finishGatesParent();
  // The pool's gates and, at the same index, whether each is handed out.
  static const std::vector<engine::Ref<FinishGate>>& finishGates();
  static const std::vector<bool>& finishGatesUsed();
  // "Prefabs/_Level/FinishGateLock" and "Prefabs/_Level/FinishGateHalloween" (outside the pool),
  // and the race modes' finish lines "Prefabs/_Level/LevelFinishPlatformRaces" and its "SG"
  // twin; instances keep the template's name.
  static FinishGateLock* LoadFinishGateLock();
  static FinishGate* CreateFinishGateHalloween();
  static FinishPlatformRaces* LoadLevelFinishRaces();
  static FinishPlatformRaces* LoadLevelFinishRacesSG();

  // The level chain (game_level): a new scene object "LevelManager" carrying a new manager.
  static LevelManager* LoadLevelManager();

 private:
  static void LogMissingComponent(std::string_view where, std::string_view typeName);
};

template <class T>
T* ResourceHandler::InstantiateWith(std::string_view path, std::string_view name,
                                    std::string_view missingError) {
  engine::GameObject* instance = InstantiateTemplate(path, name, missingError);
  if (!instance) return nullptr;
  if (T* component = instance->GetComponent<T>()) return component;
  LogMissingComponent(path, engine::ComponentType::Of<T>().name);
  engine::DestroyImmediate(instance);
  return nullptr;
}

template <class T>
T* ResourceHandler::FindOrInstantiateWith(std::string_view objectName, std::string_view path) {
  engine::GameObject* object = FindOrInstantiate(objectName, path);
  if (!object) return nullptr;
  if (T* component = object->GetComponent<T>()) return component;
  LogMissingComponent(objectName, engine::ComponentType::Of<T>().name);
  return nullptr;
}

}  // namespace game
