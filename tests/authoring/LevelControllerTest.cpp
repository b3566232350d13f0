// The authoring root: finding or making "LEVEL" with its controller and main light, the theme by
// number, the refresh (setups, the repair of the anchoring graph with its log lines, the cycle
// stop, the numbering of markers over several chains, the environment preview), the counts, the
// bake (order, inactive items, setups, keys and groups, panorama, what it reports), the mesh
// table with the shared hammers and the pool, the static colliders, the combining, and the
// catalogue's LoadExistingLevel through the authoring hook.
//
// Items are probes that journal their refreshes and bakes; the root is made by the accessors the
// way an authoring file's loader makes it.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelSharedMeshesPool.h"
#include "src/authoring/items/LevelCheckpoint.h"
#include "src/authoring/items/LevelCheckpointV2.h"
#include "src/authoring/items/LevelFinish.h"
#include "src/authoring/items/LevelSpawnpoint.h"
#include "src/authoring/items/LevelStart.h"
#include "src/authoring/items/PlacedItem.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/CheckpointV2.h"
#include "src/level/CollectableKey.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/FinishPlatform.h"
#include "src/level/HingePlatform.h"
#include "src/level/Level.h"
#include "src/level/ObjectSpawner.h"
#include "src/level/SpawnerObject.h"
#include "src/level/TemporaryTerrain.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// Journals its refreshes and bakes. Its bake keeps its level object (moved to the root) unless
// told to leave it under the item, as a broken item would.
class ProbeItem : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "ProbeItem";
  // Shared by the probes of a test. The fixture points it at its own vector and sets it back to
  // null before that vector is destroyed; while it is null the probes work without journaling.
  static inline std::vector<std::string>* journal = nullptr;
  bool keepLevelObject = true;

  // The entry is written before the base refresh runs, so it holds the name the item had on entry
  // and the journal shows the order in which refreshes begin.
  void Refresh() override {
    if (journal) journal->push_back("refresh " + GetName());
    PlacedItem::Refresh();
  }
  // Records the bake, rescues the level object and then ends in LevelItem's bake. Baked items are
  // destroyed, so an object still hanging under the item would go with it; the move to the item's
  // parent has to come first. With keepLevelObject false that loss is provoked on purpose, which
  // gives the tests their "null objects" problem lines.
  void PrepareForGame() override {
    if (journal) journal->push_back("bake " + GetName());
    if (GameObject* object = levelObject(); object && keepLevelObject) {
      object->GetTransform()->SetParent(GetTransform()->GetParent(), true);
    }
    LevelItem::PrepareForGame();
  }
};

// A key marker: its bake makes the key part and lists it with the level.
class KeyItem : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "KeyItem";
  int32_t difficulty = 0;

  // The part goes into the level's collectableKeys here because the root's key check and the list
  // of active keys are expected to work from what the items' bakes have registered. The new object
  // is put beside the marker, not under it, so that it outlives the marker.
  void PrepareForGame() override {
    GameObject* key = GameObject::Create("Key " + std::to_string(difficulty));
    key->GetTransform()->SetParent(GetTransform()->GetParent(), true);
    auto* part = key->AddComponent<CollectableKey>();
    part->difficulty = difficulty;
    LevelController::level()->collectableKeys.emplace_back(part);
    LevelItem::PrepareForGame();
  }
};

// Its bake has another thread log a warning, as the audio thread may at any time.
class NoisyNeighbourItem : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "NoisyNeighbourItem";

  void PrepareForGame() override {
    // Joining at once puts the warning inside this item's bake on every run. The test can then
    // tell a bake that gathers just its own thread's messages from one that gathers everything
    // logged meanwhile, without depending on timing.
    std::thread([] { engine::Log::Warning("from another thread"); }).join();
    LevelItem::PrepareForGame();
  }
};

// A kind of spawnpoint: the numbering goes by exact class and leaves it alone.
class SpawnpointKind : public LevelSpawnpoint {
 public:
  // The class has its own type name but is still a LevelSpawnpoint to a cast, so it exposes code
  // that counts or numbers by base class instead of by exact class.
  static constexpr std::string_view TYPE_NAME = "SpawnpointKind";
};

// A stand-in for the collectable class the root counts by name.
class LevelCollectable : public PlacedItem {
 public:
  static constexpr std::string_view TYPE_NAME = "LevelCollectable";
};

// Builds one triangle per sub-mesh, despite the name. Each sub-mesh has three vertices of its own
// at height s, spanning 0 to 1 in x and z. With subMeshes = 2 there are six vertices, and the
// second triangle is 3, 4, 5 at y = 1. Tests that count indices or measure bounds rely on these
// sizes.
std::shared_ptr<engine::Mesh> QuadMesh(const std::string& name, int subMeshes = 1) {
  auto mesh = std::make_shared<engine::Mesh>(name);
  std::vector<Vector3> vertices;
  for (int s = 0; s < subMeshes; ++s) {
    const float y = static_cast<float>(s);
    for (const Vector3& v : {Vector3(0, y, 0), Vector3(0, y, 1), Vector3(1, y, 1)}) {
      vertices.push_back(v);
    }
  }
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(subMeshes);
  for (int s = 0; s < subMeshes; ++s) {
    const auto base = static_cast<uint32_t>(3 * s);
    const std::vector<uint32_t> triangle = {base, base + 1, base + 2};
    mesh->SetTriangles(triangle, s);
  }
  return mesh;
}

// A filter on the object showing a new mesh of that name.
std::shared_ptr<engine::Mesh> Shown(GameObject* object, const std::string& meshName) {
  // A new mesh is made even for a name used before, and it is returned so that a test can look for
  // this very object by pointer.
  auto mesh = QuadMesh(meshName);
  object->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  return mesh;
}

// Two calls with one name give two separate materials. The combining tests use this to show that
// materials merge although their pointers differ.
std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  return material;
}

std::vector<std::string> ChildNames(const LevelItem* item) {
  std::vector<std::string> names;
  for (const auto& child : item->anchoredChildren) {
    // A null link is written out as "null" instead of being skipped, so one left behind by the
    // repair makes the comparison fail.
    names.push_back(child ? child->GetName() : "null");
  }
  return names;
}

// A running engine over a content folder of the test's own, with a fresh root state; the
// authoring components and hook registered as the program registers them.
class LevelControllerTest : public ::testing::Test {
 protected:
  // The member initialisers run before this body, so the old content root is saved before it is
  // replaced and the temporary folder already exists. The cache is cleared after the switch so
  // that assets loaded from the old root are not served here, and the singles are reset so that no
  // earlier test's root is found.
  LevelControllerTest() : previousRoot(engine::Resources::Root()) {
    engine::Resources::SetRoot(folder.Path());
    engine::Resources::ClearCache();
    Singles::ResetForTests();
    AuthoringComponents::Register();
    ProbeItem::journal = &journal;
  }
  // Undoes the global state by hand, since the content root, cache, authoring mode, mesh pool and
  // journal pointer are static and would carry over into the next test. The body runs before the
  // members are destroyed, so the journal pointer is cleared while its vector still exists.
  ~LevelControllerTest() override {
    ProbeItem::journal = nullptr;
    LevelSharedMeshesPool::ResetPool();
    engine::Application::SetAuthoringMode(false);
    Singles::ResetForTests();
    engine::Resources::ClearCache();
    engine::Resources::SetRoot(previousRoot);
  }

