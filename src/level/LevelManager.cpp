/*
 * Keeps a sliding window of loaded levels around the current one, joined end to end with gates and
 * portals. A load request goes through StartLoading, which first moves the window, then unloads
 * the entries marked inactive, then loads the entries that lack a level. Levels report back
 * through OnLoaded, and when the count reaches the total the stored callback runs. Play then moves
 * along the window with AdvanceCurrentLevel. currentLevelID and currentLevelIndex must point at
 * the same entry, because new ids are worked out from both. An entry may stay without a level
 * after a failed load, so the code tests for null throughout.
 */
#include "src/level/LevelManager.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/resources/Resources.h"
#include "src/economy/Economy.h"
#include "src/economy/EconomySettings.h"
#include "src/foundation/Counters.h"
#include "src/foundation/LevelMetadata.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/CompositeLevel.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FinishGate.h"
#include "src/level/GateLocations.h"
#include "src/level/Level.h"
#include "src/level/LevelSectionsProgression.h"
#include "src/level/SubLevel.h"
#include "src/services/AndroidPerformanceTunerManager.h"
#include "src/services/HalvaneController.h"

namespace game {
namespace {

const std::string TAG = "[LevelManager] ";

constexpr std::string_view BONUS_PREFIX = "bonus";
constexpr std::string_view HARDSTART_PREFIX = "hardstart";
constexpr std::string_view HARDLEVEL_PREFIX = "hardlevel";
constexpr int32_t HARDSTART_ID = 1;
constexpr int32_t HARDSTART_VERSION = 4;
// The seven bonus objects follow levels 4 to 28, then 2 to 7 repeat.
constexpr int32_t BONUS_OBJECTS_IN_ORDER_BELOW = 29;
constexpr int32_t BONUS_CYCLE_SHIFT = 8;
constexpr int32_t BONUS_CYCLE_LENGTH = 6;
constexpr int32_t BONUS_CYCLE_FIRST = 2;
// The bonus-level portal pictures the world of a later bonus portal.
constexpr int32_t BONUS_PORTAL_WORLD_AHEAD = 5;

// Called on one object after another, this puts them in the hierarchy in the order of the calls.
void MoveLast(engine::Component& component) { component.GetTransform()->SetAsLastSibling(); }

// Beside the level, at the pose: levels sit at the scene root, so the local pose is the world's.
void PlaceBeside(engine::Component& component, const Level& level, const OrientedPoint& pose) {
  // The parent comes first, since the local pose set after it is measured from that parent.
  engine::Transform* transform = component.GetTransform();
  transform->SetParent(level.GetTransform()->GetParent());
  transform->SetLocalPosition(pose.position);
  transform->SetLocalRotation(pose.rotation);
}

// Maps a content level to one of the bonus objects. Counting by bonus, 7 stays 7, 8 gives (8 - 8)
// % 6 + 2 = 2, 13 gives 7 and 14 is back at 2.
int32_t BonusObjectNumber(int32_t actualLevelID) {
  const int32_t bonus = actualLevelID / LevelManager::BONUS_EVERY;
  if (actualLevelID < BONUS_OBJECTS_IN_ORDER_BELOW) return bonus;
  return (bonus - BONUS_CYCLE_SHIFT) % BONUS_CYCLE_LENGTH + BONUS_CYCLE_FIRST;
}

}  // namespace

LevelManager::LoadedLevel::LoadedLevel(int32_t levelID, int32_t actualLevelID, bool active)
    : levelID(levelID), actualLevelID(actualLevelID), active(active) {}

void LevelManager::LoadedLevel::SetLevel(Level* value) { level = value; }
void LevelManager::LoadedLevel::SetFinishGate(FinishGate* value) { finishGate = value; }
void LevelManager::LoadedLevel::SetStartGate(FinishGate* value) { startGate = value; }
void LevelManager::LoadedLevel::SetEnvironmentPortal(EnvironmentPortal* value) {
  environmentPortal = value;
}

// One shared set, built on first use. A hook may be left empty, so callers test it before the
// call.
LevelManager::Hooks& LevelManager::hooks() {
  static Hooks installed;
  return installed;
}

// Registers the new manager as the single instance; OnDestroy takes that registration back.
LevelManager* ResourceHandler::LoadLevelManager() {
  auto* manager = engine::GameObject::Create(std::string(LevelManager::OBJECT_NAME))
                      ->AddComponent<LevelManager>();
  Single<LevelManager>::Set(manager);
  return manager;
}

void LevelManager::OnDestroy() { Single<LevelManager>::Release(this); }

// Starts with an empty window. Both pointers may be null: without sounds no emitter is passed on,
// and without rules the portal code uses fixed defaults. An earlier list is dropped as it stands,
// without unloading its levels.
void LevelManager::Init(SoundController* sounds, Economy* rules) {
  soundController = sounds;
  economy = rules;
  currentLevels.emplace();
  firstTimeLoadingLevels = true;
}

void LevelManager::SetCurrentLevelID(int32_t levelID) {
  // The window reaches a few levels past the current one.
  currentLevelID = std::min(levelID, MAX_LEVEL_NUMBER);
}

// ---- The window ----

void LevelManager::PrepareCurrentLevels() {
  const int32_t id = currentLevelID;
  // Near the start more levels are kept behind: level 1 asks for 6, level 5 for 2, and from level
  // 6 on it is 1. A fresh window stops at level 1 however many are asked for.
  PrepareWindow(id <= 5 ? 7 - id : 1, id <= 2 ? 3 : 2);
}

void LevelManager::PrepareCurrentLevelsHardcore() {
  const int32_t id = currentLevelID;
  // Keeps one level more behind than the normal load, at each level; the reach ahead is the same.
  PrepareWindow(id <= 5 ? 8 - id : 2, id <= 2 ? 3 : 2);
}

// Builds the window when it is empty and otherwise shifts it. It only changes entries and marks;
// the levels themselves are unloaded and loaded by the two steps that StartLoading runs next.
void LevelManager::PrepareWindow(int32_t behind, int32_t ahead) {
  if (!currentLevels) currentLevels.emplace();
  std::vector<LoadedLevel>& levels = *currentLevels;
  const int32_t id = currentLevelID;
  // An entry carries two ids: the level number the player is on, and the content level that
  // supplies its objects.
  auto entry = [](int32_t levelID) {
    return LoadedLevel(levelID, EconomySettings::GetActualLevelID(levelID), true);
  };
  // At level 3 with 4 behind and 2 ahead this gives levels 1 to 5 and index 2: the walk back ends
  // at level 1 after two steps. Each insertion at the front pushes the current entry back, so the
  // index grows with it.
  if (levels.empty()) {
    levels.push_back(entry(id));
    currentLevelIndex = 0;
    int32_t added = 0;
    while (added < behind && levels.front().levelID > 1) {
      levels.insert(levels.begin(), entry(levels.front().levelID - 1));
      ++added;
      ++currentLevelIndex;
    }
    for (int32_t i = 1; i <= ahead; ++i) levels.push_back(entry(id + i));
    return;
  }
  // At level 5 with 2 behind, levels 1 and 2 are marked. They stay in the list until the unload,
  // so the index still holds for the count below.
  for (LoadedLevel& loaded : levels) {
    if (loaded.levelID < id - behind) loaded.SetActive(false);
  }
  for (int32_t appended = 0; appended < ahead; ++appended) {
    // With levels 1 to 6 and index 4 (level 5), one level lies ahead. If two are wanted, 5 + (6 -
    // 4) = 7 is appended and the next pass stops. The sum is right only while currentLevelID is
    // the id at currentLevelIndex.
    const auto count = static_cast<int32_t>(levels.size());
    if (count - 1 - currentLevelIndex >= ahead) break;
    levels.push_back(entry(id + (count - currentLevelIndex)));
  }
}

// ---- Loads ----

void LevelManager::LoadLevels(std::function<void()> callback) {
  StartLoading(std::move(callback), true, false);
}

void LevelManager::LoadLevelsHardcore(std::function<void()> callback) {
  StartLoading(std::move(callback), false, true);
}

// Takes the callback first, because a load with nothing left to fetch finishes inside
// LoadNeededLevels and runs it before this method returns.
void LevelManager::StartLoading(std::function<void()> callback, bool record, bool hardcore) {
  OnLevelsLoaded = std::move(callback);
  recordingLoad = record;
  if (record) {
    AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
    constexpr engine::LoadingState state = engine::LoadingState::InterLevel;
    constexpr engine::LoadingSource source = engine::LoadingSource::DeviceStorage;
    // The very first load records an event but no group. OnLevelsLoadingFinished tests the same
    // flag before it stops the group, so the flag has to keep its value until then.
    if (!firstTimeLoadingLevels)
      aPTGroupHandle = recorder->StartRecordingLoadingGroup(state, source);
    AndroidPerformanceTunerManager::Annotation annotation;
    annotation.loadingType = LoadingType::LoadLevelsNormal;
    aPTEventHandle = recorder->StartRecordingLoadingEvent(state, source, annotation);
  }
  if (hardcore) {
    PrepareCurrentLevelsHardcore();
  } else {
    PrepareCurrentLevels();
  }
  // Unloading comes before loading, so the old levels are let go before new ones are created.
  // LoadNeededLevels also relies on the window that the prepare step has made sure exists.
  UnloadInactiveLevels();
  LoadNeededLevels();
}

// Marks the whole window inactive and lets the ordinary unload do the work, so gates and portals
// are handed back here in the same way as in a normal shift.
void LevelManager::UnloadAllLevels() {
  if (currentLevels) {
    for (LoadedLevel& loaded : *currentLevels) loaded.SetActive(false);
    UnloadInactiveLevels();
    currentLevels->clear();
  }
  // The unload counts the index down past the front; an empty window has none.
  currentLevelIndex = -1;
}

void LevelManager::UnloadInactiveLevels() {
  if (!currentLevels) return;
  std::vector<LoadedLevel>& levels = *currentLevels;
  for (LoadedLevel& loaded : levels) {
    if (loaded.active) continue;
    if (Level* level = loaded.level.Get()) {
      // The relay calls into this manager, so it is taken off before the level is destroyed.
      level->OnSoundEmitterCreated.Remove(loaded.soundRelay);
      level->Destroy();
    }
    loaded.soundRelay = {};
    loaded.SetLevel(nullptr);
    // Gates and portals are handed back to ResourceHandler, unlike the level, which is destroyed.
    if (FinishGate* gate = loaded.finishGate.Get()) ResourceHandler::ReleaseFinishGate(gate);
    if (FinishGate* gate = loaded.startGate.Get()) ResourceHandler::ReleaseFinishGate(gate);
    if (EnvironmentPortal* portal = loaded.environmentPortal.Get()) {
      ResourceHandler::ReleaseEnvironmentPortal(portal);
    }
    loaded.SetFinishGate(nullptr);
    loaded.SetStartGate(nullptr);
    loaded.SetEnvironmentPortal(nullptr);
  }
  // Each entry removed at the front moves the rest down by one, so the index goes down too and
  // stays on the same level. If levels 1 and 2 leave a window at index 4, the index becomes 2.
  while (!levels.empty() && !levels.front().active) {
    levels.erase(levels.begin());
    --currentLevelIndex;
  }
  // Runs after the references above are cleared, so that assets used by the dropped levels can
  // count as unused.
  engine::Resources::UnloadUnusedAssets();
}

// Picks the source of a level without loading anything. The bonus test comes first, so a bonus
// level is a single object whatever the generator.
LevelManager::LevelChoice LevelManager::ChooseLevelObject(int32_t levelID, int32_t actualLevelID,
                                                          int generator) {
  LevelChoice choice;
  if (actualLevelID % BONUS_EVERY == 0) {
    choice.kind = LevelChoice::Kind::Bonus;
    choice.id = BonusObjectNumber(actualLevelID);
    choice.prefix = BONUS_PREFIX;
  } else if (generator == GENERATOR_SECTIONS_OLD_TABLE && levelID > GENERATED_ABOVE_LEVEL) {
    choice.kind = LevelChoice::Kind::Sections;
    // The old table is looked up by content level, while the seeded generator below goes by the
    // player's level number and uses the old rows just up to OLD_LEVELS_UP_TO.
    choice.sectionsLevelID = actualLevelID;
    choice.oldLevels = true;
  } else if (generator == GENERATOR_SECTIONS_SEEDED && levelID > GENERATED_ABOVE_LEVEL) {
    choice.kind = LevelChoice::Kind::Sections;
    choice.sectionsLevelID = levelID;
    choice.oldLevels = levelID <= OLD_LEVELS_UP_TO;
  } else {
    // A plain level sets just its id and keeps the kind, version and prefix that LevelChoice
    // starts with.
    choice.id = actualLevelID;
  }
  return choice;
}

// Returns null when no level could be made; the caller then leaves the entry empty and goes on
// with the next.
Level* LevelManager::LoadLevel(int32_t levelID, int32_t actualLevelID) {
  const LevelChoice choice =
      ChooseLevelObject(levelID, actualLevelID, HalvaneController::GetLevelGenerator());
  Level* level = choice.kind == LevelChoice::Kind::Sections
                     ? LoadComposite(levelID, actualLevelID, choice)
                     : ResourceHandler::LoadLevel(choice.id, choice.version, choice.prefix);
  if (!level) {
    // A composite without sections said why itself.
    if (choice.kind != LevelChoice::Kind::Sections) {
      engine::Log::Error(TAG + "no level object for level " + std::to_string(levelID) +
                         " (content level " + std::to_string(actualLevelID) +
                         "); left without a level");
    }
    return nullptr;
  }
  // From here the level goes by the player's number and not by the object it came from.
  // OnLevelsLoadingFinished compares this id with the last bonus portal's source.
  level->id = levelID;
  level->version = 1;
  level->prefix.clear();
  level->GetGameObject()->SetName("Level " + std::to_string(levelID));
  level->DestroyDummyPlatforms();
  return level;
}

Level* LevelManager::LoadComposite(int32_t levelID, int32_t actualLevelID,
                                   const LevelChoice& choice) {
  CompositeLevel* composite =
      CompositeLevel::Create("Composite Level " + std::to_string(actualLevelID));
  composite->initSectionsSpawnpoints = true;
  for (const LevelMetadata& metadata :
       LevelSectionsProgression::GetLevelSections(choice.sectionsLevelID, choice.oldLevels)) {
    // A section that fails to load is skipped and the course goes on without it; the level fails
    // only if no section is left.
    if (Level* section = ResourceHandler::LoadLevel(metadata)) composite->AddLevel(section);
  }
  if (!composite->levels.empty()) return composite;
  // Without sections it would never report loaded, and the load would wait for it forever.
  engine::Log::Error(TAG + "level " + std::to_string(levelID) + ": no sections for it (" +
                     (choice.oldLevels ? "old levels' row " : "generated course ") +
                     std::to_string(choice.sectionsLevelID) + "); left without a level");
  composite->Destroy();
  return nullptr;
}

// Puts a level LEVEL_GAP beyond the finish of the previous one, along that finish's own z axis and
// with its rotation, so a turned finish turns what follows. Without a previous level the course
// starts at the zero pose.
OrientedPoint LevelManager::CalculateLevelLocation(const Level* previousLevel) {
  if (!previousLevel) return OrientedPoint::zero();
  const OrientedPoint finish = previousLevel->GetPointFinish(engine::Space::World);
  return OrientedPoint(finish.TransformPoint(engine::Vector3(0, 0, LEVEL_GAP)), finish.rotation);
}

void LevelManager::WaitFor(Level& level) {
  level.OnLoaded.Add(this, [this] { OnOneLevelLoaded(); });
  ++loadedLevelsTotal;
}

// Works in two passes: the first creates and places the missing levels with their finish gates,
// the second links neighbours. The total counts the levels and detour pieces this call waits for,
// not those already loaded.
void LevelManager::LoadNeededLevels() {
  loadedLevelsCount = 0;
  loadedLevelsTotal = 0;
  loading = true;
  std::vector<LoadedLevel>& levels = *currentLevels;
  // A level that failed leaves no finish to go on: the next goes behind the last that loaded.
  const Level* previous = nullptr;
  for (LoadedLevel& loaded : levels) {
    // A level kept from an earlier load is not touched, but its finish is where the next new level
    // attaches.
    if (!loaded.active || loaded.level) {
      if (loaded.level) previous = loaded.level.Get();
      continue;
    }
    Level* level = LoadLevel(loaded.levelID, loaded.actualLevelID);
    if (!level) continue;
    loaded.soundRelay = level->OnSoundEmitterCreated.Add(
        this, [this](SoundEmitter* emitter) { Level_OnSoundEmitterCreated(emitter); });
    level->OnLoaded.Add(this, [this] { OnOneLevelLoaded(); });
    const OrientedPoint pose = CalculateLevelLocation(previous);
    level->PrepareActiveCollectableGroup(CollectableGroups::Group0, CollectableTypes::coin);
    level->PrepareActiveCollectableKey(0, 0);
    level->Init(pose.position, pose.rotation, true);
    ++loadedLevelsTotal;
    // Set before the detour and the gates, because the methods below read the level through the
    // entry.
    loaded.SetLevel(level);
    if (loaded.levelID > HARDCORE_ABOVE_LEVEL && level->HasHardcoreSectionEntry()) {
      LoadHardcoreSection(loaded);
    }
    PlaceFinishGate(loaded);
    if (loaded.levelID == 1) PlaceStartGate(loaded);
    previous = level;
  }
  // A separate pass, since linking looks at the level after and the gate before. It covers kept
  // levels as well: the one that was last in the window may now have a neighbour.
  for (size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].level) LinkGates(i);
  }
  // With nothing to wait for no level will report, so the load is finished here and the callback
  // still runs.
  if (loadedLevelsTotal == 0) OnLevelsLoadingFinished();
}

