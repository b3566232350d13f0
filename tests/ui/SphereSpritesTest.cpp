/*
 * Checks how icons are handed out: a random walk over the ball icons, a fixed lookup from skin to
 * icon, and world previews found by id. The tests fill a registry with distinct blank sprites, so
 * a returned pointer can be turned back into its index. The current registry, the walk, the
 * leaderboard's pictures and the random generator are global, so the fixture resets or restores
 * them around the tests. Leaderboard positions draw from the same walk as direct calls, which ties
 * the two kinds of test together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/Single.h"
#include "src/ui/EnvironmentSprites.h"
#include "src/ui/SphereSprites.h"

namespace game {
namespace {

class SphereSpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tests reseed the global generator, so its state is kept here and put back in TearDown for
    // whatever runs next.
    savedRandom = engine::Random::GetState();
    Singles::ResetForTests();
  }
  void TearDown() override {
    Singles::ResetForTests();
    LeaderboardData::ResetLeaderboardPlayers();
    LeaderboardData::pickSphere = nullptr;
    engine::Random::SetState(savedRandom);
  }

  // Gives each slot a sprite of its own. IndexOf compares pointers, so a shared sprite would be
  // reported at the first slot that holds it. With 0 icons the registry exists but its list is
  // empty.
  SphereSprites* CreateRegistry(int icons) {
    auto* registry = engine::GameObject::Create("Sprites")->AddComponent<SphereSprites>();
    for (int i = 0; i < icons; ++i) {
      registry->spritesSpheres.push_back(std::make_shared<engine::Sprite>());
    }
    return registry;
  }

  // Gives -1 for a sprite that is not in the list, null included, so a test that does arithmetic
  // on the result first asserts that it is at least 0.
  int IndexOf(const SphereSprites& registry, const std::shared_ptr<engine::Sprite>& sprite) {
    for (size_t i = 0; i < registry.spritesSpheres.size(); ++i) {
      if (registry.spritesSpheres[i] == sprite) return static_cast<int>(i);
    }
    return -1;
  }

  // As a member it outlives TearDown, so the resets there still run with a live engine.
  engine::Engine engine;
  engine::RandomState savedRandom;
};

TEST_F(SphereSpritesTest, LastCreatedRegistryIsTheInstanceWhileItLives) {
  EXPECT_EQ(SphereSprites::instance(), nullptr);
  CreateRegistry(1);
  SphereSprites* second = CreateRegistry(1);
  EXPECT_EQ(SphereSprites::instance(), second);
  engine::DestroyImmediate(second->GetGameObject());
  // The first registry is still alive here, yet it does not become the instance again: the role is
  // not handed back to an older one.
  EXPECT_EQ(SphereSprites::instance(), nullptr);
}

TEST_F(SphereSpritesTest, NoIconWithoutRegistryOrIcons) {
  EXPECT_EQ(SphereSprites::GetNextSprite(), nullptr);
  CreateRegistry(0);
  EXPECT_EQ(SphereSprites::GetNextSprite(), nullptr);
}

TEST_F(SphereSpritesTest, FirstDrawOfIndexTenAndStepSevenWalksAndWraps) {
  // A seed whose first two draws are index 10 of 56 and step 7.
  int seed = 0;
  // Reseeding per candidate means each seed is judged by its first two draws. The step is drawn
  // only after the index, in the order the walk uses.
  for (;; ++seed) {
    engine::Random::InitState(seed);
    const int index = engine::Random::Range(0, 56);
    if (index == 10 && engine::Random::Range(1, 10) == 7) break;
  }
  // The search used up both draws, so the seed is set again for the walk to repeat them.
  engine::Random::InitState(seed);
  const SphereSprites* registry = CreateRegistry(56);

  std::vector<int> walk;
  for (int i = 0; i < 8; ++i) walk.push_back(IndexOf(*registry, SphereSprites::GetNextSprite()));
  // The last step wraps: 52 + 7 = 59, and 59 - 56 = 3.
  EXPECT_EQ(walk, (std::vector<int>{10, 17, 24, 31, 38, 45, 52, 3}));
}

TEST_F(SphereSpritesTest, OnlyTheFirstCallDrawsFromTheGlobalGenerator) {
  const SphereSprites* registry = CreateRegistry(56);
  // Seeded after the registry exists, so nothing drawn while creating it could shift the two
  // expected draws.
  engine::Random::InitState(42);
  const int expectedIndex = engine::Random::Range(0, 56);
  const int expectedStep = engine::Random::Range(1, 10);
  // Serves as a fingerprint: an equal state after the first call means index and step were drawn
  // and no more, and after the second call that nothing was drawn.
  const engine::RandomState afterTwoDraws = engine::Random::GetState();

  engine::Random::InitState(42);
  EXPECT_EQ(IndexOf(*registry, SphereSprites::GetNextSprite()), expectedIndex);
  EXPECT_EQ(engine::Random::GetState(), afterTwoDraws);
  EXPECT_EQ(IndexOf(*registry, SphereSprites::GetNextSprite()),
            (expectedIndex + expectedStep) % 56);
  EXPECT_EQ(engine::Random::GetState(), afterTwoDraws);
}

TEST_F(SphereSpritesTest, StepsStayWithinOneToNine) {
  for (int seed = 0; seed < 200; ++seed) {
    // A new run: the walk starts over (with the registry it forgets, so make one again).
    Singles::ResetForTests();
    const SphereSprites* registry = CreateRegistry(56);
    engine::Random::InitState(seed);
    const int first = IndexOf(*registry, SphereSprites::GetNextSprite());
    const int second = IndexOf(*registry, SphereSprites::GetNextSprite());
    ASSERT_GE(first, 0);
    // Adding 56 keeps the difference from going negative when the walk wraps: from 52 to 3 it
    // gives (3 - 52 + 56) % 56 = 7.
    const int step = (second - first + 56) % 56;
    EXPECT_GE(step, 1) << seed;
    EXPECT_LE(step, 9) << seed;
  }
}

TEST_F(SphereSpritesTest, ARegistryPicksTheLeaderboardsPicturesFromItsWalk) {
  LeaderboardData::pickSphere = nullptr;
  const SphereSprites* registry = CreateRegistry(56);
  engine::Random::InitState(8);
  // Position 3 is asked before position 1, so the order of asking decides which icon a position
  // gets, not its rank.
  const int first = IndexOf(*registry, LeaderboardData::GetPlayerSphereForPosition(3));
  const int second = IndexOf(*registry, LeaderboardData::GetPlayerSphereForPosition(1));
  const int third = IndexOf(*registry, SphereSprites::GetNextSprite());
  // The positions took the walk's first two icons: the walk goes on from them by its one step.
  ASSERT_GE(first, 0);
  ASSERT_GE(second, 0);
  EXPECT_EQ((second - first + 56) % 56, (third - second + 56) % 56);
  // Two steps of 0 would also be equal above, so this rules out a walk that stands still.
  EXPECT_NE(first, second);
}

TEST_F(SphereSpritesTest, SkinsFindTheirIconsThroughTheOrderTable) {
  const SphereSprites* registry = CreateRegistry(56);
  struct Case {
    VantuSphereModels skin;
    int position;
  };
  using M = VantuSphereModels;
  const Case cases[] = {{M::Quastel, 0}, {M::Cat, 3},         {M::Melon, 6},
                        {M::Skull, 7},   {M::OilSpill, 15},   {M::RoboBall2, 16},
                        {M::Bling, 18},  {M::SoccerBall, 19}, {M::SocialMedia, 55}};
  for (const Case& c : cases) {
    EXPECT_EQ(SphereSprites::GetSphereSpriteIndex(c.skin), c.position)
        << VantuSphereModelsName(c.skin);
    EXPECT_EQ(IndexOf(*registry, SphereSprites::GetSprite(c.skin)), c.position)
        << VantuSphereModelsName(c.skin);
  }
  // Every skin once.
  std::vector<int> seen(57, 0);
  for (VantuSphereModels skin : SphereSprites::spheresSpritesProgression()) {
    ++seen[static_cast<size_t>(skin)];
  }
  EXPECT_EQ(seen[0], 0);
  for (size_t value = 1; value < seen.size(); ++value) EXPECT_EQ(seen[value], 1) << value;

  engine::LogCapture log;
  // A skin outside the order table falls back to the first icon and logs an error, while a
  // position past the layout gives null.
  EXPECT_EQ(IndexOf(*registry, SphereSprites::GetSprite(M::none)), 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                           "[SphereSprites] sprite not found for sphere model: none"));
}

TEST_F(SphereSpritesTest, NoIconPastAShortLayoutOrWithoutARegistry) {
  engine::LogCapture log;
  EXPECT_EQ(SphereSprites::GetSprite(VantuSphereModels::Cat), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SphereSprites] instance not found"));
  const SphereSprites* registry = CreateRegistry(10);
  // With ten icons position 7 still exists, but OilSpill's position 15 does not.
  EXPECT_EQ(IndexOf(*registry, SphereSprites::GetSprite(VantuSphereModels::Skull)), 7);
  // The earlier line carries the same tag and would satisfy the last check if it stayed.
  log.Clear();
  EXPECT_EQ(SphereSprites::GetSprite(VantuSphereModels::OilSpill), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[SphereSprites]"));
}

TEST_F(SphereSpritesTest, WorldPreviewsAreFoundByIdFromOne) {
  engine::LogCapture log;
  EXPECT_EQ(EnvironmentSprites::GetSprite(1), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[EnvironmentSprites] instance not found"));
  auto* registry = engine::GameObject::Create("Previews")->AddComponent<EnvironmentSprites>();
  for (int i = 0; i < 20; ++i) {
    registry->spritesEnvironments.push_back(std::make_shared<engine::Sprite>());
  }
  // Ids count from 1 and the list from 0, so id 20 is entry 19. Ids 0 and 21 are the first ones
  // outside on either side.
  EXPECT_EQ(EnvironmentSprites::GetSprite(1), registry->spritesEnvironments[0]);
  EXPECT_EQ(EnvironmentSprites::GetSprite(20), registry->spritesEnvironments[19]);
  for (int id : {0, 21, -3}) {
    log.Clear();
    EXPECT_EQ(EnvironmentSprites::GetSprite(id), nullptr) << id;
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "[EnvironmentSprites] sprite not found for environment: " + std::to_string(id)))
        << id;
  }
}

}  // namespace
}  // namespace game