  // An item under the root with a level object of its own, anchored to parent when one is given
  // (both sides of the link set).
  template <class T = ProbeItem>
  T* Item(const std::string& name, LevelItem* parent = nullptr) {
    // In the scene every item hangs directly under the root, even when it has an anchor parent;
    // anchoring is a separate link between items. Each call makes two objects, the item and its
    // level object, which the object count test reckons with.
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(LevelController::parentLevelObject()->GetTransform(), false);
    T* item = object->AddComponent<T>();
    GameObject* levelObject = GameObject::Create(name + " Object");
    levelObject->GetTransform()->SetParent(object->GetTransform(), false);
    item->_levelObject = levelObject;
    // The runtime parts the markers' templates carry.
    if constexpr (std::is_base_of_v<LevelSpawnpoint, T>) levelObject->AddComponent<Spawnpoint>();
    // The base-class test is true for the class itself and for classes derived from it, so a
    // SpawnpointKind is given its Spawnpoint part just like a plain LevelSpawnpoint.
    if constexpr (std::is_base_of_v<LevelCheckpoint, T>) levelObject->AddComponent<Checkpoint>();
    if constexpr (std::is_base_of_v<LevelCheckpointV2, T>) Gate(*item, *levelObject);
    if (parent) {
      // The two sides of the link are independent fields, the child's parent and the parent's
      // list. Setting both gives a sound graph; the repair test makes its broken graphs by setting
      // one side or by listing a child wrongly.
      item->anchorParent = parent;
      parent->AddAnchoredChild(item);
    }
    return item;
  }

  // A complete second-style gate on the level object.
  void Gate(LevelCheckpointV2& item, GameObject& levelObject) {
    // Fills the runtime part and the item's source meshes so that the gate can bake without a
    // problem line. The three body filters start without a mesh, while the originals sit on the
    // item: the middle with one sub-mesh, the side with two.
    auto* part = levelObject.AddComponent<CheckpointV2>();
    for (auto* body : {&part->bobyMiddle, &part->bobyEndLeft, &part->bobyEndRight}) {
      *body = Object("Body", &levelObject);
      (*body)->AddComponent<engine::MeshFilter>();
    }
    GameObject* trigger = Object("Trigger", &levelObject);
    part->triggerCollider = trigger->AddComponent<engine::BoxCollider>();
    Object("Arrow", &levelObject);
    item.originalMeshMiddle = QuadMesh("middle");
    item.originalMeshSide = QuadMesh("side", 2);
  }

  // A plain object under the root.
  GameObject* Object(const std::string& name, GameObject* parent = nullptr) {
    // Without a parent the object goes under the root, and asking for the root makes it if need
    // be. Tests can therefore call this before touching the controller.
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetParent(
        (parent ? parent : LevelController::parentLevelObject())->GetTransform(), false);
    return object;
  }

  // Gives the names in sibling order, so a comparison checks the order of the children as well as
  // which ones are there.
  std::vector<std::string> RootChildNames() const {
    std::vector<std::string> names;
    const engine::Transform* root = LevelController::parentLevelObject()->GetTransform();
    for (int i = 0; i < root->GetChildCount(); ++i) {
      names.push_back(root->GetChild(i)->GetGameObject()->GetName());
    }
    return names;
  }

  // The repair lines begin with "Warning :" in their text but are logged at Info level, so both
  // are tested. The filter also keeps out other Info messages, such as the one about 'LEVEL' being
  // created.
  std::vector<std::string> InfoLines() const {
    std::vector<std::string> lines;
    for (const engine::LogEntry& entry : log.Entries()) {
      if (entry.level == LogLevel::Info && entry.message.starts_with("Warning :")) {
        lines.push_back(entry.message);
      }
    }
    return lines;
  }

  // Declared first and so destroyed last: the folder is still on disk while the engine and the log
  // capture are torn down.
  engine::testing::TempFolder folder;
  std::filesystem::path previousRoot;
  engine::Engine engine;
  engine::LogCapture log;
  std::vector<std::string> journal;
};

TEST_F(LevelControllerTest, TheAccessorsMakeTheRootWithItsControllerAndMainLightOnce) {
  // Asking whether the root exists must not make one. These two checks come before the first
  // accessor that does, since from then on the answer is yes.
  EXPECT_FALSE(LevelController::ExistsParentLevelObject());
  EXPECT_FALSE(LevelController::LevelExists());

  GameObject* root = LevelController::parentLevelObject();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetName(), "LEVEL");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "'LEVEL' was created"));
  EXPECT_EQ(LevelController::parentLevel(), root->GetComponent<LevelController>());
  EXPECT_TRUE(LevelController::ExistsParentLevelObject());
  EXPECT_TRUE(LevelController::LevelExists());

  engine::Light* light = LevelController::mainLight();
  ASSERT_NE(light, nullptr);
  engine::Transform* lightTransform = light->GetTransform();
  EXPECT_EQ(light->GetGameObject()->GetName(), "Main Light");
  EXPECT_EQ(lightTransform->GetParent(), root->GetTransform());
  EXPECT_NEAR(lightTransform->GetLocalPosition().y, 1000, 1e-3);
  // The light shines along its forward axis, so pointing down means that forward has y = -1; its
  // height of 1000 alone would not show that.
  const Vector3 down = lightTransform->Forward();
  EXPECT_NEAR(down.y, -1, 1e-5) << "pointing straight down";
  EXPECT_EQ(light->shadows, engine::LightShadows::Hard);
  EXPECT_FLOAT_EQ(light->shadowStrength, 0.4f);

  EXPECT_EQ(root->GetComponent<Level>(), nullptr) << "the Level comes with its first use";
  Level* level = LevelController::level();
  EXPECT_EQ(level, root->GetComponent<Level>());

  // A second use finds what the first made.
  log.Clear();
  // The log was cleared just before, so the empty log at the end proves that nothing was created a
  // second time. The component and child counts catch a duplicate that was made silently.
  EXPECT_EQ(LevelController::parentLevelObject(), root);
  EXPECT_EQ(LevelController::level(), level);
  EXPECT_EQ(root->GetComponents<LevelController>().size(), 1u);
  EXPECT_EQ(root->GetTransform()->GetChildCount(), 1) << "one main light";
  EXPECT_EQ(log.Entries().size(), 0u);
  EXPECT_EQ(LevelController::currentEditSpace(), EditSpace::Parent);
}

TEST_F(LevelControllerTest, AnExistingRootAndLightAreTakenAsTheyAre) {
  GameObject* root = GameObject::Create("LEVEL");
  // The light is made at the scene root and without a Light component. It has to be found by name
  // alone, moved under "LEVEL" and given the missing component, not replaced by a second light.
  GameObject* light = GameObject::Create("Main Light");
  EXPECT_EQ(LevelController::parentLevel()->GetGameObject(), root);
  EXPECT_FALSE(log.Contains("'LEVEL' was created"));
  EXPECT_EQ(light->GetTransform()->GetParent(), root->GetTransform()) << "moved under the root";
  EXPECT_NE(light->GetComponent<engine::Light>(), nullptr);

  // A root gone with its scene is made again on next use.
  engine::DestroyImmediate(root);
  // Destroying the object must also end what the accessors remember of it; otherwise the next call
  // would hand out a pointer to a destroyed root.
  EXPECT_FALSE(LevelController::ExistsParentLevelObject());
  EXPECT_NE(LevelController::parentLevelObject(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "'LEVEL' was created"));
}

