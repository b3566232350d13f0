// The pools: the resource pools behind gates, markers and portals (last free entry first, the
// take and return steps, strangers, destroyed entries, a lost holder), the spawners' pool (first
// free entry), and the tagged template pooler.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "src/foundation/ObjectPooler.h"
#include "src/foundation/ResourcePool.h"
#include "src/foundation/SpawnerPool.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;

// A pooled part whose take and return steps leave a trace.
struct Gate : engine::Component {
  // The fixture's template names its component with this same string, and the stranger warning
  // ends in it.
  static constexpr std::string_view TYPE_NAME = "Gate";
  std::vector<std::string>* journal = nullptr;
};

// The content root is shared by the whole process, so the fixture points it at a temporary folder
// and puts the old root back. Members are destroyed in reverse order, so the engine and its
// objects go before the folder their template came from.
class ResourcePoolTest : public ::testing::Test {
 protected:
  // The old root is read in the initializer list, before the body replaces it. Gate is registered
  // before a test loads the template, whose JSON refers to the component by name.
  ResourcePoolTest() : previous(engine::Resources::Root()) {
    engine::Resources::SetRoot(folder.Path());
    engine::Resources::RegisterComponent<Gate>();
    // The pool's templatePath is this path without the ".object.json" ending.
    folder.Write(
        "Prefabs/_Level/FinishGate.object.json",
        R"({"format": 1, "root": {"name": "FinishGate", "components": [{"type": "Gate"}]}})");
  }
  // The body runs before the members are destroyed, so the root has already left the temporary
  // folder when that folder goes.
  ~ResourcePoolTest() override { engine::Resources::SetRoot(previous); }

  // Each step writes "<step> <object> under <parent>" so the order against the re-parenting
  // shows.
  ResourcePool<Gate>::Definition Definition(bool newUnderHolder = false) {
    // Builds one callback per step name. The callback keeps the fixture's address and a pointer to
    // a string literal, so a pool holding it must not outlive the fixture; the pools here are
    // locals of the tests.
    auto note = [this](const char* step) {
      return [this, step](Gate& gate) {
        // The parent is read when the step runs, so the same release can log "before B under none"
        // and then "after B under Finish Gates Parent".
        engine::Transform* parent = gate.GetTransform()->GetParent();
        journal.push_back(std::string(step) + " " + gate.GetGameObject()->GetName() + " under " +
                          (parent ? parent->GetGameObject()->GetName() : "none"));
      };
    };
    // typeName is the word that opens the stranger warning, while holderName is the name of the
    // object that returned gates are parked under.
    return {.templatePath = "Prefabs/_Level/FinishGate",
            .holderName = "Finish Gates Parent",
            .typeName = "FinishGate",
            .newUnderHolder = newUnderHolder,
            .onTake = note("take"),
            .beforeReparent = note("before"),
            .afterReparent = note("after")};
  }

  // Three gates taken and renamed A, B, C in the order made.
  std::vector<Gate*> TakeThree(ResourcePool<Gate>& pool) {
    // Copies come out with the template's name, so without the renaming the journal lines of the
    // three gates could not be told apart.
    std::vector<Gate*> gates;
    for (const char* name : {"A", "B", "C"}) {
      gates.push_back(pool.Get());
      gates.back()->GetGameObject()->SetName(name);
    }
    // Drops the three take lines written above, so a test's journal starts with its own first
    // step.
    journal.clear();
    return gates;
  }

  engine::testing::TempFolder folder;
  std::filesystem::path previous;
  engine::Engine engine;
  engine::LogCapture log;
  std::vector<std::string> journal;
};