// Loads one piece of the detour, makes it a SubLevel of the parent and adds it to the levels being
// waited for. Returns null, with nothing counted, if the object is missing.
Level* LevelManager::LoadHardcorePiece(Level& parent, int32_t id, int32_t version,
                                       std::string_view prefix, const OrientedPoint& pose) {
  Level* piece = ResourceHandler::LoadLevel(id, version, prefix);
  if (!piece) return nullptr;
  WaitFor(*piece);
  engine::GameObject* object = piece->GetGameObject();
  auto* sub = object->AddComponent<SubLevel>();
  sub->SetLevel(&parent);
  sub->Init(pose.position, pose.rotation, true);
  object->SetName(parent.GetGameObject()->GetName() + " : " + object->GetName());
  MoveLast(*piece);
  piece->DestroyDummyPlatforms();
  return piece;
}

void LevelManager::LoadHardcoreSection(LoadedLevel& entry) {
  Level& parent = *entry.level;
  // The detour of a level is always the same, and the game's own draws go on undisturbed.
  const engine::RandomState saved = engine::Random::GetState();
  // Seeded with the level number, so the same level draws the same piece on each load.
  engine::Random::InitState(entry.levelID);
  Level* start = LoadHardcorePiece(parent, HARDSTART_ID, HARDSTART_VERSION, HARDSTART_PREFIX,
                                   parent.GetHardcoreSectionLocation(engine::Space::World));
  const int32_t number = engine::Random::Range(1, HARDLEVEL_PIECES_END);
  // The second piece starts at the finish of the first. If the first is missing the zero pose is a
  // mere filler, as a lone piece is dropped below.
  const OrientedPoint afterStart =
      start ? start->GetPointFinish(engine::Space::World) : OrientedPoint::zero();
  Level* piece = LoadHardcorePiece(parent, number, 1, HARDLEVEL_PREFIX, afterStart);
  if (start && piece) {
    // The entry to the detour is opened only when both pieces exist, so the player cannot enter
    // half of one.
    parent.hardcoreSectionLevels = {start->GetGameObject()->GetComponent<SubLevel>(),
                                    piece->GetGameObject()->GetComponent<SubLevel>()};
    parent.SetActiveHardcoreSectionEntry(true);
  } else if (start || piece) {
    Level* alone = start ? start : piece;
    engine::Log::Error(TAG + "level " + std::to_string(entry.levelID) +
                       ": the hardcore detour lacks a piece; " + alone->GetGameObject()->GetName() +
                       " dropped");
    // The lone piece was already counted by WaitFor. Its subscription is removed and the total
    // lowered, or the load would wait for a piece that is gone.
    alone->OnLoaded.RemoveAll(this);
    engine::Destroy(alone->GetGameObject());
    --loadedLevelsTotal;
  }
  // Reached on all paths, as nothing above returns after the state was saved.
  engine::Random::SetState(saved);
}