TEST_F(LevelControllerTest, TheThemeIsLoadedByNumberOnlyWhileAuthoringAndAgainWhenTheNumberMoves) {
  // The number is written with two digits in the file name, so theme 3 is looked up as
  // LevelTheme_03. There is no file for 9, which the last step of the test needs.
  folder.Write("Prefabs/_Level/Themes/LevelTheme_03.asset.json", R"({"description": "three"})");
  folder.Write("Prefabs/_Level/Themes/LevelTheme_04.asset.json", R"({"description": "four"})");
  LevelController* root = LevelController::parentLevel();
  root->levelTheme = 3;

  // The game plays what the bake saved: no theme is loaded, the Level's is emptied.
  LevelController::level()->levelTheme = std::make_shared<LevelTheme>();
  // The fixture leaves authoring mode off, so this call takes the playing path: it returns null
  // although the file for 3 exists, and it also clears the theme put on the Level just above. A
  // loaded number of -1 stands for no theme.
  EXPECT_EQ(LevelController::theme(), nullptr);
  EXPECT_EQ(LevelController::level()->levelTheme, nullptr);
  EXPECT_EQ(LevelController::loadedLevelTheme(), -1);

  engine::Application::SetAuthoringMode(true);
  std::shared_ptr<LevelTheme> three = LevelController::theme();
  ASSERT_NE(three, nullptr);
  EXPECT_EQ(three->description, "three");
  EXPECT_EQ(LevelController::level()->levelTheme, three);
  EXPECT_EQ(LevelController::loadedLevelTheme(), 3);
  // The comparison is by pointer, so a reload that produced an equal theme would fail as well.
  EXPECT_EQ(LevelController::theme(), three) << "kept while the number stays";

  root->levelTheme = 4;
  ASSERT_NE(LevelController::theme(), nullptr);
  EXPECT_EQ(LevelController::theme()->description, "four");

  root->levelTheme = 9;
  // A number without a file gives null and a warning. The theme loaded before is not kept as a
  // fallback.
  EXPECT_EQ(LevelController::theme(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "no level theme 9"));
}

TEST_F(LevelControllerTest, CollectableGroupsAreSetUpWhenEitherListIsMissing) {
  LevelController* root = LevelController::parentLevel();
  EXPECT_EQ(root->collectableGroupsEnabledStates, std::vector<bool>(5, true));
  EXPECT_EQ(root->collectableGroupsTypes, std::vector<CollectableTypes>(5, CollectableTypes::coin));

  GameObject* other = GameObject::Create("Other");
  // The object is switched off while the component is added and its lists are filled, and then
  // switched on. The setup done on activation thus meets lists that are already there; on an
  // active object it would have filled them first.
  other->SetActive(false);
  auto* kept = other->AddComponent<LevelController>();
  kept->collectableGroupsEnabledStates = {false, true, false, true, false};
  // One type is enough for the list to count as set. The flags beside it are kept, so the test for
  // a missing list is not a test for five entries.
  kept->collectableGroupsTypes = {CollectableTypes::bomb};
  other->SetActive(true);
  EXPECT_EQ(kept->collectableGroupsEnabledStates,
            (std::vector<bool>{false, true, false, true, false}))
      << "both set: kept";
  kept->ResetCollectableGroupsVisibility();
  EXPECT_EQ(kept->collectableGroupsEnabledStates, std::vector<bool>(5, true));
}

TEST_F(LevelControllerTest, RefreshSetupsCountsEachSetupAndShowsOnlyTheSwitchedOnOnes) {
  // The rows run in turn on the same items, so each starts from what the row before left. Setup 3
  // is hidden by the first row and must come back in the second, and the last shows both although
  // their switches are off.
  struct Case {
    const char* name;
    bool setup1;
    bool setup3;
    bool forced;
    bool shown1;
    bool shown3;
  };
  const Case cases[] = {
      {"setup 1 on, 3 off", true, false, false, true, false},
      {"setup 1 off, 3 on", false, true, false, false, true},
      {"all off but forced", false, false, true, true, true},
  };
  LevelController* root = LevelController::parentLevel();
  ProbeItem* plain = Item("Plain");
  // A default item that starts switched off must stay off in all three rows, the forced one
  // included. An active one would not reveal a refresh that switches default items on.
  plain->GetGameObject()->SetActive(false);
  ProbeItem* one = Item("One");
  one->levelSetup = LevelSetup::Setup_1;
  ProbeItem* three = Item("Three");
  three->levelSetup = LevelSetup::Setup_3;
  ProbeItem* hiddenThree = Item("Hidden Three");
  hiddenThree->levelSetup = LevelSetup::Setup_3;
  hiddenThree->GetGameObject()->SetActive(false);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    root->isActiveSetup1 = c.setup1;
    root->isActiveSetup3 = c.setup3;
    root->RefreshSetups(c.forced);
    // The counts are the same in every row, so each call has to start them from zero; adding to
    // the old values would give 2 here in the second row.
    EXPECT_EQ(root->objectsCountSetup1, 1);
    EXPECT_EQ(root->objectsCountSetup2, 0);
    EXPECT_EQ(root->objectsCountSetup3, 2) << "inactive items count too";
    EXPECT_EQ(one->GetGameObject()->IsActiveSelf(), c.shown1);
    EXPECT_EQ(three->GetGameObject()->IsActiveSelf(), c.shown3);
    EXPECT_EQ(hiddenThree->GetGameObject()->IsActiveSelf(), c.shown3);
    EXPECT_FALSE(plain->GetGameObject()->IsActiveSelf()) << "default items are left alone";
  }
}