TEST_F(ResourcePoolTest, HandsOutTheLastFreeEntryAndMakesOneWhenNoneIsFree) {
  ResourcePool<Gate> pool(Definition());
  const std::vector<Gate*> gates = TakeThree(pool);
  EXPECT_EQ(pool.Used(), (std::vector<bool>{true, true, true}));
  // A new gate stays where it was made.
  EXPECT_EQ(gates[0]->GetTransform()->GetParent(), nullptr);

  // Returning A and C leaves entries 0 and 2 free. The next two calls to Get hand out C at 2 and
  // then A at 0, and the third finds nothing free and makes a fourth gate.
  pool.Release(gates[0]);
  pool.Release(gates[2]);
  // A release clears the flag but keeps the entry, so flags and objects stay matched by index.
  EXPECT_EQ(pool.Used(), (std::vector<bool>{false, true, false}));
  journal.clear();
  Gate* taken = pool.Get();
  EXPECT_EQ(taken, gates[2]);
  // A reused object keeps the state it was returned in: the caller activates it.
  EXPECT_FALSE(taken->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(pool.Get(), gates[0]);
  // All three flags are set again, so the list grows from 3 to 4 with the new gate at the end.
  // Unlike a reused gate it comes out active.
  Gate* made = pool.Get();
  EXPECT_EQ(pool.Objects().size(), 4u);
  EXPECT_EQ(pool.Objects().back().Get(), made);
  EXPECT_TRUE(made->GetGameObject()->IsActiveSelf());
  // The take step runs for reused and new objects alike.
  EXPECT_EQ(journal, (std::vector<std::string>{"take C under Finish Gates Parent",
                                               "take A under Finish Gates Parent",
                                               "take FinishGate under none"}));

  // This pool shares the fixture's journal, but its take line is written after the journal has
  // been compared.
  ResourcePool<Gate> underHolder(Definition(true));
  EXPECT_EQ(underHolder.Get()->GetTransform()->GetParent(), underHolder.Parent());
}

TEST_F(ResourcePoolTest, ReturnParksTheObjectOnceAndReturnAllSkipsTheExtraSteps) {
  ResourcePool<Gate> pool(Definition());
  const std::vector<Gate*> gates = TakeThree(pool);
  // A position away from the origin, so that a release which moved the gate would show in the
  // check below.
  gates[1]->GetTransform()->SetPosition({4, 5, 6});

  pool.Release(gates[1]);
  // The two extra steps enclose the re-parenting: B has no parent in the first and hangs under the
  // holder in the second.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"before B under none", "after B under Finish Gates Parent"}));
  EXPECT_FALSE(gates[1]->GetGameObject()->IsActiveSelf());
  // This is the world position, so parking under the holder must not shift the gate.
  EXPECT_EQ(gates[1]->GetTransform()->GetPosition(), engine::Vector3(4, 5, 6));
  EXPECT_EQ(pool.Parent()->GetGameObject()->GetName(), "Finish Gates Parent");

  // Twice, and none: nothing more happens and nothing is said.
  journal.clear();
  // B's flag is already clear, so the second return must not run the steps again or treat B as a
  // stranger.
  pool.Release(gates[1]);
  pool.Release(nullptr);
  EXPECT_EQ(pool.Used(), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

  journal.clear();
  // A and C are still out and are parked without the before and after steps, which is why the
  // journal stays empty. B was parked earlier, and the loop below checks that all three end up in
  // the same state.
  pool.ReleaseAll();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(pool.Used(), (std::vector<bool>{false, false, false}));
  for (Gate* gate : gates) {
    EXPECT_EQ(gate->GetTransform()->GetParent(), pool.Parent());
    EXPECT_FALSE(gate->GetGameObject()->IsActiveSelf());
  }
}

TEST_F(ResourcePoolTest, AStrangerIsWarnedAboutAndDestroyed) {
  ResourcePool<Gate> pool(Definition());
  TakeThree(pool);
  GameObject* object = GameObject::Create("Stranger");
  // The component type is right, but the pool did not make this gate. Membership goes by the
  // pool's own entries, not by type.
  Gate* stranger = object->AddComponent<Gate>();
  pool.Release(stranger);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "FinishGate not found in pool: Stranger (Gate)"));
  EXPECT_EQ(pool.Used(), (std::vector<bool>{true, true, true}));
  // The destruction is carried out by the frame, so the name is looked up after one has run.
  engine.RunFrame();
  EXPECT_EQ(GameObject::Find("Stranger"), nullptr);
}

