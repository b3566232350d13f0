// Mediators and their registry: registration order, exact-class look-up, the end of a mediator
// and of the manager.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "src/foundation/BaseMediator.h"
#include "src/foundation/MediatorManager.h"

namespace game {
namespace {

// Separates the two ends of a mediator: lines records the clean-up hook, while freed counts
// destructor runs, which come later.
struct Journal {
  std::vector<std::string> lines;
  int freed = 0;
};

class FlowMediator : public BaseMediator {
 public:
  // The shape every concrete mediator follows: create, then its own Init registers it.
  static FlowMediator* Create(MediatorManager& manager, Journal& journal, std::string name,
                              std::function<void()> onDone = nullptr) {
    // onDone is stored before Init, so the mediator is complete by the time the manager lists it.
    auto* mediator = ManagedObject::Create<FlowMediator>(journal, std::move(name));
    mediator->onDone = std::move(onDone);
    mediator->Init(manager);
    return mediator;
  }

  FlowMediator(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
  ~FlowMediator() override { ++journal.freed; }

  // Ends the flow the way the consent flow does: the continuation runs after the end.
  void Finish() {
    // Reading onDone after the end works because DestroyMediator leaves the memory in place until
    // the frame finishes. The continuation therefore already sees the mediator deregistered.
    DestroyMediator();
    if (onDone) onDone();
  }
  const std::string& Name() const { return name; }

 protected:
  // The override calls the base hook last, so the base class still does its own part of the
  // clean-up.
  void OnDestroyMediator() override {
    journal.lines.push_back(name + " cleaned up");
    BaseMediator::OnDestroyMediator();
  }

 private:
  Journal& journal;
  std::string name;
  std::function<void()> onDone;
};

// Differs from FlowMediator in class only, which is what the exact-class look-up needs to tell the
// two apart.
class DerivedFlowMediator : public FlowMediator {
 public:
  using FlowMediator::FlowMediator;
};

// Never registered in these tests: it serves as the class that a look-up misses and as the object
// that a deregistration does not find.
class OtherMediator : public BaseMediator {};

// Members are initialised in the order they are declared, so the engine already exists when the
// manager is created.
class MediatorTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  MediatorManager* manager = MediatorManager::Create();
  Journal journal;
};

TEST_F(MediatorTest, ListsInRegistrationOrderAndFindsTheExactClass) {
  EXPECT_EQ(manager->FindMediatorWithType<FlowMediator>(), nullptr);
  // Listed ahead of the others: a look-up that also matched derived classes would return it.
  auto* derived = ManagedObject::Create<DerivedFlowMediator>(journal, "derived");
  // Init is called by hand because FlowMediator::Create would build a plain FlowMediator.
  derived->Init(*manager);
  FlowMediator* first = FlowMediator::Create(*manager, journal, "first");
  FlowMediator* second = FlowMediator::Create(*manager, journal, "second");

  ASSERT_EQ(manager->DebugGetMediators().size(), 3u);
  EXPECT_EQ(manager->DebugGetMediators()[0], derived);
  EXPECT_EQ(manager->DebugGetMediators()[1], first);
  EXPECT_EQ(manager->DebugGetMediators()[2], second);
  EXPECT_EQ(manager->FindMediatorWithType<FlowMediator>(), first);
  EXPECT_EQ(manager->FindMediatorWithType<DerivedFlowMediator>(), derived);
  EXPECT_EQ(manager->FindMediatorWithType<OtherMediator>(), nullptr);

  // With first gone the list is derived, second. The look-up skips derived again and moves on to
  // second, so registration order decides between mediators of one class.
  first->DestroyMediator();
  EXPECT_EQ(manager->FindMediatorWithType<FlowMediator>(), second);
}

TEST_F(MediatorTest, DeregisterRemovesTheFirstOccurrenceOnly) {
  FlowMediator* twice = FlowMediator::Create(*manager, journal, "twice");
  // Create has already registered it, so the list now holds the same pointer twice; registration
  // does not filter duplicates.
  manager->RegisterMediator(twice);
  auto* unlisted = ManagedObject::Create<OtherMediator>();
  // Neither an object that was never listed nor a null pointer changes the list, so the size stays
  // 2. Deregistering twice then takes out one entry and leaves the other.
  manager->DeregisterMediator(unlisted);
  manager->DeregisterMediator(nullptr);
  EXPECT_EQ(manager->DebugGetMediators().size(), 2u);
  manager->DeregisterMediator(twice);
  ASSERT_EQ(manager->DebugGetMediators().size(), 1u);
  EXPECT_EQ(manager->DebugGetMediators()[0], twice);
}

TEST_F(MediatorTest, DestroyMediatorCleansUpDeregistersAndEndsTheObject) {
  std::string continued;
  FlowMediator* flow = FlowMediator::Create(*manager, journal, "flow", [&] { continued = "yes"; });
  engine::Ref<FlowMediator> ref = flow;

  flow->Finish();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"flow cleaned up"}));
  EXPECT_EQ(continued, "yes");
  EXPECT_TRUE(manager->DebugGetMediators().empty());
  // The Ref reads as empty as soon as the mediator has ended, although its destructor has not run
  // yet.
  EXPECT_FALSE(ref);
  // Memory stays to the end of the frame; a repeated end is ignored.
  flow->DestroyMediator();
  EXPECT_EQ(journal.lines.size(), 1u);
  EXPECT_EQ(journal.freed, 0);
  engine.RunFrame();
  EXPECT_EQ(journal.freed, 1);
}