TEST_F(LevelControllerTest, RefreshRepairsTheAnchoringGraphWithOneLineForEachFix) {
  // Each row breaks the links of three fresh items in one way and gives the log line and the child
  // lists expected afterwards. The child's own anchorParent decides: a parent it names gains it,
  // while a list that holds it without being named loses it. A child that names no parent drops
  // out of the list and counts as anchored to the world, printed as 'null'.
  struct Case {
    const char* name;
    // Breaks the graph of items a, b, c (made in that order, unlinked).
    void (*breakGraph)(ProbeItem* a, ProbeItem* b, ProbeItem* c);
    std::vector<std::string> lines;
    std::map<std::string, std::vector<std::string>> children;
  };
  const std::vector<Case> cases = {
      {"a parent that does not know its child",
       [](ProbeItem* a, ProbeItem*, ProbeItem* c) { c->anchorParent = a; },
       {"Warning : parent 'A' does not know child 'C' (fixed)"},
       {{"A", {"C"}}, {"B", {}}, {"C", {}}}},
      {"a null child",
       [](ProbeItem* a, ProbeItem* b, ProbeItem*) {
         b->anchorParent = a;
         // The list is assigned whole so that an empty reference can be placed in it next to the
         // real child.
         a->anchoredChildren = {engine::Ref<LevelItem>(b), engine::Ref<LevelItem>()};
       },
       {"Warning : parent 'A' has NULL child (fixed)"},
       {{"A", {"B"}}, {"B", {}}, {"C", {}}}},
      {"a child listed by a parent it does not name",
       [](ProbeItem* a, ProbeItem* b, ProbeItem* c) {
         b->anchorParent = a;
         a->AddAnchoredChild(b);
         // B names A as its parent but is now listed by both A and C. The repair must remove it
         // from C and leave A's entry alone.
         c->AddAnchoredChild(b);
       },
       {"Warning : child 'B' of 'C' has different parent: 'A' (fixed)"},
       {{"A", {"B"}}, {"B", {}}, {"C", {}}}},
      {"a child listed twice",
       [](ProbeItem* a, ProbeItem* b, ProbeItem*) {
         b->anchorParent = a;
         a->AddAnchoredChild(b);
         a->AddAnchoredChild(b);
       },
       {"Warning : child 'B' of 'A' is referenced twice in parent's children list (fixed)"},
       {{"A", {"B"}}, {"B", {}}, {"C", {}}}},
      {"a child anchored to the world",
       [](ProbeItem* a, ProbeItem* b, ProbeItem*) { a->AddAnchoredChild(b); },
       {"Warning : child 'B' of 'A' has different parent: 'null' (fixed)"},
       {{"A", {}}, {"B", {}}, {"C", {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProbeItem* a = Item("A");
    ProbeItem* b = Item("B");
    ProbeItem* d = Item("C");
    c.breakGraph(a, b, d);
    // Building the graph and making the root may log lines and journal entries of their own.
    // Clearing both here leaves just what the refresh adds, so the exact comparisons below hold.
    log.Clear();
    journal.clear();
    LevelController::parentLevel()->Refresh(false);
    EXPECT_EQ(InfoLines(), c.lines);
    for (ProbeItem* item : {a, b, d}) {
      EXPECT_EQ(ChildNames(item), c.children.at(item->GetName())) << item->GetName();
    }
    // B is the one to watch because some rows list it twice or under two parents. A walk over the
    // unrepaired lists could reach it more than once, so the count shows that the repair comes
    // before the refreshing.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "refresh B"), 1)
        << "after the repair each item refreshes once";
    // The rows reuse the names A, B and C under the same root, so the items of one row must be
    // gone before the next row is built and counted.
    for (ProbeItem* item : {a, b, d}) engine::DestroyImmediate(item->GetGameObject());
  }
}

TEST_F(LevelControllerTest, ACycleStopsTheRefreshBeforeAnythingIsRefreshedOrNumbered) {
  // A sound chain with a marker stands next to the loop. It must stay untouched too, which shows
  // that the cycle is looked for in all items before the first one is refreshed or numbered.
  ProbeItem* chain = Item("Chain");
  auto* marker = Item<LevelSpawnpoint>("Marker", chain);
  ProbeItem* a = Item("A");
  ProbeItem* b = Item("B", a);
  // B is already anchored to A; anchoring A to B closes the loop. Both sides are set on both
  // links, so the repair finds nothing to fix and the loop reaches the cycle check as it is.
  a->anchorParent = b;
  b->AddAnchoredChild(a);

  LevelController::parentLevel()->Refresh(false);
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, "ERROR: Children inception detected! Refresh Canceled."));
  EXPECT_EQ(journal, std::vector<std::string>{});
  EXPECT_EQ(marker->GetName(), "Marker");

  // Broken apart, the same items refresh and number.
  a->anchorParent = nullptr;
  // With both sides of one link cut, A heads a chain again with B below it. The journal then shows
  // Chain, A, B, the marker being no probe and so leaving no entry.
  b->RemoveAnchoredChild(a);
  LevelController::parentLevel()->Refresh(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"refresh Chain", "refresh A", "refresh B"}));
  EXPECT_EQ(marker->GetName(), "SP 1");
}

TEST_F(LevelControllerTest, MarkersAreNumberedByExactClassInChainOrderWithCountersAcrossChains) {
  // Made out of chain order, so that the scene order cannot pass for the chain order.
  ProbeItem* first = Item("First");
  // A marker that heads its own chain. Numbering covers what is anchored below the head, so this
  // one keeps the 7 given on the next line and does not use up a number.
  auto* secondRoot = Item<LevelSpawnpoint>("Second");
  secondRoot->spawnpointNumber = 7;
  auto* spawnB = Item<LevelSpawnpoint>("spawn b");
  auto* spawnA = Item<LevelSpawnpoint>("spawn a", first);
  auto* checkpointA = Item<LevelCheckpoint>("checkpoint a", first);
  auto* v2A = Item<LevelCheckpointV2>("v2 a", spawnA);
  // spawnB was made before its anchor parent, so the link that the helper sets when it is given a
  // parent is made by hand here, again on both sides.
  spawnB->anchorParent = spawnA;
  spawnA->AddAnchoredChild(spawnB);
  auto* spawnC = Item<LevelSpawnpoint>("spawn c", secondRoot);
  // It sits between spawnC and v2B in the list of the same parent. It keeps its 5 and leaves the
  // counter alone, so spawnD still becomes SP 4 after SP 3.
  auto* kind = Item<SpawnpointKind>("kind", secondRoot);
  kind->spawnpointNumber = 5;
  auto* v2B = Item<LevelCheckpointV2>("v2 b", secondRoot);
  auto* spawnD = Item<LevelSpawnpoint>("spawn d", spawnC);
  auto* checkpointB = Item<LevelCheckpoint>("checkpoint b", spawnC);

  LevelController::parentLevel()->Refresh(false);
  // Each chain is walked level by level. Below First come spawnA and checkpointA, then spawnA's
  // children v2A and spawnB; below Second come spawnC and v2B, then spawnD and checkpointB. The
  // three marker classes count separately, which is why CP 1 and CP 1 V2 stand side by side, and
  // the counters run on from the first chain into the second, so spawnC is SP 3.
  const std::vector<std::pair<LevelItem*, std::string>> names = {
      {spawnA, "SP 1"},     {checkpointA, "CP 1"}, {v2A, "CP 1 V2"}, {spawnB, "SP 2"},
      {spawnC, "SP 3"},     {v2B, "CP 2 V2"},      {spawnD, "SP 4"}, {checkpointB, "CP 2"},
      {secondRoot, "SP 7"}, {kind, "SP 5"},
  };
  for (const auto& [item, name] : names) EXPECT_EQ(item->GetName(), name);
  EXPECT_EQ(spawnD->spawnpointNumber, 4);
  EXPECT_EQ(checkpointB->checkpointNumber, 2);
  EXPECT_EQ(v2B->checkpointNumber, 2);
  // Unnumbered: their refresh names them by the numbers they were saved with.
  EXPECT_EQ(secondRoot->spawnpointNumber, 7);
  EXPECT_EQ(kind->spawnpointNumber, 5);
  // Numbered items go to the end of the root's children, in numbering order.
  EXPECT_EQ(RootChildNames(),
            (std::vector<std::string>{"Main Light", "First", "SP 7", "SP 5", "SP 1", "CP 1",
                                      "CP 1 V2", "SP 2", "SP 3", "CP 2 V2", "SP 4", "CP 2"}));

  // The environment preview shows this level under the setter's world.
  EXPECT_EQ(EnvironmentSetter::instance()->level.Get(), LevelController::level());
  // The refresh also hands the root's main light to the Level; no line of this test sets it.
  EXPECT_EQ(LevelController::level()->mainLight.Get(), LevelController::mainLight());
  EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "no world applied yet: nothing to apply again";
}

