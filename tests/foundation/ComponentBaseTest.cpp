// The scene-component building blocks: the cached transform, the lazily found singleton and the
// one-purpose components content places on objects.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "src/foundation/CustomBehaviour.h"
#include "src/foundation/DestroyOnAwake.h"
#include "src/foundation/EventManager.h"
#include "src/foundation/FrameRateSetter.h"
#include "src/foundation/ResetTransformOnAwake.h"
#include "src/foundation/Singleton.h"
#include "src/foundation/TransformSynchronizer.h"

namespace game {
namespace {

// Adds nothing, so what the tests see is the base class's own behaviour.
class Plain : public CustomBehaviour {};
class Hub : public Singleton<Hub> {};

TEST(CustomBehaviour, CachesItsOwnTransformAndRefetchesWhenTheCachedOneIsGone) {
  engine::Engine engine;
  engine::GameObject* go = engine::GameObject::Create("go");
  auto* plain = go->AddComponent<Plain>();
  EXPECT_EQ(plain->transform(), go->GetTransform());

  engine::GameObject* elsewhere = engine::GameObject::Create("elsewhere");
  // The setter replaces the cached transform even with one of another object, which gives the test
  // a cache it can destroy while plain lives on.
  plain->transform(elsewhere->GetTransform());
  EXPECT_EQ(plain->transform(), elsewhere->GetTransform());
  engine::DestroyImmediate(elsewhere);
  EXPECT_EQ(plain->transform(), go->GetTransform());

  // An instantiated copy caches its own transform, not the original's.
  engine::GameObject* copy = engine::Instantiate(go);
  // By now the original's cache is filled, so a copy that took the field over as it stands would
  // point at the original's transform.
  EXPECT_EQ(copy->GetComponent<Plain>()->transform(), copy->GetTransform());
}

TEST(CustomBehaviour, DebugBreakWithoutADebuggerWarnsAndGoesOn) {
  // On Linux this file names the tracing process, with 0 for none. Where the file cannot be opened
  // the loop reads nothing and the test goes on.
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The label "TracerPid:" is 10 characters long, and stoi skips the blank space after it.
    if (line.rfind("TracerPid:", 0) == 0 && std::stoi(line.substr(10)) != 0)
      GTEST_SKIP() << "traced: a break would stop in the tracer";
  }
  engine::Engine engine;
  engine::LogCapture log;
  auto* plain = engine::GameObject::Create("probe")->AddComponent<Plain>();
  // A break that ignored the missing debugger would end this test program with a trap signal.
  plain->DebugBreak();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "probe: break asked for"));
}

TEST(Singleton, FoundLazilyNeverCreatedAndSearchedAgainOnceGone) {
  engine::Engine engine;
  // Counted before the lookup, to show that asking for a missing singleton does not add an object
  // to the scene.
  const size_t objects = engine.GetLiveScene().ObjectCount();
  EXPECT_EQ(Hub::Instance(), nullptr);
  EXPECT_EQ(engine.GetLiveScene().ObjectCount(), objects);

  engine::GameObject* hidden = engine::GameObject::Create("hidden");
  // Switched off before the component is added, so the Hub does not come alive even for a moment.
  hidden->SetActive(false);
  hidden->AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), nullptr);  // inactive objects are not found

  engine::GameObject* first = engine::GameObject::Create("Gameplay");
  Hub* hub = first->AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), hub);
  // A second live Hub must not displace the cached one. It is also the one the search has to find
  // once the first is gone.
  engine::GameObject::Create("Gameplay")->AddComponent<Hub>();
  EXPECT_EQ(Hub::Instance(), hub);  // kept while it lives

  engine::DestroyImmediate(first);
  Hub* replacement = Hub::Instance();
  ASSERT_NE(replacement, nullptr);
  // The old pointer is only compared, not followed. The second Hub was made while the first still
  // lived, so their addresses differ.
  EXPECT_NE(replacement, hub);
}

TEST(TransformSynchronizer, FollowsTheTargetsPositionOnlyAfterTheUpdates) {
  engine::Engine engine;
  struct Mover : engine::Component {
    void Update() override { GetTransform()->Translate({0, 0, 1}); }
  };
  engine::GameObject* target = engine::GameObject::Create("target");
  // The turn of 90 degrees about y points the target's own z axis along world x, so each Mover
  // step adds 1 to world x. The turn and the scale of 2 must not reach the follower.
  target->GetTransform()->SetEulerAngles({0, 90, 0});
  target->GetTransform()->SetLocalScale({2, 2, 2});
  engine::GameObject* follower = engine::GameObject::Create("follower");
  // Added before the mover, so only the late update can see the mover's step.
  follower->AddComponent<TransformSynchronizer>()->target = target->GetTransform();
  target->AddComponent<Mover>();
  follower->GetTransform()->SetEulerAngles({0, 0, 45});

  // Two frames take the target to x = 2. A follower that copied the position during its own update
  // would still be one step behind, at 1.
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_NEAR(
      glm::distance(follower->GetTransform()->GetPosition(), target->GetTransform()->GetPosition()),
      0.0f, 1e-5f);
  EXPECT_NEAR(follower->GetTransform()->GetPosition().x, 2.0f, 1e-5f);
  EXPECT_NEAR(follower->GetTransform()->GetEulerAngles().z, 45.0f, 1e-3f);
  EXPECT_EQ(follower->GetTransform()->GetLocalScale(), engine::Vector3(1, 1, 1));

  engine::DestroyImmediate(target);
  engine.RunFrame();  // a lost target leaves it where it is
  EXPECT_NEAR(follower->GetTransform()->GetPosition().x, 2.0f, 1e-5f);
}