TEST_F(MediatorTest, DestroyingTheManagerEndsItsMediatorsWithoutTheirHooks) {
  FlowMediator* a = FlowMediator::Create(*manager, journal, "a");
  FlowMediator* b = FlowMediator::Create(*manager, journal, "b");
  manager->RegisterMediator(a);  // listed twice: ended once
  engine::Ref<FlowMediator> refA = a, refB = b;
  engine::Ref<MediatorManager> refManager = manager;

  // The manager's end also ends what it lists, at once as far as the Refs can tell. The list is a,
  // b, a, yet freed reaches 2 and not 3, and no line is written because OnDestroyMediator is not
  // called on this path.
  ManagedObject::Destroy(manager);
  EXPECT_FALSE(refManager);
  EXPECT_FALSE(refA);
  EXPECT_FALSE(refB);
  EXPECT_TRUE(journal.lines.empty());
  engine.RunFrame();
  EXPECT_EQ(journal.freed, 2);
}

TEST_F(MediatorTest, InitStartsOverWithAnEmptyList) {
  FlowMediator* kept = FlowMediator::Create(*manager, journal, "kept");
  // A second Init empties the list without ending the mediators that were on it.
  manager->Init();
  EXPECT_TRUE(manager->DebugGetMediators().empty());
  // No longer listed, so the manager's end leaves it alone.
  engine::Ref<FlowMediator> ref = kept;
  ManagedObject::Destroy(manager);
  EXPECT_TRUE(ref);
  // The mediator can still be ended after its manager, and although it is no longer listed its
  // hook runs, once.
  kept->DestroyMediator();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"kept cleaned up"}));
}

TEST(ManagedObject, LeftoversAreFreedWithTheEngine) {
  // Declared outside the inner block so that it outlives the engine: the mediator's destructor
  // writes to it while the engine is being torn down.
  Journal journal;
  {
    engine::Engine engine;
    FlowMediator::Create(*MediatorManager::Create(), journal, "left");
  }
  // Only the mediator counts here, since the manager does not write to the journal. The empty
  // lines show that teardown frees objects without running the clean-up hook.
  EXPECT_EQ(journal.freed, 1);
  EXPECT_TRUE(journal.lines.empty());
}

}  // namespace
}  // namespace game