TEST_F(LevelControllerTest, CountsAndTopologyGoByExactClassAndChainOrder) {
  ProbeItem* course = Item("Course");
  auto* start = Item<LevelStart>("Start", course);
  auto* spawn1 = Item<LevelSpawnpoint>("SP a", course);
  auto* spawn2 = Item<LevelSpawnpoint>("SP b", spawn1);
  auto* finish = Item<LevelFinish>("Finish", spawn1);
  Item<LevelCollectable>("Coin");
  // The hidden coin tells the counts apart: it is left out of the collectables but still adds its
  // two objects to the object count.
  Item<LevelCollectable>("Hidden Coin")->GetGameObject()->SetActive(false);
  Item<SpawnpointKind>("Kind");
  start->GetTransform()->SetLocalPosition({0, 0, 1});
  spawn1->GetTransform()->SetLocalPosition({0, 0, 10});
  spawn2->GetTransform()->SetLocalPosition({0, 0, 20});
  finish->GetTransform()->SetLocalPosition({0, 0, 30});

  LevelController* root = LevelController::parentLevel();
  EXPECT_EQ(root->GetSpawnpointsCount(), 2);
  EXPECT_EQ(root->GetCollectablesCount(), 1) << "active ones only";
  // The root, its main light, eight items with a level object each.
  EXPECT_EQ(root->GetObjectCount(), 2 + 8 * 2);

  // Four points come back for eight items: the start, the two spawnpoints and the finish. The
  // course, the coins and Kind add none, and the z values 1, 10, 20, 30 follow the anchoring from
  // Start to Finish.
  const std::vector<Vector3> points =
      root->GetLevelTopologyPoints(root->GetGameObject()->GetComponentsInChildren<LevelItem>(true));
  std::vector<float> along;
  for (const Vector3& p : points) along.push_back(p.z);
  EXPECT_EQ(along, (std::vector<float>{1, 10, 20, 30}));
}

TEST_F(LevelControllerTest, TheBakeTurnsActiveItemsInSceneOrderAndLeavesDisabledOnes) {
  LevelController* root = LevelController::parentLevel();
  ProbeItem* first = Item("First");
  ProbeItem* disabled = Item("Disabled");
  disabled->levelSetup = LevelSetup::Setup_2;
  ProbeItem* second = Item("Second", first);
  second->levelSetup = LevelSetup::Setup_1;
  root->isActiveSetup2 = false;
  // Switching the flag off changes no object by itself; this call is what makes the Setup_2 item
  // inactive, and the bake then passes over it because it is inactive.
  root->RefreshSetups(false);
  journal.clear();
  Level* level = LevelController::level();
  level->hasSpawnPointStart = true;
  // Leftover data from an earlier bake. It has to be wiped by the next one, which the check of the
  // position further down confirms.
  level->spawnPointStart = OrientedPoint(Vector3(4, 5, 6), engine::Quat::IDENTITY);

  // The bake destroys items, after which a raw pointer must not be followed. A Ref tests false
  // once its object is gone, so it can be asked safely afterwards.
  const engine::Ref<ProbeItem> firstRef(first);
  const engine::Ref<ProbeItem> disabledRef(disabled);
  EXPECT_EQ(root->PrepareForGame(), "");
  EXPECT_EQ(journal, (std::vector<std::string>{"bake First", "bake Second"}));
  EXPECT_FALSE(firstRef) << "baked items are gone";
  ASSERT_TRUE(disabledRef) << "items of a switched-off setup stay as they are";
  EXPECT_FALSE(disabled->GetGameObject()->IsActiveSelf());
  ASSERT_EQ(level->setup1.size(), 1u);
  // The setup list holds the level object that outlives the bake, not the item. First belongs to
  // no numbered setup and so appears in none of the lists.
  EXPECT_EQ(level->setup1[0]->GetName(), "Second Object");
  EXPECT_TRUE(level->setup2.empty());
  EXPECT_EQ(level->mainLight.Get(), LevelController::mainLight());
  EXPECT_TRUE(level->spawnPointStart.position == Vector3(0, 0, 0))
      << "the level's lists start anew";
  EXPECT_TRUE(level->panoramaPoint.isNone()) << "no panorama camera";
}

TEST_F(LevelControllerTest, TheBakeReturnsItsProblemLinesInOrder) {
  // Both probes leave their level object under themselves, so it is destroyed with them. Each
  // gives one line of its own, and the two empty entries in Setup_4 are then counted together in a
  // single summary line.
  for (const char* name : {"Lost A", "Lost B"}) {
    ProbeItem* lost = Item(name);
    lost->levelSetup = LevelSetup::Setup_4;
    lost->keepLevelObject = false;
  }
  for (int difficulty : {0, 0, 2}) Item<KeyItem>("Key")->difficulty = difficulty;
  Item<NoisyNeighbourItem>("Neighbour");

  const std::string problems = LevelController::parentLevel()->PrepareForGame();
  // The whole text is compared, so the spelling of the messages, the newline between lines and the
  // absence of one at the end are all fixed here. Lines from the items' own bakes come first, then
  // the count of null objects, and the key check closes the list.
  EXPECT_EQ(problems,
            "LevelItem|PrepareLevelSetup - levelObject will be detroyed with parent: Lost A\n"
            "LevelItem|PrepareLevelSetup - levelObject will be detroyed with parent: Lost B\n"
            "2 null objects were found for Setup_4\n"
            " !!! VERIFY KEYS !!! ( Missing keys: 1 Duplicate keys: 0)");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "2 null objects were found for Setup_4"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "from another thread")) << "logged, not the bake's";
}

TEST_F(LevelControllerTest, MarkersWithoutTheirRuntimePartAreNamedInTheBakesProblems) {
  ProbeItem* course = Item("Course");
  auto* spawn = Item<LevelSpawnpoint>("Spawn", course);
  Item<LevelCheckpointV2>("Gate", course);
  // The helper gave the marker its Spawnpoint part; taking it away leaves a template that lacks
  // it. The gate next to it stays complete, to show that one bad item does not keep others from
  // baking.
  engine::DestroyImmediate(spawn->levelObject()->GetComponent<Spawnpoint>());
  LevelController* root = LevelController::parentLevel();
  // The refresh comes first because it names the marker SP 1, and the problem line quotes that
  // name. Without it the message would say 'Spawn'.
  root->Refresh(false);
  EXPECT_EQ(root->PrepareForGame(),
            "[LevelSpawnpoint] 'SP 1': the template has no Spawnpoint part on its level object; "
            "the item is left out of the baked level");
  EXPECT_TRUE(LevelController::level()->spawnpoints.empty());
  EXPECT_EQ(LevelController::level()->checkpointsV2.size(), 1u) << "the complete gate baked";
}

TEST_F(LevelControllerTest, KeysAndCollectableGroupsGoToTheLevelOnlyWhenTheGameIsPlaying) {
  for (const bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "playing" : "authoring");
    // Each round needs a root of its own. The singles forget the old one here, and the root object
    // is destroyed at the end of the round, as it could otherwise be found again by its name.
    Singles::ResetForTests();
    engine::Application::SetAuthoringMode(!playing);
    LevelController* root = LevelController::parentLevel();
    root->collectableGroupsEnabledStates = {true, false, true, false, false};
    root->collectableGroupsTypes = {CollectableTypes::coin, CollectableTypes::bomb,
                                    CollectableTypes::banana, CollectableTypes::coin,
                                    CollectableTypes::coin};
    // The keys are made in the order 1, 0 and expected back as 1, 0: the active list follows the
    // scene and is not sorted. Together they leave no gap, so the bake returns no problem line.
    for (int difficulty : {1, 0}) Item<KeyItem>("Key")->difficulty = difficulty;
    EXPECT_EQ(root->PrepareForGame(), "");
    const Level* level = LevelController::level();
    if (playing) {
      EXPECT_EQ(level->activeCollectableKeys, (std::vector<int32_t>{1, 0}));
      // Of the five groups the first and third are switched on. They arrive under Group0 and
      // Group2, the index in the lists deciding the group, while Group1's bomb stays out. The size
      // is asserted before the lookups below, whose results are dereferenced.
      ASSERT_EQ(level->activeCollectableGroups.Size(), 2u);
      EXPECT_EQ(*level->activeCollectableGroups.Find(CollectableGroups::Group0),
                CollectableTypes::coin);
      EXPECT_EQ(*level->activeCollectableGroups.Find(CollectableGroups::Group2),
                CollectableTypes::banana);
    } else {
      EXPECT_TRUE(level->activeCollectableKeys.empty());
      EXPECT_EQ(level->activeCollectableGroups.Size(), 0u);
    }
    engine::DestroyImmediate(root->GetGameObject());
  }
}