void LevelManager::PlaceFinishGate(LoadedLevel& entry) {
  FinishGate* gate = ResourceHandler::GetFinishGate();
  if (!gate) return;
  gate->SetOpenBarrier(1);
  // The look depends on the level behind the gate, hence the id plus one. LinkGates may change it
  // later for levels with their own environment.
  gate->SetTerrainLook(EconomySettings::IsBonusLevel(entry.levelID + 1), false, nullptr);
  gate->GetGameObject()->SetActive(true);
  PlaceBeside(*gate, *entry.level, CalculateFinishGateLocation(*entry.level));
  entry.SetFinishGate(gate);
}

// Used for level 1, which has no level before it whose finish gate could serve as its start.
void LevelManager::PlaceStartGate(LoadedLevel& entry) {
  FinishGate* gate = ResourceHandler::GetFinishGate();
  if (!gate) return;
  gate->SetOpenBarrier(0);
  gate->SetTerrainLook(EconomySettings::IsBonusLevel(1), false, nullptr);
  gate->GetGameObject()->SetActive(true);
  PlaceBeside(*gate, *entry.level, CalculateStartGateLocation(*entry.level));
  entry.SetStartGate(gate);
}

void LevelManager::PlaceEnvironmentPortal(LoadedLevel& entry) {
  Level& level = *entry.level;
  // Linking runs again on later loads, so a portal the entry already holds is placed anew and no
  // second one is fetched.
  if (!entry.environmentPortal) entry.SetEnvironmentPortal(ResourceHandler::GetEnvironmentPortal());
  EnvironmentPortal* portal = entry.environmentPortal.Get();
  if (!portal) return;
  OrientedPoint pose;
  // A location set in the level wins, turned from the level's space into the world's. Otherwise
  // the portal stands PORTAL_AHEAD_OF_START_GATE along the start gate's z axis.
  if (level.hasPortalLocation) {
    pose = level.TransformOrientedPoint(level.portalLocation);
  } else {
    const OrientedPoint gate = CalculateStartGateLocation(level);
    pose = OrientedPoint(gate.TransformPoint(engine::Vector3(0, 0, PORTAL_AHEAD_OF_START_GATE)),
                         gate.rotation);
  }
  PlaceBeside(*portal, level, pose);
  MoveLast(*portal);
  portal->GetGameObject()->SetName("EnvironmentPortal Level " + std::to_string(entry.levelID));
}

