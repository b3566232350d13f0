/*
 * Checks the list of the ball's current contacts against records made by the physics engine rather
 * than by hand. The fixture lets a ball touch a floor and two boxes for ten frames while a
 * component on the ball copies the records it is given; each test then feeds chosen copies into a
 * fresh list and looks at what it holds. Covered are the order and uniqueness of entries, lookup
 * by layer and tag, removal, and the log of changes. Several tests destroy an object while its
 * entry is still listed, since such entries must stay removable without turning up in queries.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "src/ball/body/ActiveCollisions.h"
#include "src/foundation/Layers.h"

namespace game {
namespace {

// Keeps every contact record the engine hands the ball.
class Recorder : public engine::Component {
 public:
  std::vector<engine::Collision> entered;
  // Grows with each step a contact lasts, so the last match for an object is its newest record.
  std::vector<engine::Collision> stayed;
  void OnCollisionEnter(const engine::Collision& c) override { entered.push_back(c); }
  void OnCollisionStay(const engine::Collision& c) override { stayed.push_back(c); }
};

// Real contact records: a ball resting on a floor between two boxes on other layers.
class ActiveCollisionsTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  Recorder* recorder = nullptr;
  engine::GameObject* floor = nullptr;
  engine::GameObject* wall = nullptr;
  engine::GameObject* crate = nullptr;

  static engine::GameObject* Box(const char* name, const engine::Vector3& at,
                                 const engine::Vector3& size, int layer, const char* tag) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->GetTransform()->SetPosition(at);
    go->SetLayer(layer);
    go->SetTag(tag);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
    return go;
  }

  ActiveCollisionsTest() {
    Layers::RegisterNames();
    floor = Box("floor", {0, -0.5f, 0}, {10, 1, 10}, Layers::TerrainStatic, "Slippery");
    // Spans x from 0.5 to 1.5, so its face just touches the ball of radius 0.5 at x = 0; the crate
    // mirrors it on the other side, and the floor's top lies at height 0 under the ball.
    wall = Box("wall", {1.0f, 1, 0}, {1, 2, 4}, Layers::Obstacle, "Untagged");
    crate = Box("crate", {-1.0f, 1, 0}, {1, 2, 4}, Layers::Default, "Untagged");
    engine::GameObject* ball = engine::GameObject::Create("ball");
    ball->GetTransform()->SetPosition({0, 0.5f, 0});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    ball->AddComponent<engine::Rigidbody>();
    recorder = ball->AddComponent<Recorder>();
    // Enough frames to record the first contacts and some lasting ones. The log tests also depend
    // on this count: they expect frame 10 in the text.
    for (int i = 0; i < 10; ++i) engine.RunFrame();
  }

  const engine::Collision& With(const engine::GameObject* object) {
    for (const engine::Collision& c : recorder->entered) {
      if (c.GetGameObject() == object) return c;
    }
    ADD_FAILURE() << "no contact with " << object->GetName();
    // A reference has to be returned even on a miss, so the test is marked as failed and goes on
    // with the first record.
    return recorder->entered.front();
  }
};

TEST_F(ActiveCollisionsTest, OneEntryPerColliderInTheOrderFirstAdded) {
  ActiveCollisions contacts;
  ASSERT_EQ(recorder->entered.size(), 3u);
  // Adding in the order wall, floor, crate puts the floor at index 1, which the checks below rely
  // on.
  EXPECT_TRUE(contacts.TryToAddCollision(With(wall), false));
  EXPECT_TRUE(contacts.TryToAddCollision(With(floor), false));
  EXPECT_TRUE(contacts.TryToAddCollision(With(crate), false));
  EXPECT_EQ(contacts.GetCollisionsCount(), 3);

  // A later record of the floor contact: refused without forceUpdate, replaced in place with it.
  engine::Collision later;
  for (const engine::Collision& c : recorder->stayed) {
    if (c.GetGameObject() == floor) later = c;
  }
  // A default record has no collider, so this fails if no lasting floor contact was recorded.
  ASSERT_NE(later.GetCollider(), nullptr);
  EXPECT_FALSE(contacts.TryToAddCollision(later, false));
  EXPECT_EQ(contacts.GetCollisions()[1].GetContacts()[0].impulse,
            With(floor).GetContacts()[0].impulse);
  EXPECT_TRUE(contacts.TryToAddCollision(later, true));
  EXPECT_EQ(contacts.GetCollisionsCount(), 3);
  EXPECT_EQ(contacts.GetCollisions()[1].GetGameObject(), floor);
  EXPECT_EQ(contacts.GetCollisions()[1].GetContacts()[0].impulse, later.GetContacts()[0].impulse);

  EXPECT_TRUE(contacts.TryToRemoveCollision(With(wall)));
  EXPECT_FALSE(contacts.TryToRemoveCollision(With(wall))) << "not listed any more";
  EXPECT_EQ(contacts.GetCollisionsCount(), 2);
  // The entries behind the removed wall move up and keep their order, so the floor goes from index
  // 1 to 0.
  EXPECT_EQ(contacts.GetCollisions()[0].GetGameObject(), floor);
  EXPECT_TRUE(contacts.TryToRemoveCollisionCollider(crate->GetComponent<engine::BoxCollider>()));
  EXPECT_FALSE(contacts.TryToRemoveCollisionCollider(crate->GetComponent<engine::BoxCollider>()));
  EXPECT_EQ(contacts.GetCollisionsCount(), 1);
  contacts.RemoveAllCollisions();
  EXPECT_EQ(contacts.GetCollisionsCount(), 0);
  EXPECT_TRUE(contacts.GetCollisions().empty());
}

TEST_F(ActiveCollisionsTest, LayerAndTagQueriesSkipDestroyedObjects) {
  ActiveCollisions contacts;
  contacts.TryToAddCollision(With(wall), false);
  contacts.TryToAddCollision(With(crate), false);
  contacts.TryToAddCollision(With(floor), false);
  // Four stale entries, more than the query finds, so leftovers would show in the size.
  std::vector<const engine::Collision*> holder = {nullptr, nullptr, nullptr, nullptr};
  contacts.GetCollisionsWithLayerMask(Layers::Ground, holder);
  ASSERT_EQ(holder.size(), 2u) << "the holder is emptied first";
  // The wall's and the floor's layers are both in the Ground mask, the crate's isn't; the results
  // keep the order of adding although the crate was added between them.
  EXPECT_EQ(holder[0]->GetGameObject(), wall);
  EXPECT_EQ(holder[1]->GetGameObject(), floor);
  contacts.GetCollisionsWithLayerMask(Layers::MovingObjects, holder);
  EXPECT_TRUE(holder.empty());
  EXPECT_TRUE(contacts.HasCollisionWithTag("Slippery"));
  EXPECT_FALSE(contacts.HasCollisionWithTag("Pipe"));

  engine::DestroyImmediate(floor);
  EXPECT_EQ(contacts.GetCollisionsCount(), 3) << "the entry stays until removed";
  contacts.GetCollisionsWithLayerMask(Layers::Ground, holder);
  ASSERT_EQ(holder.size(), 1u);
  EXPECT_EQ(holder[0]->GetGameObject(), wall);
  EXPECT_FALSE(contacts.HasCollisionWithTag("Slippery"));
}

TEST_F(ActiveCollisionsTest, TheEndOfADestroyedCollidersContactRemovesItsEntry) {
  ActiveCollisions contacts;
  contacts.TryToAddCollision(With(wall), false);
  contacts.TryToAddCollision(With(floor), false);
  // Copied while the wall still exists. It plays the end-of-contact record that arrives after the
  // collider is gone, and removal must still find the matching entry.
  const engine::Collision gone = With(wall);
  engine::DestroyImmediate(wall);
  EXPECT_TRUE(contacts.TryToRemoveCollision(gone));
  EXPECT_EQ(contacts.GetCollisionsCount(), 1);
  EXPECT_EQ(contacts.GetCollisions()[0].GetGameObject(), floor);
}

TEST_F(ActiveCollisionsTest, DebugLogReportsOnlyChanges) {
  ActiveCollisions contacts;
  engine::LogCapture log;
  contacts.DebugLogContacts();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[NONE]at frame:"));
  contacts.DebugLogContacts();
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
  contacts.TryToAddCollision(With(floor), false);
  contacts.TryToAddCollision(With(wall), false);
  contacts.DebugLogContacts();
  // Names follow the order of adding, and no frame has run since the fixture's ten.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[floor]     [wall]     at frame:10"));
  contacts.DebugLogContacts();
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 2u);
}

TEST_F(ActiveCollisionsTest, DebugLogOfOnlyDestroyedContactsIsAnEmptyListOnce) {
  ActiveCollisions contacts;
  contacts.TryToAddCollision(With(crate), false);
  engine::DestroyImmediate(crate);
  engine::LogCapture log;
  contacts.DebugLogContacts();
  contacts.DebugLogContacts();
  EXPECT_EQ(log.Count(engine::LogLevel::Info), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "at frame:10"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "[NONE]")) << "the entry is still listed";
}

}  // namespace
}  // namespace game