TEST(DestroyOnAwake, RemovesItsObjectTreeWhenItComesAlive) {
  engine::Engine engine;
  engine::GameObject* parent = engine::GameObject::Create("authoring only");
  engine::GameObject* child = engine::GameObject::Create("child");
  child->GetTransform()->SetParent(parent->GetTransform());
  // A Ref turns false once its object is destroyed, which a plain pointer could not tell. Watching
  // the child shows that the tree below the object goes too.
  engine::Ref<engine::GameObject> childRef = child;

  engine::GameObject* dormant = engine::GameObject::Create("later");
  dormant->SetActive(false);
  engine::Ref<engine::GameObject> dormantRef = dormant;
  dormant->AddComponent<DestroyOnAwake>();
  parent->AddComponent<DestroyOnAwake>();
  // The check waits for a frame, so the test does not demand that the objects vanish inside
  // AddComponent.
  engine.RunFrame();
  EXPECT_FALSE(childRef);
  EXPECT_TRUE(dormantRef);  // not awake until first activated
  dormant->SetActive(true);
  engine.RunFrame();
  EXPECT_FALSE(dormantRef);
}

TEST(OnAwakeSetters, DoTheirJobAndRemoveOnlyThemselves) {
  engine::Engine engine;
  // Starts from a rate other than 60, so the 60 below can only come from the component.
  engine::Application::SetTargetFrameRate(30);
  engine::GameObject* go = engine::GameObject::Create("settings");
  go->AddComponent<FrameRateSetter>();
  // No frame has run yet: the setter does its job while it is being added. The same holds for the
  // transform reset below.
  EXPECT_EQ(engine::Application::TargetFrameRate(), 60);

  engine::GameObject* parent = engine::GameObject::Create("parent");
  // With the parent away from the origin, resetting the local position differs from resetting the
  // world position: the object must end at (5, 5, 5), not at zero.
  parent->GetTransform()->SetPosition({5, 5, 5});
  engine::GameObject* placed = engine::GameObject::Create("placed");
  placed->GetTransform()->SetParent(parent->GetTransform());
  placed->GetTransform()->SetLocalPosition({1, 2, 3});
  placed->GetTransform()->SetLocalEulerAngles({10, 20, 30});
  placed->GetTransform()->SetLocalScale({3, 3, 3});
  placed->AddComponent<ResetTransformOnAwake>();
  EXPECT_EQ(placed->GetTransform()->GetLocalPosition(), engine::Vector3(0, 0, 0));
  EXPECT_EQ(placed->GetTransform()->GetLocalRotation(), engine::Quaternion(1, 0, 0, 0));
  EXPECT_EQ(placed->GetTransform()->GetLocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_EQ(placed->GetTransform()->GetPosition(), engine::Vector3(5, 5, 5));

  // The components take themselves off by the end of a frame, while the objects that carried them
  // must stay alive.
  engine.RunFrame();
  EXPECT_EQ(go->GetComponent<FrameRateSetter>(), nullptr);
  EXPECT_EQ(placed->GetComponent<ResetTransformOnAwake>(), nullptr);
  EXPECT_TRUE(go->IsAlive());
  EXPECT_TRUE(placed->IsAlive());
}

TEST(EventManager, RaisesItsTwoEventsToTheirListeners) {
  std::vector<std::string> heard;
  // The events are reached through static calls and the listeners capture a local by reference, so
  // the handles are kept and both listeners removed before the test ends.
  auto test = EventManager::OnTest().Add(
      [&](const std::string& a, const std::string& b) { heard.push_back(a + "+" + b); });
  auto world = EventManager::OnWorldUpdated().Add([&] { heard.push_back("world"); });
  EventManager::FireTest("one", "two");
  EventManager::FireWorldUpdated();
  EventManager::OnTest().Remove(test);
  EventManager::OnWorldUpdated().Remove(world);
  // Raised after the removal, so "x+y" must not show up in the list.
  EventManager::FireTest("x", "y");
  EXPECT_EQ(heard, (std::vector<std::string>{"one+two", "world"}));
}

}  // namespace
}  // namespace game