// Names and orders the objects of one entry and sets the gates on both sides of it. The entry must
// hold a level. In the hierarchy the order becomes start gate, level, portal, finish gate.
void LevelManager::LinkGates(size_t index) {
  std::vector<LoadedLevel>& levels = *currentLevels;
  LoadedLevel& entry = levels[index];
  Level* level = entry.level.Get();
  const std::string gateName = "Gate Level " + std::to_string(entry.levelID);
  if (FinishGate* gate = entry.startGate.Get()) {
    gate->GetGameObject()->SetName(gateName);
    MoveLast(*gate);
    gate->SetActivePipes(true, level);
  }
  MoveLast(*level);
  if (Economy::IsEnvironmentPortalLevel(entry.levelID)) PlaceEnvironmentPortal(entry);
  FinishGate* gate = entry.finishGate.Get();
  if (!gate) return;
  gate->GetGameObject()->SetName(gateName);
  MoveLast(*gate);
  // The last entry has no neighbour yet, so its gate is left as placed until a later load extends
  // the window.
  if (index + 1 < levels.size()) {
    if (const Level* next = levels[index + 1].level.Get(); next && next->environmentID >= 1) {
      gate->SetTerrainLook(false, false, next->levelTheme);
      gate->SetActivePortal(true, next->environmentID);
    }
    // Comes second on purpose of order: when both this level and the next have an environment,
    // these calls follow the ones above and lead back to the selected environment, or to 1 without
    // an economy.
    if (level->environmentID >= 1) {
      gate->SetTerrainLook(false, false, nullptr);
      gate->SetActivePortal(true, economy ? economy->GetSelectedEnvironment() : 1);
    }
  }
  // The pipes belong to the gate before this level, and they show only where this level is the
  // current one.
  if (index > 0 && entry.levelID <= PIPES_UP_TO_LEVEL) {
    if (FinishGate* previous = levels[index - 1].finishGate.Get()) {
      previous->SetActivePipes(true, level);
      previous->SetVisiblePipes(static_cast<int32_t>(index) == currentLevelIndex);
    }
  }
}