TEST_F(ResourcePoolTest, DestroyedEntriesAreDroppedAndAHolderIsMadeAgain) {
  ResourcePool<Gate> pool(Definition());
  std::vector<Gate*> gates = TakeThree(pool);
  // A is parked under the holder while B and C stay out. That sets up both losses: B is destroyed
  // while in use, and A later goes down with the holder.
  pool.Release(gates[0]);
  // Destroyed behind the pool's back, as a scene change does.
  engine::DestroyImmediate(gates[1]->GetGameObject());
  // The flag has to go with its entry: {false, true, true} without B becomes {false, true}.
  // Dropping just the object would leave C paired with B's flag.
  pool.Check();
  ASSERT_EQ(pool.Objects().size(), 2u);
  EXPECT_EQ(pool.Objects()[0].Get(), gates[0]);
  EXPECT_EQ(pool.Objects()[1].Get(), gates[2]);
  EXPECT_EQ(pool.Used(), (std::vector<bool>{false, true}));

  // The holder goes, and the gate parked under it with it.
  engine::DestroyImmediate(pool.Parent()->GetGameObject());
  // No call to Check comes first, so Get itself must cope with the dead entry. A is dropped, C
  // moves to index 0 still in use, nothing is free, and the new gate lands at index 1.
  Gate* fresh = pool.Get();
  ASSERT_NE(fresh, nullptr);
  ASSERT_EQ(pool.Objects().size(), 2u);
  EXPECT_EQ(pool.Objects()[0].Get(), gates[2]);
  EXPECT_EQ(pool.Objects()[1].Get(), fresh);
  EXPECT_EQ(pool.Used(), (std::vector<bool>{true, true}));
  // Parking C needs a holder again, so one with the same name must exist afterwards. C survived
  // because it was not under the old one.
  pool.Release(gates[2]);
  GameObject* holder = GameObject::Find("Finish Gates Parent");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(gates[2]->GetTransform()->GetParent(), holder->GetTransform());
}