TEST_F(LevelControllerTest, APanoramaCameraGivesItsPoseAndGoesAtTheEndOfTheFrame) {
  // The object is recognised by its name; it has no camera component, and its position and
  // rotation are all the bake needs from it.
  GameObject* camera = Object("PanoramaCamera");
  camera->GetTransform()->SetPosition({1, 2, 3});
  const engine::Quaternion turned = engine::Quat::AngleAxis(30, Vector3(0, 1, 0));
  camera->GetTransform()->SetRotation(turned);
  const engine::Ref<GameObject> watched(camera);

  LevelController::parentLevel()->PrepareForGame();
  const OrientedPoint& panorama = LevelController::level()->panoramaPoint;
  EXPECT_TRUE(panorama.position == Vector3(1, 2, 3));
  EXPECT_TRUE(engine::Quat::Equal(panorama.rotation, turned));
  EXPECT_TRUE(watched) << "still there until the end of the frame";
  // Destruction asked for during the bake is deferred. Running one frame carries it out, which is
  // why the reference changes from valid to empty across this call.
  engine.RunFrame();
  EXPECT_FALSE(watched);
}

TEST_F(LevelControllerTest, TheMeshTableHandsEachNamedPartsMeshesToTheBake) {
  // Each maker gives the object its meshes and says which of them the bake must handle.
  using Meshes = std::vector<std::pair<std::shared_ptr<engine::Mesh>, bool>>;
  using Make = std::function<Meshes(GameObject*, const std::string&)>;
  const Make filterOnly = [](GameObject* object, const std::string& name) {
    return Meshes{{Shown(object, name + " filter"), true}};
  };
  const Make nothing = [](GameObject* object, const std::string& name) {
    return Meshes{{Shown(object, name + " filter"), false}};
  };
  // The flag applies to the collider's mesh alone; the filter's mesh is expected in both variants.
  // Push boxes and speed bumps thus hand over what is shown but not what is collided with.
  auto withCollider = [](bool handled) -> Make {
    return [handled](GameObject* object, const std::string& name) {
      auto collider = QuadMesh(name + " collider");
      object->AddComponent<engine::MeshCollider>()->SetSharedMesh(collider);
      return Meshes{{Shown(object, name + " filter"), true}, {collider, handled}};
    };
  };
  // The three body objects of a checkpoint or finish platform.
  auto bodies = [](GameObject* object, const std::string& name,
                   std::array<engine::Ref<GameObject>*, 3> fields) {
    // The mesh on the platform object itself must be passed over. The three parts count because
    // the component's fields point to them, so their object names play no role.
    Meshes meshes = {{Shown(object, name + " filter"), false}};
    const char* parts[] = {"middle", "left", "right"};
    for (size_t i = 0; i < 3; ++i) {
      GameObject* part = GameObject::Create(name + " " + parts[i]);
      part->GetTransform()->SetParent(object->GetTransform(), false);
      meshes.emplace_back(Shown(part, part->GetName()), true);
      *fields[i] = part;
    }
    return meshes;
  };
  // The object's name selects the row, and the match differs from one entry to the next. "Terrain
  // 3" and "TerrainSlipperyEdge" are taken with more text after the word, while "Moving Platform
  // 2" is refused although "Moving Platform" is handled. A change to the matching has to keep
  // these near misses apart.
  const std::vector<std::pair<std::string, Make>> rows = {
      {"Terrain 3", withCollider(true)},
      {"TerrainSlipperyEdge", withCollider(true)},
      {"Pipe", withCollider(true)},
      {"Push Box 2", withCollider(false)},
      {"Speed Bump", withCollider(false)},
      {"Roadblock A", filterOnly},
      {"Moving Platform", filterOnly},
      {"Moving Platform 2", nothing},
      {"Balance Platform", filterOnly},
      {"Conveyor Belt", filterOnly},
      {"Conveyor Step Front", filterOnly},
      {"Conveyor Step Back", nothing},
      {"Obstacle", nothing},
      {"Hinge Platform",
       [](GameObject* object, const std::string& name) {
         GameObject* platform = GameObject::Create("Platform");
         platform->GetTransform()->SetParent(object->GetTransform(), false);
         // The mesh is reached through the component's platform field. The hinge object's own mesh
         // is passed over, so the pair checks that the right one of the two is picked.
         object->AddComponent<HingePlatform>()->platform = platform;
         return Meshes{{Shown(object, name + " filter"), false},
                       {Shown(platform, name + " platform"), true}};
       }},
      {"CheckpointV2",
       [&](GameObject* object, const std::string& name) {
         auto* part = object->AddComponent<CheckpointV2>();
         return bodies(object, name, {&part->bobyMiddle, &part->bobyEndLeft, &part->bobyEndRight});
       }},
      {"FinishPlatform",
       [&](GameObject* object, const std::string& name) {
         auto* part = object->AddComponent<FinishPlatform>();
         return bodies(object, name, {&part->bobyMiddle, &part->bobyEndLeft, &part->bobyEndRight});
       }},
      {"Object Spawner",
       [](GameObject* object, const std::string& name) {
         GameObject* box = GameObject::Create("Box");
         box->GetTransform()->SetParent(object->GetTransform(), false);
         auto* spawner = object->AddComponent<ObjectSpawner>();
         // The object type decides whether the template's mesh is handled. The ball spawner
         // further down has the same name and the same kind of template but leaves the type at its
         // default, and nothing is taken from it.
         spawner->objectType = ObjectSpawner::ObjectType::box;
         spawner->spawningObject = box->AddComponent<SpawnerFallingObject>();
         return Meshes{{Shown(box, name + " box"), true}};
       }},
  };
  std::vector<std::pair<std::string, Meshes>> made;
  // All objects are made before the one pass, so a row could also fail by being picked up through
  // another row's name. The meshes are kept next to their row name for the message.
  for (const auto& [name, make] : rows) made.emplace_back(name, make(Object(name), name));
  // A ball spawner and an inactive terrain: nothing.
  GameObject* balls = Object("Object Spawner");
  GameObject* ballTemplate = Object("Ball", balls);
  balls->AddComponent<ObjectSpawner>()->spawningObject =
      ballTemplate->AddComponent<SpawnerFallingObject>();
  made.emplace_back("ball spawner", Meshes{{Shown(ballTemplate, "ball"), false}});
  GameObject* hidden = Object("Terrain Hidden");
  made.emplace_back("inactive terrain", Meshes{{Shown(hidden, "hidden"), false}});
  hidden->SetActive(false);

  LevelController* root = LevelController::parentLevel();
  root->PrepareCustomMeshes();
  // No mesh pool is current in this test, so the collected meshes stay in the list and can be
  // searched. With a pool they would be handed over and the list left empty.
  const auto& collected = root->customMeshes();
  for (const auto& [name, meshes] : made) {
    for (const auto& [mesh, handled] : meshes) {
      // The search is by pointer, so a copy with the same name or shape does not count as found.
      const bool found = std::find(collected.begin(), collected.end(), mesh) != collected.end();
      EXPECT_EQ(found, handled) << name << ": " << mesh->GetName();
    }
  }
}