// ---- Completion ----

void LevelManager::OnOneLevelLoaded() {
  // Reports that arrive outside a load are ignored, so they cannot run the finish a second time.
  if (!loading) return;
  ++loadedLevelsCount;
  if (loadedLevelsCount == loadedLevelsTotal) OnLevelsLoadingFinished();
}

void LevelManager::OnLevelsLoadingFinished() {
  loading = false;
  if (Level* current = currentLevel(); current && economy) {
    // The level that last served as source of a bonus portal shows none; other levels show one
    // with a picture, or with a null sprite if no hook is installed.
    if (current->id == economy->GetLastBonusPortalLevelSource()) {
      current->ShowBonusLevelPortal(false, nullptr);
    } else {
      const int32_t world = EconomySettings::GetRealisticEnvironment(
          economy->GetLastBonusPortalLevel() + BONUS_PORTAL_WORLD_AHEAD);
      const auto& sprites = hooks().environmentSpritesGetSprite;
      current->ShowBonusLevelPortal(true, sprites ? sprites(world) : nullptr);
    }
  }
  if (recordingLoad) {
    AndroidPerformanceTunerManager* recorder = AndroidPerformanceTunerManager::Instance();
    recorder->StopRecordingLoadingEvent(aPTEventHandle);
    if (!firstTimeLoadingLevels) recorder->StopRecordingLoadingGroup(aPTGroupHandle);
  }
  recordingLoad = false;
  // The callback is moved out and the member cleared before the call, so the callback may itself
  // start a new load without losing the callback it passes in.
  std::function<void()> callback = std::move(OnLevelsLoaded);
  OnLevelsLoaded = nullptr;
  firstTimeLoadingLevels = false;
  if (callback) callback();
}

