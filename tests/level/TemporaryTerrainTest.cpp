// Temporary terrain on real physics: the fade over its time, the vanish with the balls dropping
// the tile, which bodies start it, a second ball leaving the first one's timing, the re-arming on
// a level reset, a ball respawn and a ghost respawn, and the subscriptions ending with their
// subscriber.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/ball/body/GhostRespawnEvents.h"
#include "src/ball/body/PhysicalSphere.h"
#include "src/ball/body/TemporaryTerrainEvents.h"
#include "src/ball/body/VantuTarget.h"
#include "src/ball/input/GameInputProcessor.h"
#include "src/foundation/Layers.h"
#include "src/level/TemporaryTerrain.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

const char* const THEME = "Prefabs/_Level/Themes/LevelTheme_01";

// The hub and level pointers hold what MakeTile made last. A second call overwrites them, so a
// test that builds several tiles removes the old level and hub first.
class TemporaryTerrainTest : public LevelScene {
 public:
  // A level of one temporary tile (10 x 10, top at height 0) with the shipped theme; a hub
  // (without a ball of its own) exists unless told otherwise.
  TemporaryTerrain* MakeTile(bool withHub = true, float fadeTime = 2) {
    // The hub has to exist before the level is initialised, because the tile looks for it then.
    // Without one, the hub pointer is left as it was.
    if (withHub) {
      auto* go = engine::GameObject::Create("Game");
      hub = go->AddComponent<Gameplay>();
      hub->standAlone = false;
    }
    // A block one unit high centred at -0.5 has its top at 0. A ball of radius 0.5 placed at
    // height 0.6 therefore starts 0.1 above it and lands after a short fall.
    const Json tile = {
        {"name", "Tile"},
        {"layer", "Terrain Static"},
        {"position", {0, -0.5, 0}},
        {"scale", {10, 1, 10}},
        {"components",
         {{{"type", "MeshFilter"}, {"mesh", {{"resource", "Meshes/Cube"}}}},
          {{"type", "MeshRenderer"}},
          {{"type", "BoxCollider"}},
          {{"type", "TemporaryTerrain"}, {"level", Ref(".")}, {"fadeTime", fadeTime}}}}};
    WriteLevel("tiles",
               {{"pointStart", Pose({0, 0, 0})},
                {"levelTheme", {{"resource", THEME}}},
                {"staticColliders", {Ref("Tile")}}},
               Json::array({tile}));
    level = LoadAndInit("tiles");
    // EXPECT and not ASSERT, because GoogleTest's ASSERT macros work only in functions returning
    // void. A failure is passed on as null, and the callers assert on that.
    EXPECT_NE(level, nullptr);
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    return level->GetGameObject()->GetComponentInChildren<TemporaryTerrain>();
  }