TEST_F(LevelControllerTest, HammersWithEqualMeshNamesShareOneMesh) {
  std::vector<engine::MeshFilter*> filters;
  std::vector<engine::MeshCollider*> colliders;
  // The first two hammers get separate meshes with equal names, the third a different name.
  // Sharing goes by name here, so the second hammer must end up with the first one's filter and
  // collider meshes.
  for (const char* meshName : {"Hammer Head", "Hammer Head", "Hammer Long"}) {
    GameObject* hammer = Object("Hammer");
    auto* filter = hammer->AddComponent<engine::MeshFilter>();
    filter->SetSharedMesh(QuadMesh(meshName));
    auto* collider = hammer->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(QuadMesh(std::string(meshName) + " Collider"));
    filters.push_back(filter);
    colliders.push_back(collider);
  }
  LevelController* root = LevelController::parentLevel();
  root->PrepareCustomMeshes();
  EXPECT_EQ(filters[0]->GetSharedMesh(), filters[1]->GetSharedMesh());
  EXPECT_NE(filters[0]->GetSharedMesh(), filters[2]->GetSharedMesh());
  EXPECT_EQ(colliders[0]->GetSharedMesh(), colliders[1]->GetSharedMesh());
  // Six meshes were made: two distinct head names and two distinct collider names remain once the
  // equal pair is merged, so four are collected.
  EXPECT_EQ(root->customMeshes().size(), 4u) << "two heads and two colliders, each once";
  EXPECT_EQ(root->hammerSharedMeshes.size(), 4u);
}

TEST_F(LevelControllerTest, HandledMeshesGoToTheCurrentPoolAndUnreadableOnesAreReported) {
  GameObject* first = Object("Terrain");
  GameObject* second = Object("Terrain");
  auto* firstFilter = first->AddComponent<engine::MeshFilter>();
  // The two terrain meshes have equal shapes but different names, unlike the hammers. The pool
  // must therefore match them by content.
  firstFilter->SetSharedMesh(QuadMesh("first"));
  auto* secondFilter = second->AddComponent<engine::MeshFilter>();
  secondFilter->SetSharedMesh(QuadMesh("second"));
  GameObject* unreadable = Object("Pipe");
  auto locked = QuadMesh("locked");
  // The mesh is made unreadable before the pass. That must give an error naming the object and the
  // mesh, yet the mesh is still collected, so the first pass holds three.
  locked->SetReadable(false);
  unreadable->AddComponent<engine::MeshFilter>()->SetSharedMesh(locked);

  LevelController* root = LevelController::parentLevel();
  root->PrepareCustomMeshes();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "mesh.isReadable False: Pipe locked"));
  EXPECT_EQ(root->customMeshes().size(), 3u) << "an unreadable mesh is still collected";

  // Installing a pool changes the outcome of the same call. The first pass, without one, left the
  // meshes in the list; this one passes them on and puts the first of two equal meshes on both
  // filters. The fixture's destructor resets the pool, as it is static.
  LevelSharedMeshesPool::current = std::make_shared<LevelSharedMeshesPool>();
  root->PrepareCustomMeshes();
  EXPECT_EQ(secondFilter->GetSharedMesh(), firstFilter->GetSharedMesh())
      << "equal meshes of one bake share the first";
  EXPECT_TRUE(root->customMeshes().empty()) << "the pool took them";
}

TEST_F(LevelControllerTest, StaticCollidersAreTheSolidPiecesButNotTemporaryTiles) {
  const std::vector<std::pair<std::string, bool>> rows = {
      {"Terrain", true},    {"TerrainLink 2", true},   {"Pipe", true},
      {"Speed Bump", true}, {"Roadblock", true},       {"TerrainTemporary", false},
      {"Hammer", false},    {"Terrain Hidden", false},
  };
  // The map is keyed by the object's name, so the row names have to stay different from one
  // another or a row would check another row's collider.
  std::map<std::string, engine::Collider*> colliders;
  for (const auto& [name, listed] : rows) {
    GameObject* object = Object(name);
    colliders[name] = object->AddComponent<engine::BoxCollider>();
    // This tile is active and its name starts like the listed terrains, and its row is the one
    // that carries the component. It shows that a name beginning with "Terrain" is not enough to
    // be listed.
    if (name == "TerrainTemporary") object->AddComponent<TemporaryTerrain>();
    if (name == "Terrain Hidden") object->SetActive(false);
  }
  LevelController::parentLevel()->PrepareStaticColliders();
  const auto& listed = LevelController::level()->staticColliders;
  for (const auto& [name, expected] : rows) {
    const engine::Collider* collider = colliders[name];
    const bool found = std::any_of(listed.begin(), listed.end(),
                                   [collider](const auto& c) { return c.Get() == collider; });
    EXPECT_EQ(found, expected) << name;
  }
}

TEST_F(LevelControllerTest, TerrainIsPackedIntoOneObjectWithAMaterialPerSlot) {
  // The order is that of the mesh's sub-meshes, so material i belongs to sub-mesh i. The combined
  // object must keep this order, which the comparison of names checks.
  const std::vector<std::string> slots = {"sides", "top sides", "top", "bottom"};
  std::vector<GameObject*> terrains;
  for (int i = 0; i < 2; ++i) {
    GameObject* terrain = Object("Terrain");
    // The second block stands at x = 10 and its triangles reach 1 further, so the combined bounds
    // must end at 11. Without each block's own transform both would lie between 0 and 1.
    terrain->GetTransform()->SetPosition({10.0f * static_cast<float>(i), 0, 0});
    terrain->AddComponent<engine::MeshFilter>()->SetSharedMesh(QuadMesh("block", 4));
    std::vector<std::shared_ptr<engine::Material>> materials;
    // Each block gets material objects of its own with the same four names. The result must still
    // have four materials and not eight.
    for (const std::string& slot : slots) materials.push_back(NamedMaterial(slot));
    terrain->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(materials);
    terrain->AddComponent<engine::BoxCollider>();
    terrains.push_back(terrain);
  }
  // A terrain by name with neither mesh nor renderer. The combining has to get past it without
  // failing.
  Object("Terrain Other");

  LevelController* root = LevelController::parentLevel();
  root->CombineTerrain();
  engine::Transform* combined = root->GetTransform()->Find("Terrain Combined");
  ASSERT_NE(combined, nullptr);
  const auto* renderer = combined->GetGameObject()->GetComponent<engine::Renderer>();
  ASSERT_NE(renderer, nullptr);
  std::vector<std::string> names;
  for (const auto& material : renderer->GetSharedMaterials()) names.push_back(material->name);
  EXPECT_EQ(names, slots);
  EXPECT_FALSE(renderer->castShadows);
  EXPECT_TRUE(combined->GetGameObject()->IsStatic());
  const auto& mesh = combined->GetGameObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->GetSubMeshCount(), 4);
  for (int slot = 0; slot < 4; ++slot) {
    // Each slot holds one triangle from each of the two blocks, so 2 * 3 = 6 indices. A lost block
    // would leave 3.
    EXPECT_EQ(mesh->GetIndices(slot).size(), 2u * 3u) << "slot " << slot << ": both blocks";
  }
  EXPECT_NEAR(mesh->GetBounds().Max().x, 11, 1e-4) << "in place in the world";
  for (GameObject* terrain : terrains) {
    // What is drawn moves to the combined object, so filter and renderer must go or the terrain
    // would be drawn twice. The colliders remain because the combined object does not replace
    // them.
    EXPECT_EQ(terrain->GetComponent<engine::MeshFilter>(), nullptr);
    EXPECT_EQ(terrain->GetComponent<engine::Renderer>(), nullptr);
    EXPECT_NE(terrain->GetComponent<engine::Collider>(), nullptr) << "the collider stays";
  }
  // One object per slot is packed on the way, named by its sub-mesh number. These are intermediate
  // results and must not be left in the scene.
  for (const char* gone : {"Packed 0", "Packed 1", "Packed 2", "Packed 3"}) {
    EXPECT_EQ(GameObject::Find(gone), nullptr) << gone;
  }
}