void LevelManager::Level_OnSoundEmitterCreated(SoundEmitter* emitter) {
  const auto& relay = hooks().soundControllerOnSoundEmitterCreated;
  if (soundController && relay) relay(*soundController, emitter);
}

// ---- Play ----

void LevelManager::AdvanceCurrentLevel() {
  // Checks for the entry, not for its level, so a level that failed to load can still become
  // current. When the window ends here, id and index both stay unchanged.
  if (!Entry(currentLevelIndex + 1)) {
    engine::Log::Error(TAG + "AdvanceCurrentLevel : no level after index " +
                       std::to_string(currentLevelIndex) + " of [" + CurrentLevelsToString() + "]");
    return;
  }
  currentLevelID = (*currentLevels)[static_cast<size_t>(currentLevelIndex + 1)].levelID;
  ++currentLevelIndex;
}

// Resets all loaded levels but leaves physics on for the current one alone. Collectables are
// active from the current level onward, and nowhere if disableCollectables is set.
void LevelManager::ResetLevels(bool disableCollectables) {
  if (!currentLevels) return;
  for (LoadedLevel& loaded : *currentLevels) {
    Level* level = loaded.level.Get();
    if (!level) continue;
    const bool state = !disableCollectables && loaded.levelID >= currentLevelID;
    level->SetActiveCollectables(state);
    level->SetActiveCollectableKeys(state);
    if (loaded.levelID == currentLevelID) {
      // The order differs by case: the current level gets its physics before the reset, the others
      // lose theirs after it.
      level->SetEnablePhysics(true);
      level->ResetLevel();
    } else {
      level->ResetLevel();
      level->SetEnablePhysics(false);
    }
  }
}

