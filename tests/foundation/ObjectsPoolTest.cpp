// The object pool: last free copy first, copies handed out inactive, strangers destroyed, and
// copies destroyed by their users dropped from the lists.
#include <gtest/gtest.h>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/foundation/ObjectsPool.h"

namespace game {
namespace {

// Each test starts with a pool of two free copies, at indices 0 and 1. The engine is declared
// first, so it exists before the constructor body creates the template and the pool.
class ObjectsPoolTest : public ::testing::Test {
 protected:
  ObjectsPoolTest() {
    // A loaded template lives in the dormant scene, as resources do.
    original = engine::GameObject::Create("Ticket", &engine.GetDormantScene());
    pool = ObjectsPool::Create(original, 2);
  }
  // Looks up the current list, so an index can mean another copy once dead entries have been
  // dropped; at() throws if the index is out of range.
  engine::GameObject* Copy(size_t index) const { return pool->Pool().at(index).Get(); }

  engine::Engine engine;
  engine::GameObject* original = nullptr;
  ObjectsPool* pool = nullptr;
};

TEST_F(ObjectsPoolTest, CreatePrefillsInactiveCopiesUnderThePoolObject) {
  engine::GameObject* holder = pool->GetGameObject();
  EXPECT_EQ(holder->GetName(), "Pool_Ticket");
  EXPECT_EQ(holder->GetTransform()->GetParent(), nullptr);
  ASSERT_EQ(pool->Pool().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Copy(i)->GetTransform()->GetParent(), holder->GetTransform());
    EXPECT_FALSE(Copy(i)->IsActiveSelf());
    // The copies belong to the live scene although their template is in the dormant one.
    EXPECT_EQ(Copy(i)->GetScene(), &engine.GetLiveScene());
  }
  EXPECT_EQ(pool->Used(), (std::vector<bool>{false, false}));
}

TEST_F(ObjectsPoolTest, HandsOutTheLastFreeCopyFirstThenMakesNewOnes) {
  // The search runs from the end: the two prefilled copies come out as index 1, then 0. With none
  // free, the third call makes a copy and appends it at index 2, already marked as used.
  engine::GameObject* first = pool->Get();
  engine::GameObject* second = pool->Get();
  engine::GameObject* third = pool->Get();
  EXPECT_EQ(first, Copy(1));
  EXPECT_EQ(second, Copy(0));
  // Pooled copies come back still inactive; a new one is as active as the template.
  EXPECT_FALSE(first->IsActiveSelf());
  EXPECT_FALSE(second->IsActiveSelf());
  ASSERT_EQ(pool->Pool().size(), 3u);
  EXPECT_EQ(third, Copy(2));
  EXPECT_TRUE(third->IsActiveSelf());
  EXPECT_EQ(third->GetTransform()->GetParent(), nullptr);
  EXPECT_EQ(pool->Used(), (std::vector<bool>{true, true, true}));

  // Index 1 is now the only free entry, so Get returns it instead of growing the pool.
  pool->Release(first);
  EXPECT_EQ(pool->Get(), first);
}

TEST_F(ObjectsPoolTest, HandedOutCopiesMoveToTheTopOfThePoolsHierarchy) {
  engine::GameObject* top = engine::GameObject::Create("Screen");
  top->GetTransform()->SetPosition({10, 0, 0});
  // The pool object is no longer a root, so handed out copies must go under Screen, the top of its
  // hierarchy, and not to the scene's root.
  pool->GetTransform()->SetParent(top->GetTransform(), false);
  // Read after the pool has been moved under Screen, so it is the world position that Get has to
  // preserve.
  const engine::Vector3 before = Copy(1)->GetTransform()->GetPosition();
  engine::GameObject* go = pool->Get();
  EXPECT_EQ(go->GetTransform()->GetParent(), top->GetTransform());
  EXPECT_EQ(go->GetTransform()->GetPosition(), before);
}

TEST_F(ObjectsPoolTest, ReleaseTakesBackOnceAndDestroysStrangers) {
  engine::LogCapture log;
  engine::GameObject* go = pool->Get();
  go->SetActive(true);
  go->GetTransform()->SetParent(nullptr);
  go->GetTransform()->SetPosition({1, 2, 3});
  pool->Release(go);
  // Releasing a copy that is already free, or null, is silent: no warning, and the flags stay as
  // they were.
  pool->Release(go);
  pool->Release(nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  EXPECT_FALSE(go->IsActiveSelf());
  EXPECT_EQ(go->GetTransform()->GetParent(), pool->GetTransform());
  // Going back under the pool object keeps the world position the user gave the copy.
  EXPECT_EQ(go->GetTransform()->GetPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(pool->Used(), (std::vector<bool>{false, false}));

  ObjectsPool* other = ObjectsPool::Create(original, 1);
  // A copy of the same template from another pool counts as a stranger, so membership goes by the
  // object and not by its name or template.
  engine::Ref<engine::GameObject> stranger = other->Get();
  pool->Release(stranger.Get());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Ticket was not found in the pool"));
  // The stranger's destruction is complete once the frame has run; it was not added to this pool,
  // which still has its two copies.
  engine.RunFrame();
  EXPECT_FALSE(stranger);
  EXPECT_EQ(pool->Pool().size(), 2u);
}

TEST_F(ObjectsPoolTest, CopiesDestroyedByTheirUsersAreDropped) {
  engine::GameObject* handed = pool->Get();  // copy 1
  engine::Ref<engine::GameObject> free0 = Copy(0);
  // The entry for copy 1 stays in the list until a later Get finds it dead. That Get removes the
  // entry and its flag together, leaving copy 0 at index 0, now used.
  engine::Destroy(handed);
  engine.RunFrame();
  // The flags stay aligned with the copies that are left: copy 0 is free and is handed out.
  EXPECT_EQ(pool->Get(), free0.Get());
  ASSERT_EQ(pool->Pool().size(), 1u);
  EXPECT_EQ(pool->Used(), (std::vector<bool>{true}));

  // Neighbouring dead entries: each removal tests the same index again.
  ObjectsPool* four = ObjectsPool::Create(original, 4);
  // Refs are taken up front because the next Get reshapes the list. The two Get calls below hand
  // out copies 3 and 2; once both are destroyed, the following Get drops them and returns copy 1,
  // which leaves the flags false, true.
  engine::Ref<engine::GameObject> copy0 = four->Pool()[0], copy1 = four->Pool()[1];
  engine::GameObject* last = four->Get();
  engine::Destroy(four->Get());
  engine::Destroy(last);
  engine.RunFrame();
  EXPECT_EQ(four->Get(), copy1.Get());
  EXPECT_EQ(four->Pool(), (std::vector<engine::Ref<engine::GameObject>>{copy0, copy1}));
  EXPECT_EQ(four->Used(), (std::vector<bool>{false, true}));
}

TEST_F(ObjectsPoolTest, ReleaseAllAndDestroyAll) {
  engine::GameObject* a = pool->Get();
  engine::GameObject* b = pool->Get();
  engine::GameObject* c = pool->Get();
  c->GetTransform()->SetPosition({0, 5, 0});
  // Includes c, which was made on demand beyond the prefilled two, so grown copies are pooled like
  // the others and also keep their world position.
  pool->ReleaseAll();
  for (engine::GameObject* go : {a, b, c}) {
    EXPECT_FALSE(go->IsActiveSelf());
    EXPECT_EQ(go->GetTransform()->GetParent(), pool->GetTransform());
  }
  EXPECT_EQ(c->GetTransform()->GetPosition(), engine::Vector3(0, 5, 0));
  EXPECT_EQ(pool->Used(), (std::vector<bool>{false, false, false}));

  engine::Ref<engine::GameObject> old = a;
  // Both lists are empty at once, so the next Get has to make a new copy, which comes out active.
  // The old copies are gone after the frame.
  pool->DestroyAll();
  EXPECT_TRUE(pool->Pool().empty());
  EXPECT_TRUE(pool->Used().empty());
  engine::GameObject* fresh = pool->Get();
  EXPECT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->IsActiveSelf());
  engine.RunFrame();
  EXPECT_FALSE(old);
  EXPECT_EQ(pool->Pool().size(), 1u);
}

TEST_F(ObjectsPoolTest, WithoutItsTemplateItStillServesItsCopies) {
  engine::LogCapture log;
  // The template is gone at once, without a frame. The two prefilled copies do not need it; the
  // third Get would have to make a new copy, so it logs an error and returns null.
  engine::DestroyImmediate(original);
  EXPECT_NE(pool->Get(), nullptr);
  EXPECT_NE(pool->Get(), nullptr);
  EXPECT_EQ(pool->Get(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "template is gone"));
}

}  // namespace
}  // namespace game
