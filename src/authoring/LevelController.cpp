/*
 * Keeps the scene's one level root and brings an authored level back into a consistent state. The
 * accessors for the root object, its controller and its Level share one Roots record and set up
 * whatever reads as none there. Refresh drives the main path in a fixed order: setups, which
 * decide what is active, then theme, anchoring repair, cycle check, item refresh from the chain
 * roots down, marker numbering and environment preview. The counts and the topology points only
 * read the items.
 */
#include "src/authoring/LevelController.h"

#include <string_view>
#include <typeinfo>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/render/Light.h"
#include "src/authoring/LevelItem.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelCheckpointV2.h"
#include "src/authoring/items/LevelFinish.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/authoring/items/LevelStart.h"
#include "src/foundation/Environment.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/ObjectExtensions.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Level.h"

namespace game {
namespace {

// The root of the scene's authored level, found or made on first use.
struct Roots {
  engine::Ref<engine::Light> mainLight;
  engine::Ref<engine::GameObject> parentLevelObject;
  engine::Ref<LevelController> parentLevel;
  engine::Ref<Level> level;
  // InitialSetup does not reset this number, so after a change of root it still names the last
  // theme loaded. That is why theme() also asks whether the Level itself holds a theme.
  int32_t loadedLevelTheme = -1;
};

Roots& State() { return Single<Roots>::State(); }

constexpr float MAIN_LIGHT_HEIGHT = 1000;

// The marker classes the root counts that have no item of their own yet go by type name.
constexpr std::string_view LEVEL_COLLECTABLE = "LevelCollectable";

// Compares the dynamic type, so an item of a class derived from T does not match, as it would with
// dynamic_cast. The null test must come first: typeid on a dereferenced null pointer throws
// std::bad_typeid.
template <class T>
bool IsExactly(const LevelItem* item) {
  return item && typeid(*item) == typeid(T);
}

bool IsExactly(const LevelItem* item, std::string_view typeName) {
  return item && item->GetType().name == typeName;
}

std::string NameOf(const LevelItem* item) { return item ? item->GetName() : "null"; }

}  // namespace

engine::GameObject* LevelController::parentLevelObject() {
  // InitialSetup fills the object and the controller references together, so whichever of the two
  // accessors runs first also serves the other.
  if (!State().parentLevelObject) InitialSetup();
  return State().parentLevelObject.Get();
}

LevelController* LevelController::parentLevel() {
  if (!State().parentLevel) InitialSetup();
  return State().parentLevel.Get();
}

Level* LevelController::level() {
  Roots& roots = State();
  if (!roots.level) {
    // Going through parentLevel() makes sure the root exists before a component is added to it.
    // InitialSetup leaves the Level reference alone, so it is filled here.
    roots.level = ObjectExtensions::GetOrAddComponent_<Level>(*parentLevel()->GetGameObject());
  }
  return roots.level.Get();
}

EditSpace LevelController::currentEditSpace() { return EditSpace::Parent; }

// Can run again on a finished scene: root, controller and light are looked up before they are
// made. A light that already exists is still moved, turned and given the shadow settings below, so
// manual changes to those are lost.
void LevelController::InitialSetup() {
  Roots& roots = State();
  engine::GameObject* root = engine::GameObject::Find(ROOT_NAME);
  if (!root) {
    engine::Log::Info("'LEVEL' was created");
    root = engine::GameObject::Create(std::string(ROOT_NAME));
  }
  roots.parentLevelObject = root;
  roots.parentLevel = ObjectExtensions::GetOrAddComponent_<LevelController>(*root);

  engine::GameObject* lightObject = engine::GameObject::Find(MAIN_LIGHT_NAME);
  if (!lightObject) lightObject = engine::GameObject::Create(std::string(MAIN_LIGHT_NAME));
  engine::Transform* lightTransform = lightObject->GetTransform();
  // The parent is set first because the position that follows is local to it: (0, 1, 0) * 1000
  // puts the light at (0, 1000, 0) from the root.
  lightTransform->SetParent(root->GetTransform(), false);
  lightTransform->SetLocalPosition(engine::Vector3(0, 1, 0) * MAIN_LIGHT_HEIGHT);
  lightTransform->SetEulerAngles(engine::Vector3(90, 0, 0));
  engine::Light* light = ObjectExtensions::GetOrAddComponent_<engine::Light>(*lightObject);
  light->shadows = engine::LightShadows::Hard;
  light->shadowStrength = Environment::shadowStrength;
  roots.mainLight = light;
}

// Asks only the kept reference, so it is false for a root that is in the scene but has not been
// reached yet. LevelExists searches the scene by name instead. Neither creates anything.
bool LevelController::ExistsParentLevelObject() { return State().parentLevelObject.Get(); }

bool LevelController::LevelExists() { return engine::GameObject::Find(ROOT_NAME) != nullptr; }

engine::Light* LevelController::mainLight() { return State().mainLight.Get(); }

int32_t LevelController::loadedLevelTheme() { return State().loadedLevelTheme; }

std::shared_ptr<LevelTheme> LevelController::theme() {
  Level* baked = level();
  LevelController* root = parentLevel();
  // Both conditions are needed. If the root's number goes from 2 to 3, the Level still holds theme
  // 2 and the recorded number is 2, so the mismatch leads to a load, which records 3.
  if (baked->levelTheme && State().loadedLevelTheme == root->levelTheme) {
    return baked->levelTheme;
  }
  // A failed load stores null here, so the test above fails on the next call too and the load is
  // tried again.
  baked->levelTheme = root->LoadLevelTheme();
  return baked->levelTheme;
}

std::shared_ptr<LevelTheme> LevelController::LoadLevelTheme() {
  // Only our tools load an authored level's look; the game plays what the bake saved.
  if (!engine::Application::IsAuthoringMode()) return nullptr;
  std::shared_ptr<LevelTheme> loaded = ResourceHandler::LoadLevelTheme(levelTheme);
  if (!loaded) {
    engine::Log::Warning("[LevelController] no level theme " + std::to_string(levelTheme));
    return nullptr;
  }
  // Recorded only after a successful load; a failure leaves the previous number in place.
  State().loadedLevelTheme = levelTheme;
  return loaded;
}

bool LevelController::IsActiveSetup(int setup) const {
  switch (setup) {
    case 1:
      return isActiveSetup1;
    case 2:
      return isActiveSetup2;
    case 3:
      return isActiveSetup3;
    case 4:
      return isActiveSetup4;
    case 5:
      return isActiveSetup5;
    default:
      return false;
  }
}

int32_t LevelController::ObjectsCountSetup(int setup) const {
  switch (setup) {
    case 1:
      return objectsCountSetup1;
    case 2:
      return objectsCountSetup2;
    case 3:
      return objectsCountSetup3;
    case 4:
      return objectsCountSetup4;
    case 5:
      return objectsCountSetup5;
    default:
      return 0;
  }
}

void LevelController::Awake() {
  // One empty list is enough to reset both, which keeps them the same length. Values in the other
  // list are then replaced by the defaults.
  if (collectableGroupsEnabledStates.empty() || collectableGroupsTypes.empty()) {
    InitCollectableGroupsSettings();
  }
}

void LevelController::InitCollectableGroupsSettings() {
  collectableGroupsEnabledStates.assign(COLLECTABLE_GROUPS, true);
  collectableGroupsTypes.assign(COLLECTABLE_GROUPS, CollectableTypes::coin);
}

// Only switches groups on: their types stay as they are, and an empty list stays empty, so Awake
// still sees it as not set up.
void LevelController::ResetCollectableGroupsVisibility() {
  for (size_t i = 0; i < collectableGroupsEnabledStates.size(); ++i) {
    collectableGroupsEnabledStates[i] = true;
  }
}

std::vector<LevelItem*> LevelController::Items(bool includeInactive) const {
  return GetGameObject()->GetComponentsInChildren<LevelItem>(includeInactive);
}

void LevelController::RefreshSetups(bool forcedActivateAllSetups) {
  // The counts start over on each run; otherwise repeated refreshes would add up.
  objectsCountSetup1 = objectsCountSetup2 = objectsCountSetup3 = objectsCountSetup4 =
      objectsCountSetup5 = 0;
  // Setup n sits at index n - 1: an item of setup 3 raises counts[2], which is objectsCountSetup3.
  int32_t* counts[SETUPS] = {&objectsCountSetup1, &objectsCountSetup2, &objectsCountSetup3,
                             &objectsCountSetup4, &objectsCountSetup5};
  // Inactive items must be included, or a setup that was switched off could be neither counted nor
  // shown again.
  for (LevelItem* item : Items(true)) {
    const int setup = static_cast<int>(item->levelSetup);
    // Items with a value outside 1 to 5 belong to no alternative setup: they are not counted and
    // keep their active state.
    if (setup < 1 || setup > SETUPS) continue;
    ++*counts[setup - 1];
    item->GetGameObject()->SetActive(forcedActivateAllSetups || IsActiveSetup(setup));
  }
}

void LevelController::Refresh(bool forcedActivateAllSetups) {
  RefreshSetups(forcedActivateAllSetups);
  level()->levelTheme = theme();

  // Taken after RefreshSetups, so items it has just switched off are left out of the repair, the
  // refresh and the numbering.
  const std::vector<LevelItem*> items = Items(false);
  RepairAnchoring(items);
  // Runs over all items before the first one is refreshed, and after the repair because that may
  // add or remove links. On a cycle no item is refreshed or renumbered, while setups, theme and
  // repairs stay applied.
  for (LevelItem* item : items) {
    if (item->ExistsInChildren(item)) {
      engine::Log::Error("ERROR: Children inception detected! Refresh Canceled.");
      return;
    }
  }
  for (LevelItem* item : items) {
    // Items with an anchor parent are skipped here because they are reached through the root of
    // their chain.
    if (!item->anchorParent) item->RefreshWithChildren();
  }
  NumberMarkers(items);
  PreviewEnvironment();
}

// The child's own anchorParent decides, and the parents' lists are made to agree with it. If C
// names Q as its parent but stands in P's list, C is added to Q when missing there and removed
// from P.
void LevelController::RepairAnchoring(const std::vector<LevelItem*>& items) const {
  for (LevelItem* item : items) {
    if (LevelItem* parent = item->anchorParent.Get(); parent && !parent->HasChild(item)) {
      engine::Log::Info("Warning : parent '" + parent->GetName() + "' does not know child '" +
                        item->GetName() + "' (fixed)");
      parent->AddAnchoredChild(item);
    }
    std::unordered_set<const LevelItem*> seen;
    // A copy, because the removals below change the item's own list and would invalidate the
    // iteration.
    const std::vector<engine::Ref<LevelItem>> children = item->anchoredChildren;
    for (const engine::Ref<LevelItem>& ref : children) {
      LevelItem* child = ref.Get();
      if (!child) {
        engine::Log::Info("Warning : parent '" + item->GetName() + "' has NULL child (fixed)");
        item->RemoveAnchoredChild(nullptr);
        continue;
      }
      // A child anchored to the world counts as having another parent too: left in the list it
      // would be refreshed and numbered both as a chain's root and as this item's child.
      if (child->anchorParent.Get() != item) {
        engine::Log::Info("Warning : child '" + child->GetName() + "' of '" + item->GetName() +
                          "' has different parent: '" + NameOf(child->anchorParent.Get()) +
                          "' (fixed)");
        item->RemoveAnchoredChild(child);
      }
      // For a list A, B, A the second insert of A fails, so that entry is reported and leads to
      // one removal call.
      if (!seen.insert(child).second) {
        engine::Log::Info("Warning : child '" + child->GetName() + "' of '" + item->GetName() +
                          "' is referenced twice in parent's children list (fixed)");
        item->RemoveAnchoredChild(child);
      }
    }
  }
}

void LevelController::NumberMarkers(const std::vector<LevelItem*>& items) const {
  // Counters run on from one chain to the next.
  int32_t checkpointV2 = 1;
  int32_t checkpoint = 1;
  int32_t spawnpoint = 1;
  for (LevelItem* root : items) {
    if (root->anchorParent) continue;
    std::vector<LevelItem*> chain;
    root->GetAnchoredChildrenRecursive(chain);
    for (LevelItem* item : chain) {
      if (IsExactly<LevelCheckpointV2>(item)) {
        auto* marker = static_cast<LevelCheckpointV2*>(item);
        marker->checkpointNumber = checkpointV2++;
        marker->UpdateName();
      } else if (IsExactly<LevelCheckpoint>(item)) {
        auto* marker = static_cast<LevelCheckpoint*>(item);
        marker->checkpointNumber = checkpoint++;
        marker->UpdateName();
      } else if (IsExactly<LevelSpawnpoint>(item)) {
        static_cast<LevelSpawnpoint*>(item)->SetSpawnpointNumber(spawnpoint++);
      } else {
        continue;
      }
      // Moving each marker to the end as it is numbered leaves markers under the same parent in
      // walk order, behind their other siblings. The loops walk vectors collected earlier, so the
      // moves do not disturb them.
      item->GetTransform()->SetAsLastSibling();
    }
  }
}

void LevelController::PreviewEnvironment() const {
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  Level* previewed = level();
  // The setter gets this Level, and the Level its light, before the environment is applied again.
  setter->level = previewed;
  previewed->mainLight = mainLight();
  // Before any world was applied there is nothing to apply again.
  if (setter->environmentID >= 0) setter->SetUpEnvironment(setter->environmentID);
}

int LevelController::GetCollectablesCount() const {
  int count = 0;
  // The comparison adds 0 or 1. Inactive items are not counted, so those of a switched-off setup
  // do not show up here, unlike in GetObjectCount.
  for (const LevelItem* item : Items(false)) count += IsExactly(item, LEVEL_COLLECTABLE);
  return count;
}

int LevelController::GetSpawnpointsCount() const {
  int count = 0;
  for (const LevelItem* item : Items(false)) count += IsExactly<LevelSpawnpoint>(item);
  return count;
}

int LevelController::GetObjectCount() const {
  return static_cast<int>(GetGameObject()->GetComponentsInChildren<engine::Transform>(true).size());
}

std::vector<engine::Vector3> LevelController::GetLevelTopologyPoints(
    const std::vector<LevelItem*>& allLevelItems) const {
  std::vector<engine::Vector3> points;
  const LevelItem* start = nullptr;
  const LevelItem* finish = nullptr;
  std::unordered_set<const LevelItem*> visited;
  for (LevelItem* root : allLevelItems) {
    if (!root || root->anchorParent) continue;
    std::vector<LevelItem*> chain;
    root->GetAnchoredChildrenRecursive(chain);
    for (const LevelItem* item : chain) {
      // An item reached from more than one chain gives a single point.
      if (!visited.insert(item).second) continue;
      if (IsExactly<LevelSpawnpoint>(item)) {
        points.push_back(item->GetTransform()->GetLocalPosition());
      } else if (IsExactly<LevelStart>(item)) {
        // With several starts or finishes the last one met wins.
        start = item;
      } else if (IsExactly<LevelFinish>(item)) {
        finish = item;
      }
    }
  }
  // The ends are added after the walk, so their place in a chain does not matter: spawnpoint A,
  // start, spawnpoint B, finish gives start, A, B, finish. A missing end is left out, and the list
  // may be empty.
  if (start) points.insert(points.begin(), start->GetTransform()->GetLocalPosition());
  if (finish) points.push_back(finish->GetTransform()->GetLocalPosition());
  return points;
}

}  // namespace game