void LevelManager::StartLevels() {
  if (!currentLevels || currentLevels->empty()) {
    engine::Log::Error("StartLevels : no levels to start");
    return;
  }
  const std::vector<LoadedLevel>& levels = *currentLevels;
  if (currentLevelIndex < 0 || currentLevelIndex >= static_cast<int32_t>(levels.size())) {
    engine::Log::Error("StartLevels : cannot start index " + std::to_string(currentLevelIndex));
    const std::string first = std::to_string(levels.front().levelID);
    engine::Log::Error(currentLevelIndex < 0
                           ? "StartLevels : cannot start index lower than 0, first currentLevel: " +
                                 first
                           : "StartLevels : cannot start index higher than count, first "
                             "currentLevel: " +
                                 first);
    return;
  }
  // An entry without a level passes the range check and is left alone without a message.
  if (Level* level = levels[static_cast<size_t>(currentLevelIndex)].level.Get()) {
    level->StartLevel();
  }
}

// ---- Portals and gates ----

void LevelManager::ActivateEnvironmentPortals(int32_t environmentID0, int32_t environmentID1) {
  if (!currentLevels) return;
  // Without an economy the limit is 0, so no portal of a level numbered 0 or higher counts as
  // passed and all of them are activated.
  const int32_t lastUnlocked = economy ? economy->GetLastUnlockedLevel() : 0;
  for (LoadedLevel& loaded : *currentLevels) {
    EnvironmentPortal* portal = loaded.environmentPortal.Get();
    if (!portal) continue;
    if (loaded.levelID < lastUnlocked) {
      portal->Deactivate();
    } else {
      portal->Activate(environmentID0, environmentID1);
    }
  }
}