TEST_F(ResourcePoolTest, AMissingTemplateMakesNothing) {
  // A copy of the usual definition with just the path changed, so the failure can come from
  // nothing else.
  auto definition = Definition();
  definition.templatePath = "Prefabs/_Level/Missing";
  ResourcePool<Gate> pool(definition);
  EXPECT_EQ(pool.Get(), nullptr);
  // A failed load must not leave an entry without an object behind.
  EXPECT_TRUE(pool.Objects().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/_Level/Missing"));
}

TEST(SpawnerPool, HandsOutTheFirstFreeObjectAndWarnsOfStrangers) {
  // The factory counts up, so each value tells when it was made: getting 2 again means reuse,
  // getting 4 means a new object.
  int made = 0;
  SpawnerPool<int> pool([&made] { return ++made; });
  EXPECT_EQ(pool.GetObject(), 1);
  EXPECT_EQ(pool.GetObject(), 2);
  EXPECT_EQ(pool.GetObject(), 3);
  pool.ReleaseObject(2);
  EXPECT_EQ(pool.GetObject(), 2);
  EXPECT_EQ(pool.GetObject(), 4);
  // 3 goes back before 1, yet 1 is handed out next: the position in the list decides, not the
  // order of return. Entry 3 is then the one left free.
  pool.ReleaseObject(3);
  pool.ReleaseObject(1);
  EXPECT_EQ(pool.GetObject(), 1);
  EXPECT_EQ(pool.IsUsed(), (std::vector<bool>{true, true, false, true}));

  engine::LogCapture log;
  // An unknown value is reported and otherwise ignored; neither the flags nor the list change.
  pool.ReleaseObject(9);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Object not found in pool: 9"));
  EXPECT_EQ(pool.IsUsed(), (std::vector<bool>{true, true, false, true}));
  EXPECT_EQ(pool.Objects(), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SpawnerPool, NamesComponentsInItsWarning) {
  engine::Engine engine;
  // With pointers to components the warning gives the name of the object, "Rock", where the int
  // pool above prints the value itself.
  SpawnerPool<Gate*> pool([] { return GameObject::Create("Projectile")->AddComponent<Gate>(); });
  Gate* first = pool.GetObject();
  engine::LogCapture log;
  pool.ReleaseObject(GameObject::Create("Rock")->AddComponent<Gate>());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Object not found in pool: Rock"));
  pool.ReleaseObject(first);
  // Releasing leaves the object where it is: its spawner moves and hides it.
  EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(pool.GetObject(), first);
}

// The templates live in the dormant scene, apart from the live scene where the pooler puts its
// copies.
class ObjectPoolerTest : public ::testing::Test {
 protected:
  ObjectPoolerTest() {
    coin = GameObject::Create("Coin", &engine.GetDormantScene());
    coin->SetTag("Coin");
    bomb = GameObject::Create("Bomb", &engine.GetDormantScene());
    bomb->SetTag("Bomb");
    pooler = GameObject::Create("Pooler")->AddComponent<ObjectPooler>();
    // Each item is a template, the number of copies to start with and whether more may be made:
    // two coins with no growth and one bomb that may grow, three copies in all. The list is set
    // before the frame below because that frame fills the pool from it.
    pooler->itemsToPool = {{coin, 2, false}, {bomb, 1, true}};
    engine.RunFrame();
  }

  engine::Engine engine;
  GameObject* coin = nullptr;
  GameObject* bomb = nullptr;
  ObjectPooler* pooler = nullptr;
};

TEST_F(ObjectPoolerTest, FillsOnItsFirstFrameAndHandsOutInactiveCopiesByTag) {
  EXPECT_EQ(ObjectPooler::SharedInstance(), pooler);
  ASSERT_EQ(pooler->pooledObjects.size(), 3u);
  for (const auto& copy : pooler->pooledObjects) {
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copy->GetScene(), &engine.GetLiveScene());
  }
  GameObject* first = pooler->GetPooledObject("Coin");
  // Copies are stored in item order: the coins at 0 and 1, the bomb at 2.
  EXPECT_EQ(first, pooler->pooledObjects[0].Get());
  // The active flag is what marks a copy as taken. The caller has to activate it before asking
  // again, or the search would still see it as free.
  first->SetActive(true);
  GameObject* second = pooler->GetPooledObject("Coin");
  EXPECT_EQ(second, pooler->pooledObjects[1].Get());
  second->SetActive(true);
  // Coins do not expand: none is left.
  EXPECT_EQ(pooler->GetPooledObject("Coin"), nullptr);
  // Deactivating gives a copy back.
  first->SetActive(false);
  EXPECT_EQ(pooler->GetPooledObject("Coin"), first);
}

TEST_F(ObjectPoolerTest, ExpandsOnlyWhereAllowedAndNeverForAnUnknownTag) {
  GameObject* bombCopy = pooler->GetPooledObject("Bomb");
  ASSERT_NE(bombCopy, nullptr);
  // The single bomb is now busy, so the next request has to add a copy, taking the list from 3 to
  // 4. The added one is handed out inactive like the others.
  bombCopy->SetActive(true);
  GameObject* extra = pooler->GetPooledObject("Bomb");
  ASSERT_NE(extra, nullptr);
  EXPECT_NE(extra, bombCopy);
  EXPECT_FALSE(extra->IsActiveSelf());
  EXPECT_EQ(pooler->pooledObjects.size(), 4u);

  // No item has this tag, so there is no template to copy and the list stays at 4.
  EXPECT_EQ(pooler->GetPooledObject("Ghost"), nullptr);
  EXPECT_EQ(pooler->pooledObjects.size(), 4u);
}

}  // namespace
}  // namespace game