  // The player's body, as a play state leaves it: it keeps a list of its contacts.
  PhysicalSphere* PlayerBall(const Vector3& position) {
    engine::GameObject* go = engine::GameObject::Create("Ball");
    // Kept inactive while it is put together, so no part starts before the others are there.
    go->SetActive(false);
    go->SetLayer(Layers::VantuSphere);
    go->GetTransform()->SetPosition(position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    go->AddComponent<engine::Rigidbody>();
    go->AddComponent<VantuTarget>();
    go->AddComponent<GameInputProcessor>();
    auto* sphere = go->AddComponent<PhysicalSphere>();
    go->SetActive(true);
    sphere->Reset();
    sphere->SetActive(true);
    return sphere;
  }

  // The scene's plain ball on another layer. It has no PhysicalSphere and so no contact list,
  // which is enough where only the tile is watched.
  engine::GameObject* BodyOn(int layer, const Vector3& position) {
    engine::GameObject* ball = Ball(position);
    ball->SetLayer(layer);
    return ball;
  }

  // Frames until the tile is activated (at most 2 s); the count stepped.
  int StepUntilActivated(const TemporaryTerrain& tile) {
    // The cap ends the wait for bodies that must not start the tile. The count alone does not tell
    // success, so callers check the activated flag themselves.
    int frames = 0;
    while (!tile.activated && frames < 120) {
      Step();
      ++frames;
    }
    return frames;
  }

  // Compares channel by channel with a small tolerance, since faded colours come out of float
  // arithmetic.
  static void ExpectColorNear(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
  }

  // Slot 2 is the top in the order sides, top sides, top, bottom.
  static engine::Material* Top(TemporaryTerrain& tile) { return tile.materials.at(2).get(); }

  Gameplay* hub = nullptr;
  Level* level = nullptr;
};

TEST_F(TemporaryTerrainTest, FadesOverItsTimeThenVanishesAndTheBallDropsIt) {
  TemporaryTerrain* tile = MakeTile();
  ASSERT_NE(tile, nullptr);
  // Asserted, because slot 2 is indexed from here on.
  ASSERT_EQ(tile->materials.size(), 4u)
      << "the theme's temporary set: sides, top sides, top, bottom";
  const auto themeTop =
      engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Theme01_TemporaryTop");
  EXPECT_NE(tile->materials[2], themeTop) << "the tile fades its own copies";
  const engine::Color initial = tile->initialColors[2];
  EXPECT_EQ(initial, themeTop->GetColor("_Color"));

  std::vector<engine::Collider*> vanished;
  // Subscribed before the ball exists, so an event raised too early would be found in the list at
  // the half-way check.
  TemporaryTerrainEvents::OnTemporaryTerrainDisappeared.Add(
      tile, [&](engine::Collider* collider) { vanished.push_back(collider); });
  PhysicalSphere* ball = PlayerBall({0, 0.6f, 0});
  StepUntilActivated(*tile);
  ASSERT_TRUE(tile->activated) << "the player's ball starts the fade";
  // One contact now gives meaning to the later check for none: the list had something to drop.
  ASSERT_EQ(ball->activeCollisions().GetCollisionsCount(), 1);

  // Half-way: saturation and colour three eighths of the way to the quarter-grey mix.
  Step(60);
  // The time is read from the tile and not assumed. After about 1 s of 2 the fade is 0.5, and 0.75
  // * 0.5 + 0.25 gives a saturation of 0.625.
  const float fade = 1 - tile->passedTime / tile->fadeTime;
  const float saturation = 0.75f * fade + 0.25f;
  EXPECT_NEAR(saturation, 0.625f, 0.01f);
  EXPECT_NEAR(Top(*tile)->GetFloat("_Saturation"), saturation, 1e-5f);
  // The same factor mixes the colour: at 0.625 it keeps five eighths of the distance from the
  // final colour to the initial one. Since the factor never drops below 0.25 during the fade, a
  // quarter of that distance is left at the end.
  const engine::Color expected =
      TemporaryTerrain::FINAL_COLOR + (initial - TemporaryTerrain::FINAL_COLOR) * saturation;
  ExpectColorNear(Top(*tile)->GetColor("_Color"), expected);
  EXPECT_EQ(themeTop->GetColor("_Color"), initial) << "the theme's material is untouched";
  EXPECT_TRUE(vanished.empty());

  // Gone two seconds after the touch: no collider, not drawn, the ball told and falling.
  Step(59);
  // 60 and 59 steps make 119 of the 120 frames in two seconds.
  EXPECT_FALSE(tile->disappeared) << "one step before the end it still holds";
  // Two steps make 121 frames, so rounding in the summed time cannot leave the tile just short of
  // its end.
  Step(2);
  ASSERT_TRUE(tile->disappeared);
  EXPECT_FALSE(tile->theCollider->IsEnabled());
  EXPECT_FALSE(tile->theRenderer->IsEnabled());
  ASSERT_EQ(vanished.size(), 1u);
  EXPECT_EQ(vanished[0], tile->theCollider.Get());
  // Read without another step, so the contact must have been dropped by the event and not by the
  // ball falling away.
  EXPECT_EQ(ball->activeCollisions().GetCollisionsCount(), 0) << "dropped at once";
  Step(30);
  // The ball rested with its centre at 0.5, so below -0.5 it has sunk more than a whole unit into
  // the space the tile filled.
  EXPECT_LT(ball->GetTransform()->GetPosition().y, -0.5f) << "nothing holds the ball any more";
  EXPECT_EQ(vanished.size(), 1u) << "raised once";
}

TEST_F(TemporaryTerrainTest, OnlyBallsAndGhostsStartItAndASecondBallKeepsTheFirstTiming) {
  struct Case {
    const char* body;
    int layer;
    bool starts;
  };
  // Each body gets a tile of its own, since an activated one would tell nothing about the next
  // layer.
  for (const Case& c :
       {Case{"player's ball", Layers::VantuSphere, true},
        Case{"ghost", Layers::VantuSphereGhost, true}, Case{"obstacle", Layers::Obstacle, false},
        Case{"default body", Layers::Default, false}}) {
    SCOPED_TRACE(c.body);
    TemporaryTerrain* tile = MakeTile();
    ASSERT_NE(tile, nullptr);
    engine::GameObject* body = BodyOn(c.layer, {0, 0.6f, 0});
    StepUntilActivated(*tile);
    EXPECT_EQ(tile->activated, c.starts);
    // Body, level and hub all go before the next round, so the new tile finds only the hub made
    // with it.
    engine::DestroyImmediate(body);
    level->Destroy();
    engine::DestroyImmediate(hub->GetGameObject());
    Step();
  }

  TemporaryTerrain* tile = MakeTile();
  ASSERT_NE(tile, nullptr);
  // Two units left of the centre, leaving room for the ghost two units to the right. The tile
  // reaches from -5 to 5, so both land on it without meeting.
  BodyOn(Layers::VantuSphere, {-2, 0.6f, 0});
  StepUntilActivated(*tile);
  ASSERT_TRUE(tile->activated);
  Step(60);
  const float before = tile->passedTime;
  BodyOn(Layers::VantuSphereGhost, {2, 0.6f, 0});
  Step(10);
  // A restarted fade would have a time near zero here, far from the second already passed plus ten
  // frames.
  EXPECT_NEAR(tile->passedTime, before + 10 * DT, 1e-4f) << "the ghost's landing restarts nothing";
  // 60, 10 and 49 steps again make 119 frames, one short of two seconds counted from the first
  // ball.
  Step(49);
  EXPECT_FALSE(tile->disappeared);
  Step(2);
  EXPECT_TRUE(tile->disappeared) << "gone two seconds after the first touch";
}

TEST_F(TemporaryTerrainTest, ComesBackOnAResetARespawnAndAGhostRespawn) {
  // The re-arming takes the fixture as its argument because the level and hub are new in each
  // round and do not exist when the table is built.
  struct Case {
    const char* what;
    std::function<void(TemporaryTerrainTest&)> rearm;
  };
  const std::vector<Case> cases = {
      {"level reset", [](TemporaryTerrainTest& t) { t.level->ResetLevel(); }},
      {"ball respawn", [](TemporaryTerrainTest& t) { t.hub->Respawn(0); }},
      {"ghost respawn", [](TemporaryTerrainTest&) { GhostRespawnEvents::FireOnGhostRespawned(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryTerrain* tile = MakeTile(true, 0.5f);
    ASSERT_NE(tile, nullptr);
    const engine::Color initial = tile->initialColors[2];
    engine::GameObject* body = BodyOn(Layers::VantuSphere, {0, 0.6f, 0});
    const int frames = StepUntilActivated(*tile);
    // Half a second is 30 frames, so 40 steps pass the end with ten to spare.
    Step(40);
    ASSERT_TRUE(tile->disappeared) << "after " << frames << " frames to land";
    // The old ball is removed first, and no step runs between the re-arming and the checks, so no
    // touch can start the tile again before it is read.
    engine::DestroyImmediate(body);
    c.rearm(*this);
    EXPECT_FALSE(tile->activated);
    EXPECT_FALSE(tile->disappeared);
    EXPECT_TRUE(tile->theCollider->IsEnabled());
    EXPECT_TRUE(tile->theRenderer->IsEnabled());
    ExpectColorNear(Top(*tile)->GetColor("_Color"), initial);
    // Full saturation is the fade formula at its start: 0.75 * 1 + 0.25 = 1.
    EXPECT_FLOAT_EQ(Top(*tile)->GetFloat("_Saturation"), 1);
    // Solid again: a new ball rests on it and starts a new fade.
    body = BodyOn(Layers::VantuSphere, {0, 0.6f, 0});
    StepUntilActivated(*tile);
    EXPECT_TRUE(tile->activated);
    // The new fade counts from zero; time carried over from the last one would be about half a
    // second.
    EXPECT_LT(tile->passedTime, 0.1f);
    engine::DestroyImmediate(body);
    level->Destroy();
    engine::DestroyImmediate(hub->GetGameObject());
    Step();
  }
}

TEST_F(TemporaryTerrainTest, WithoutAHubItSaysSoAndComesBackOnlyOnResets) {
  TemporaryTerrain* tile = MakeTile(false, 0.5f);
  ASSERT_NE(tile, nullptr);
  EXPECT_TRUE(log.Contains("TemporaryTerrain: no gameplay instance found"));
  BodyOn(Layers::VantuSphere, {0, 0.6f, 0});
  StepUntilActivated(*tile);
  Step(40);
  ASSERT_TRUE(tile->disappeared);
  // The event is global and can be raised without a hub, so the tile staying gone shows that it is
  // not listening.
  GhostRespawnEvents::FireOnGhostRespawned();
  EXPECT_TRUE(tile->disappeared) << "not subscribed to the ghosts without a hub";
  level->ResetLevel();
  EXPECT_FALSE(tile->disappeared);
}

TEST_F(TemporaryTerrainTest, SubscriptionsEndWithTheLevelOrTheTile) {
  // The ghost event is shared by the whole test program, so its count is compared with what was
  // there before. The hub is new each time, so its own count can be checked as a plain number.
  const size_t ghosts = GhostRespawnEvents::OnGhostRespawned.Count();
  TemporaryTerrain* tile = MakeTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(hub->OnSphereRespawned.Count(), 1u);
  EXPECT_EQ(GhostRespawnEvents::OnGhostRespawned.Count(), ghosts + 1);
  // A second init of the level would not subscribe twice.
  tile->OnLevelInit();
  EXPECT_EQ(hub->OnSphereRespawned.Count(), 1u);
  EXPECT_EQ(GhostRespawnEvents::OnGhostRespawned.Count(), ghosts + 1);
  level->Destroy();
  // Both counts are read before the next step, so the subscriptions must end within the destroy
  // call itself.
  EXPECT_EQ(hub->OnSphereRespawned.Count(), 0u) << "dropped at the level's destroy";
  EXPECT_EQ(GhostRespawnEvents::OnGhostRespawned.Count(), ghosts);
  Step();
  // The first hub goes before MakeTile creates another, so the second tile can only subscribe to
  // the new one.
  engine::DestroyImmediate(hub->GetGameObject());

  tile = MakeTile();
  ASSERT_NE(tile, nullptr);
  EXPECT_EQ(hub->OnSphereRespawned.Count(), 1u);
  // This time the level stays and only the tile is destroyed, so the subscriptions must be ended
  // by the tile's own removal.
  engine::DestroyImmediate(tile->GetGameObject());
  EXPECT_EQ(hub->OnSphereRespawned.Count(), 0u) << "and with the tile itself";
  EXPECT_EQ(GhostRespawnEvents::OnGhostRespawned.Count(), ghosts);
}

}  // namespace
}  // namespace game::testing