int32_t LevelManager::EnvironmentForLevel(int32_t levelID) {
  constexpr int32_t count = EconomySettings::environmentsCount;
  // Groups of eight levels share an environment: 2 to 9 give group 1 and 10 to 17 give group 2.
  // Level 1 also gives group 1, since -1 / 8 is 0 in integer division.
  const int32_t group = (levelID - 2) / 8 + 1;
  // Wraps around the table; adding count before the second remainder keeps the index from being
  // negative for very low ids.
  return EconomySettings::environments[static_cast<size_t>((group % count + count) % count)];
}

void LevelManager::ActivateEnvironmentPortals(int32_t levelID) {
  ActivateEnvironmentPortals(EnvironmentSetter::instance()->environmentID,
                             EnvironmentForLevel(levelID));
}

void LevelManager::SetEnvironmentPortalsShowOffMode(bool state) {
  if (!currentLevels) return;
  for (LoadedLevel& loaded : *currentLevels) {
    if (EnvironmentPortal* portal = loaded.environmentPortal.Get()) portal->SetShowOffMode(state);
  }
}

void LevelManager::SetXmassActive(bool state) {
  if (!currentLevels) return;
  for (LoadedLevel& loaded : *currentLevels) {
    // Both gates are tested, as most entries have no start gate and a finish gate may be missing
    // too.
    if (FinishGate* gate = loaded.startGate.Get()) gate->SetActiveChristmass(state);
    if (FinishGate* gate = loaded.finishGate.Get()) gate->SetActiveChristmass(state);
  }
}

// ---- Queries ----

const LevelManager::LoadedLevel* LevelManager::Entry(int32_t index) const {
  if (!currentLevels || index < 0 || index >= static_cast<int32_t>(currentLevels->size())) {
    return nullptr;
  }
  return &(*currentLevels)[static_cast<size_t>(index)];
}

Level* LevelManager::currentLevel() const {
  const LoadedLevel* entry = Entry(currentLevelIndex);
  return entry ? entry->level.Get() : nullptr;
}

int32_t LevelManager::currentLevelActualID() const {
  const LoadedLevel* entry = Entry(currentLevelIndex);
  // The value -1 means that there is no current entry; an entry whose level failed still gives its
  // id.
  return entry ? entry->actualLevelID : -1;
}

Level* LevelManager::nextLevel() const {
  const LoadedLevel* entry = Entry(currentLevelIndex + 1);
  return entry ? entry->level.Get() : nullptr;
}

FinishGate* LevelManager::currentFinishGate() const {
  const LoadedLevel* entry = Entry(currentLevelIndex);
  return entry ? entry->finishGate.Get() : nullptr;
}

// The gate the player comes from: the finish gate of the entry before, or the start gate when the
// current entry is level 1 at index 0. If the window begins at a later level and that one is
// current, the result is null.
FinishGate* LevelManager::previousGate() const {
  if (currentLevelIndex > 0) {
    const LoadedLevel* previous = Entry(currentLevelIndex - 1);
    return previous ? previous->finishGate.Get() : nullptr;
  }
  const LoadedLevel* first = Entry(0);
  if (first && first->levelID == 1 && currentLevelIndex == 0) return first->startGate.Get();
  return nullptr;
}

std::string LevelManager::CurrentLevelsToString() const {
  std::string text;
  if (!currentLevels) return text;
  for (const LoadedLevel& loaded : *currentLevels) {
    if (!text.empty()) text += ", ";
    text += std::to_string(loaded.levelID);
  }
  return text;
}

int32_t LevelManager::LoadedLevelsCount() const {
  int32_t count = 0;
  if (!currentLevels) return count;
  // Counts entries that hold a level, so the result falls below the window's size when loads have
  // failed.
  for (const LoadedLevel& loaded : *currentLevels) count += loaded.level ? 1 : 0;
  return count;
}

OrientedPoint LevelManager::CalculateFinishGateLocation(const Level& level) {
  return GateLocations::Finish(level);
}

OrientedPoint LevelManager::CalculateStartGateLocation(const Level& level) {
  return GateLocations::Start(level);
}

}  // namespace game