TEST_F(LevelControllerTest, CombineMeshesMergesNutsIntoTheirPlatformsAndStaticsIntoOneChild) {
  auto shown = [](GameObject* object, const std::string& material) {
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(QuadMesh(object->GetName()));
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({NamedMaterial(material)});
    return object;
  };
  shown(Object("Balance Nut Stationary 1"), "nut");
  shown(Object("Balance Nut Stationary 2"), "nut");
  GameObject* platform = shown(Object("Balance Platform"), "platform");
  // The nut hangs under its platform, which sets it apart from the stationary ones. It is held by
  // a Ref because it is expected to be destroyed once its mesh is part of the platform.
  const engine::Ref<GameObject> moving(shown(Object("Balance Nut Moving", platform), "nut"));
  shown(Object("Conveyor Step Front"), "step");
  shown(Object("Conveyor Lid Back Right"), "lid");

  LevelController* root = LevelController::parentLevel();
  root->CombineMeshes();
  // The exact list shows both sides of the merge: the combined objects are there, and the two
  // stationary nuts and the two conveyor pieces are gone. The platform keeps its place and its
  // object and is merely renamed.
  EXPECT_EQ(RootChildNames(),
            (std::vector<std::string>{"Main Light", "Balance Platform Combined",
                                      "Balance Nuts Stationary Combined", "Conveyors Statics"}));
  const auto* nuts =
      root->GetTransform()->Find("Balance Nuts Stationary Combined")->GetGameObject();
  // The two nuts carry separate materials that share the name "nut", and their triangles land in
  // one sub-mesh with one material.
  EXPECT_EQ(nuts->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetSubMeshCount(), 1)
      << "identical objects merge into one sub-mesh";
  EXPECT_EQ(nuts->GetComponent<engine::Renderer>()->GetSharedMaterials().size(), 1u);
  EXPECT_FALSE(moving) << "merged into its platform";
  EXPECT_EQ(platform->GetName(), "Balance Platform Combined");
  // Platform and nut have different materials, so the merged mesh keeps a sub-mesh for each.
  EXPECT_EQ(platform->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetSubMeshCount(), 2);
  // The working list must be empty afterwards, or a later combining would meet objects that are
  // already gone.
  EXPECT_TRUE(root->objectsToCombine.empty());
}

TEST_F(LevelControllerTest, PackedObjectsAreNamedByTheirSubMeshes) {
  GameObject* shown = Object("Shown");
  shown->AddComponent<engine::MeshFilter>()->SetSharedMesh(QuadMesh("two", 2));
  shown->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
      {NamedMaterial("a"), NamedMaterial("b")});
  GameObject* bare = Object("Bare");

  // Packing sub-mesh 1 takes the second triangle and the second material, "b", and the number goes
  // into the object's name.
  GameObject* packed = LevelController::PackObjects({shown, bare}, 1, false);
  EXPECT_EQ(packed->GetName(), "Packed 1");
  const auto* renderer = packed->GetComponent<engine::Renderer>();
  ASSERT_EQ(renderer->GetSharedMaterials().size(), 1u);
  EXPECT_EQ(renderer->GetSharedMaterials()[0]->name, "b");
  const auto transforms = GameObject::FindObjectsOfType<engine::Transform>();
  // One "Bare" is the original under the root and the other is the copy. The search runs over all
  // transforms because both have the same name.
  EXPECT_EQ(
      std::count_if(transforms.begin(), transforms.end(),
                    [](engine::Transform* t) { return t->GetGameObject()->GetName() == "Bare"; }),
      2)
      << "an object without a mesh is copied to the scene root";

  // Given a list of sub-meshes, the result is called "Packed Multiple". With the last argument
  // true it has one sub-mesh, drawn with the material of the first entry, "a".
  GameObject* multiple = LevelController::PackObjects({shown, shown}, {0, 1}, true);
  EXPECT_EQ(multiple->GetName(), "Packed Multiple");
  EXPECT_EQ(multiple->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetSubMeshCount(), 1);
  ASSERT_EQ(multiple->GetComponent<engine::Renderer>()->GetSharedMaterials().size(), 1u);
  EXPECT_EQ(multiple->GetComponent<engine::Renderer>()->GetSharedMaterials()[0]->name, "a");
}

TEST_F(LevelControllerTest, LoadExistingLevelBakesTheSceneRootAndTakesItsFirstFilledSetup) {
  LevelController* root = LevelController::parentLevel();
  // Only the switch is changed; RefreshSetups is not called, so the Setup_1 item stays active and
  // is baked like the others. The switch matters later, when the level's active setup is chosen.
  root->isActiveSetup1 = false;
  Item("Course");
  Item("One")->levelSetup = LevelSetup::Setup_1;
  Item("Three")->levelSetup = LevelSetup::Setup_3;
  ProbeItem* lost = Item("Lost");
  lost->levelSetup = LevelSetup::Setup_4;
  lost->keepLevelObject = false;

  // This runs the bake through the hook that the fixture registered with the authoring components.
  // The choice then passes over setup 1 as switched off and setup 2 as empty, and stops at setup
  // 3.
  Level* level = ResourceHandler::LoadExistingLevel();
  ASSERT_EQ(level, LevelController::parentLevelObject()->GetComponent<Level>());
  EXPECT_EQ(level->activeLevelSetup, LevelSetup::Setup_3)
      << "setup 1 is switched off, setup 2 has no objects";
  EXPECT_EQ(level->GetGameObject()->GetComponent<LevelController>(), nullptr)
      << "the root component goes, its object stays";
  // The journal holds bakes and no refreshes: loading uses the scene as it stands and does not
  // repair, number or refresh it first.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"bake Course", "bake One", "bake Three", "bake Lost"}));
  // The problems are logged as one error under a heading line, and the level is returned all the
  // same. A lost object does not stop the load.
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "the authored level baked with problems:\n"
                           "LevelItem|PrepareLevelSetup - levelObject will be "
                           "detroyed with parent: Lost\n"
                           "1 null objects were found for Setup_4"));

  // Without an authoring root the scene's level is the one.
  log.Clear();
  // The controller went with the first call, so nothing is left to bake. The second call returns
  // the same Level and logs no problems again.
  EXPECT_EQ(ResourceHandler::LoadExistingLevel(), level);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
