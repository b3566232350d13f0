// The one accessor of "the one instance": the ways an instance comes to be held (found, made,
// claimed, set), how a destroyed one reads, the class-wide state of all-static classes, and the
// one reset for tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "src/foundation/Single.h"

namespace game {
namespace {

// Single keeps its instance per type, so separate empty component classes keep the tests'
// instances apart.
class Found : public engine::Component {};
class Made : public engine::Component {};
class Claimed : public engine::Component {};
class Latest : public engine::Component {};

// The defaults are neither zero nor empty, so a reset that only cleared the memory would be told
// apart from one that restores the initial values.
struct Counters {
  int value = 3;
  std::string text = "start";
};

// What Single holds is static and outlives a test, so it is reset on both sides. The second reset
// runs in the destructor body, while the engine member and its objects still exist.
class SingleTest : public ::testing::Test {
 protected:
  SingleTest() { Singles::ResetForTests(); }
  ~SingleTest() override { Singles::ResetForTests(); }

  // Each component gets a game object of its own, so destroying one instance's object leaves the
  // others alive.
  template <class T>
  static T* Make(const char* name = "object") {
    return engine::GameObject::Create(name)->AddComponent<T>();
  }

  engine::Engine engine;
};

TEST_F(SingleTest, FindKeepsTheScenesInstanceAndLooksAgainOnceItIsGone) {
  EXPECT_EQ(Single<Found>::Find(), nullptr);
  Found* first = Make<Found>();
  EXPECT_EQ(Single<Found>::Get(), nullptr) << "Get never searches";
  EXPECT_EQ(Single<Found>::Find(), first);
  // The second instance is made only after the first is held, so the next Find has two candidates
  // and must prefer the one it already keeps.
  Found* second = Make<Found>();
  EXPECT_EQ(Single<Found>::Find(), first) << "the found one is kept";
  engine::DestroyImmediate(first->GetGameObject());
  EXPECT_EQ(Single<Found>::Get(), nullptr) << "a destroyed instance reads as none";
  EXPECT_EQ(Single<Found>::Find(), second);
}

TEST_F(SingleTest, GetOrCreateMakesOneAndMakesAgainOnceItIsGone) {
  int made = 0;
  auto maker = [&] {
    ++made;
    return Make<Made>("made");
  };
  // The maker counts its calls, which proves that it is not run while a held instance lives and is
  // run again after that instance is destroyed.
  Made* first = Single<Made>::GetOrCreate(maker);
  EXPECT_EQ(Single<Made>::GetOrCreate(maker), first);
  EXPECT_EQ(made, 1);
  engine::DestroyImmediate(first->GetGameObject());
  EXPECT_NE(Single<Made>::GetOrCreate(maker), nullptr);
  EXPECT_EQ(made, 2);
}

TEST_F(SingleTest, TheFirstClaimWinsWhileItLivesAndOnlyItsOwnerReleases) {
  Claimed* first = Make<Claimed>();
  Claimed* second = Make<Claimed>();
  EXPECT_TRUE(Single<Claimed>::Claim(first));
  EXPECT_TRUE(Single<Claimed>::Claim(first)) << "claiming again is no duplicate";
  EXPECT_FALSE(Single<Claimed>::Claim(second));
  EXPECT_EQ(Single<Claimed>::Get(), first);
  // A release by an object that does not hold the place is ignored, so a rejected duplicate can
  // release on its way out without unseating the holder.
  Single<Claimed>::Release(second);
  EXPECT_EQ(Single<Claimed>::Get(), first) << "only the holder gives the place up";
  Single<Claimed>::Release(first);
  EXPECT_EQ(Single<Claimed>::Get(), nullptr);
  EXPECT_TRUE(Single<Claimed>::Claim(second));
  // The holder is destroyed without a Release, yet the next claim succeeds, because liveness is
  // looked at and not just whether a pointer was stored.
  engine::DestroyImmediate(second->GetGameObject());
  EXPECT_TRUE(Single<Claimed>::Claim(Make<Claimed>())) << "a destroyed holder holds nothing";
}

TEST_F(SingleTest, SetTakesTheLatest) {
  Latest* first = Make<Latest>();
  Latest* second = Make<Latest>();
  Single<Latest>::Set(first);
  Single<Latest>::Set(second);
  EXPECT_EQ(Single<Latest>::Get(), second);
}

TEST_F(SingleTest, TheResetForgetsInstancesAndRemakesStateWhereItWas) {
  Latest* held = Make<Latest>();
  Single<Latest>::Set(held);
  // The reference is taken before the reset and read after it. The reset must therefore assign new
  // values into the same object; making a fresh one elsewhere would leave this reference dangling.
  Counters& counters = Single<Counters>::State();
  counters.value = 9;
  counters.text = "changed";

  Singles::ResetForTests();
  EXPECT_EQ(Single<Latest>::Get(), nullptr);
  // A Ref to a destroyed object tests false, so this shows that the reset dropped the held pointer
  // without destroying the component.
  EXPECT_TRUE(engine::Ref<Latest>(held)) << "the object itself is left alone";
  EXPECT_EQ(&Single<Counters>::State(), &counters) << "references to the state stay good";
  EXPECT_EQ(counters.value, 3);
  EXPECT_EQ(counters.text, "start");
}

}  // namespace
}  // namespace game
