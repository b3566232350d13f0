// The skins: the skin table and its order, the generated parts behind every key, and each special
// skin's behaviour on the structure its art gives it (particles, spring bones, Bling's spinner,
// the wrecking ball's separate part, the rings, the road trip's stickers).
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ViewScene.h"
#include "engine/animation/SpringBone.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "src/ball/views/SkinArt.h"
#include "src/ball/views/SphereCopLights.h"
#include "src/ball/views/VantuSphereDetails.h"
#include "src/ball/views/VisualSphereGameControllerBling.h"
#include "src/ball/views/VisualSphereViewBling.h"
#include "src/ball/views/VisualSphereViewBomb.h"
#include "src/ball/views/VisualSphereViewRingsMaster.h"
#include "src/ball/views/VisualSphereViewRingsMasterRings.h"
#include "src/ball/views/VisualSphereViewRoadTrip.h"
#include "src/ball/views/VisualSphereViewRoadTripStickers.h"
#include "src/ball/views/VisualSphereViewSkull.h"
#include "src/foundation/ObjectRotator.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

// The pool is filled in the constructor, and gtest builds a new fixture object for each test, so a
// test body can ask for views at once and none of them passes pooled views on to the next test.
class BallSkinsTest : public testing::ViewScene {
 protected:
  SphereManager pool;
  BallSkinsTest() { pool.Init(); }
};

TEST_F(BallSkinsTest, TheTableHasOneEntryPerSkinWithBlingAfterSoccerBall) {
  const auto& table = VantuSphereDetails::details();
  // Fatal on failure, because the fixed positions 16 to 20 and the random index further down are
  // read without a bounds check.
  ASSERT_EQ(VantuSphereDetails::detailsCount(), 56);
  std::vector<int> values;
  for (const VantuSphereDetails& entry : table) {
    values.push_back(static_cast<int>(entry.model()));
    EXPECT_EQ(entry.name(), "");
    EXPECT_EQ(entry.viewType().name, "VisualSphereView" + VantuSphereModelsName(entry.model()));
  }
  // A table position is not a model value. Positions 16 to 20 hold 17, 19, 20, 18 and 21, so
  // table[19] is model 18 and looking a skin up by its number as an index would give the wrong
  // one.
  EXPECT_EQ(values[16], 17);
  EXPECT_EQ(values[17], 19);
  EXPECT_EQ(values[18], 20);
  EXPECT_EQ(values[19], 18);
  EXPECT_EQ(values[20], 21);
  // A set drops duplicates, so 56 distinct values from 56 entries means that no skin is listed
  // twice.
  EXPECT_EQ(std::set<int>(values.begin(), values.end()).size(), 56u);
  // A model without an entry gives null, so a caller has to check before it reads the details.
  EXPECT_EQ(VantuSphereDetails::GetDetails(VantuSphereModels::none), nullptr);
  ASSERT_NE(VantuSphereDetails::GetDetails(VantuSphereModels::Bling), nullptr);
  EXPECT_EQ(VantuSphereDetails::GetDetails(VantuSphereModels::Bling)->viewType().name,
            "VisualSphereViewBling");
  // The developer pick takes the entry at a random index, so the order shows.
  engine::Random::InitState(0);
  // This draw predicts the index. Seeding again with 0 afterwards puts the generator back, so
  // Debug_GetRandomModel makes the same draw; the check holds only while Range(0, 56) is the first
  // draw it takes.
  const int index = engine::Random::Range(0, 56);
  engine::Random::InitState(0);
  EXPECT_EQ(VantuSphereDetails::Debug_GetRandomModel(), table[static_cast<size_t>(index)].model());
}

TEST_F(BallSkinsTest, EveryViewNamesItsSkinAndItsYaw) {
  struct Case {
    VantuSphereModels model;
    float yaw;
  };
  // The two kinds of art that need a turn are both here, half turns and the negative yaws -90 and
  // -75, with Melon and Bling standing for skins that keep a yaw of 0.
  const Case cases[] = {{VantuSphereModels::Pixel, 180},       {VantuSphereModels::Halloween, 180},
                        {VantuSphereModels::EasterBunny, 180}, {VantuSphereModels::Puffer, 180},
                        {VantuSphereModels::Astro, 180},       {VantuSphereModels::BeachBall, -90},
                        {VantuSphereModels::PaperBall, -90},   {VantuSphereModels::Turkey, -75},
                        {VantuSphereModels::Melon, 0},         {VantuSphereModels::Bling, 0}};
  for (const Case& c : cases) {
    VisualSphereView* view = pool.GetSphereView(c.model);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetSphereModel(), c.model);
    EXPECT_EQ(view->sphereName, "");
    EXPECT_EQ(view->GetRotationOffsetY(), c.yaw) << VantuSphereModelsName(c.model);
  }
  // The second pass covers the whole table: a view asked for by model must report that same model,
  // and Bling is the one entry with a controller type of its own.
  for (const VantuSphereDetails& entry : VantuSphereDetails::details()) {
    VisualSphereView* view = pool.GetSphereView(entry.model());
    EXPECT_EQ(view->GetSphereModel(), entry.model());
    EXPECT_EQ(view->GetGameControllerType().name, entry.model() == VantuSphereModels::Bling
                                                      ? "VisualSphereGameControllerBling"
                                                      : "VisualSphereGameController");
  }
}

TEST_F(BallSkinsTest, EveryPartKeyResolvesToArtWhereItsSkinHasSome) {
  // One folder more than the 56 table entries: the extra one is Generic, and it has to come last.
  ASSERT_EQ(SkinArt::Folders().size(), 57u);
  EXPECT_EQ(SkinArt::Folders().back(), "Generic");
  for (const std::string& folder : SkinArt::Folders()) {
    for (const char* part : {"Tire_5", "Body_5", "Core_5"}) {
      // A key reads, for the Cat folder, Prefabs/_Spheres/Cat/Tire_5. The root object must bear
      // the last segment of its key, Tire_5.
      const std::string key = "Prefabs/_Spheres/" + folder + "/" + part;
      const GameObject* root = engine::Resources::LoadTemplate(key);
      ASSERT_NE(root, nullptr) << key;
      EXPECT_EQ(root->GetName(), part);
    }
    // Every tire has a mesh that rolls; none of them is empty.
    const GameObject* tire =
        engine::Resources::LoadTemplate("Prefabs/_Spheres/" + folder + "/Tire_5");
    const auto* filter = tire->GetComponent<engine::MeshFilter>();
    ASSERT_NE(filter, nullptr) << folder;
    // The vertex floor tells real geometry from an empty or placeholder mesh; the check after it
    // wants exactly one material per submesh, so that no submesh is left without a material and no
    // material without a submesh.
    EXPECT_GT(filter->GetSharedMesh()->GetVertexCount(), 300) << folder;
    EXPECT_EQ(tire->GetComponent<engine::MeshRenderer>()->GetSharedMaterials().size(),
              static_cast<size_t>(filter->GetSharedMesh()->GetSubMeshCount()))
        << folder;
  }
  for (const char* folder : {"Cat", "Skull", "RoboBall", "Apple", "Tomato", "Pumpkin", "Cop",
                             "Planet", "Halloween", "Astro", "Turkey", "Puffer"}) {
    const GameObject* body =
        engine::Resources::LoadTemplate(std::string("Prefabs/_Spheres/") + folder + "/Body_5");
    // Either form will do: a mesh on the body object itself, or at least one child that can carry
    // the art.
    EXPECT_TRUE(body->GetComponent<engine::MeshFilter>() ||
                body->GetTransform()->GetChildCount() > 0)
        << folder << " carries what stays upright on its body";
  }
  for (const char* name : {"SphereShadowCaster", "LoadingSphere", "SpherePlayerNameDisplay",
                           "SpherePlayerPositionDisplay"}) {
    EXPECT_NE(engine::Resources::LoadTemplate(std::string("Prefabs/_Spheres/") + name), nullptr);
  }
  EXPECT_NE(engine::Resources::LoadTemplate("Prefabs/Jetpack"), nullptr);
  EXPECT_NE(engine::Resources::LoadTemplate("Prefabs/Game"), nullptr);
}

TEST_F(BallSkinsTest, TheSkullsParticlesFollowTheEffectsAndRestartAFifthOfASecondLater) {
  auto* skull = dynamic_cast<VisualSphereViewSkull*>(LoadedView(pool, VantuSphereModels::Skull));
  ASSERT_NE(skull, nullptr);
  skull->SetActive(true);
  // Effects are put off first so that the test starts from a known state, with the particle object
  // inactive.
  skull->SetFXActive(false);
  engine::ParticleSystem* particles = skull->particles.Get();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->GetTransform()->GetParent(), skull->bodyPart->GetTransform())
      << "the body part's first child";
  EXPECT_FALSE(particles->GetGameObject()->IsActiveSelf());
  skull->SetFXActive(true);
  EXPECT_TRUE(particles->GetGameObject()->IsActiveSelf());
  // Stopping by hand right after the effects come on means that a later IsPlaying can only be the
  // work of the delayed restart, not of the activation.
  particles->Stop(true);
  // The two waits lie on either side of the 0.2 s delay: at 60 frames per second 6 frames are 0.1
  // s, and 12 more make 0.3 s.
  Frames(6);
  EXPECT_FALSE(particles->IsPlaying()) << "not yet";
  Frames(12);
  EXPECT_TRUE(particles->IsPlaying()) << "restarted 0.2 s after the effects came on";
}

TEST_F(BallSkinsTest, TheBombsSparksAreTheSecondOfExactlyTwoTireChildren) {
  auto* bomb = dynamic_cast<VisualSphereViewBomb*>(LoadedView(pool, VantuSphereModels::Bomb));
  ASSERT_NE(bomb, nullptr);
  // The count is part of the rule, not just a guard for GetChild(1): the sparks are looked for
  // only when the tire has exactly two children.
  ASSERT_EQ(bomb->tirePart->GetTransform()->GetChildCount(), 2);
  bomb->SetFXActive(true);
  ASSERT_TRUE(bomb->particles);
  EXPECT_EQ(bomb->particles->GetTransform(), bomb->tirePart->GetTransform()->GetChild(1));

  // A tire with a third child shows no sparks.
  VisualSphereView* other = LoadedView(pool, VantuSphereModels::Bomb);
  auto* second = dynamic_cast<VisualSphereViewBomb*>(other);
  engine::GameObject::Create("extra")->GetTransform()->SetParent(second->tirePart->GetTransform());
  // The link is cleared because the view may already have found its sparks before the extra child
  // was added. After this only a new search inside SetFXActive could set it, and with three
  // children that search must find nothing.
  second->particles = nullptr;
  second->SetFXActive(true);
  EXPECT_FALSE(second->particles);
}

TEST_F(BallSkinsTest, BlingsSpinnerTurnsBackAtHalfTheSpin) {
  auto* bling = dynamic_cast<VisualSphereViewBling*>(LoadedView(pool, VantuSphereModels::Bling));
  ASSERT_NE(bling, nullptr);
  ASSERT_TRUE(bling->spinPart);
  EXPECT_EQ(bling->spinPart.Get(), bling->tirePart->GetTransform()->GetChild(0));
  // The controller comes from PrepareForGame, which picks the class by the view, so the cast also
  // checks that Bling gets its own controller there.
  auto* controller =
      dynamic_cast<VisualSphereGameControllerBling*>(SphereManager::PrepareForGame(bling));
  ASSERT_NE(controller, nullptr);
  auto* record = GameObject::Create("Ball")->AddComponent<VantuTarget>();
  record->headingDirection = 1;
  // A spin of 4 about x with heading 1 should turn the spinner by half as much the other way in
  // one UpdatePivra call. That reads back as an angle of 2 degrees about the axis (-1, 0, 0),
  // since the angle itself comes out positive.
  record->angularVelocity = Vector3(4, 0, 0);
  controller->SetVantuTarget(record);
  controller->UpdatePivra();
  float degrees = 0;
  Vector3 axis;
  engine::Quat::ToAngleAxis(bling->spinPart->GetLocalRotation(), degrees, axis);
  EXPECT_NEAR(degrees, 2, 1e-3f);
  EXPECT_NEAR(axis.x, -1, 1e-4f);
}

TEST_F(BallSkinsTest, TheWreckingBallsChainHidesInTheInterfaceAndStaysSimulatedApart) {
  VisualSphereView* view = LoadedView(pool, VantuSphereModels::WreckingBall);
  ASSERT_NE(view, nullptr);
  // The chain is two levels down, the first child of the tire's first child, so a change in the
  // nesting of this art breaks the lookup.
  GameObject* chain = view->tirePart->GetTransform()->GetChild(0)->GetChild(0)->GetGameObject();
  struct Case {
    int layer;
    bool shown;
  };
  // Hidden and shown alternate, so from the second case on each SetLayer has to flip the chain's
  // state. The tire takes every layer it is given, while the chain stays on SeparatePhysics
  // throughout.
  for (const Case& c :
       {Case{Layers::VantuSphereUITransition, false}, Case{Layers::VantuSphere, true},
        Case{Layers::VantuSphereUIFinal, false}, Case{Layers::UI3D, true}}) {
    view->SetLayer(c.layer);
    EXPECT_EQ(chain->IsActiveSelf(), c.shown) << c.layer;
    EXPECT_EQ(chain->GetLayer(), Layers::SeparatePhysics) << c.layer;
    EXPECT_EQ(view->tirePart->GetLayer(), c.layer);
  }
}

TEST_F(BallSkinsTest, RingsAreAddedRemovedAndRerolled) {
  auto* view =
      dynamic_cast<VisualSphereViewRingsMaster*>(LoadedView(pool, VantuSphereModels::RingsMaster));
  ASSERT_NE(view, nullptr);
  auto* rings = view->bodyPart->GetComponentInChildren<VisualSphereViewRingsMasterRings>(true);
  ASSERT_NE(rings, nullptr);
  engine::Transform* holder = rings->GetTransform();
  // Zero and negative counts behave like 1: there is always at least one ring.
  for (int count : {0, 1, -4}) {
    view->SetRingsCount(count);
    EXPECT_EQ(holder->GetChildCount(), 1) << count;
  }
  view->SetRingsCount(5);
  ASSERT_EQ(holder->GetChildCount(), 5);
  EXPECT_NEAR(holder->GetChild(4)->GetLocalScale().x, 0.8f, 1e-6f) << "ring 4 is 1 - 0.05 x 4";
  for (int i = 0; i < 5; ++i) {
    const Vector3 speed =
        holder->GetChild(i)->GetGameObject()->GetComponent<ObjectRotator>()->speed;
    // The upper bounds are exclusive: y lies in 40 to 90 and z in 90 to 180. Materials are dealt
    // out in turn and wrap around, so with three of them ring 3 would get the first again.
    EXPECT_TRUE(speed.y >= 40 && speed.y < 90 && speed.z >= 90 && speed.z < 180) << i;
    EXPECT_EQ(
        holder->GetChild(i)->GetGameObject()->GetComponent<engine::Renderer>()->GetSharedMaterial(),
        rings->materials[static_cast<size_t>(i) % rings->materials.size()]);
  }
  const engine::Transform* fourth = holder->GetChild(3);
  const engine::Transform* fifth = holder->GetChild(4);
  // Taken by value before the count changes, because the next call turns this same transform.
  const engine::Quaternion fourthTurn = fourth->GetLocalRotation();
  // Going from 5 to 2 removes rings from the front, so the former rings 3 and 4 become 0 and 1 and
  // are the same objects as before. Each is then set up for its new place: the fourth ring's scale
  // goes from 0.85 back to 1 - 0.05 x 0 = 1.
  view->SetRingsCount(2);
  EXPECT_EQ(holder->GetChildCount(), 2) << "the first three go at once";
  EXPECT_EQ(holder->GetChild(0), fourth);
  EXPECT_EQ(holder->GetChild(1), fifth);
  EXPECT_FALSE(engine::Quat::Equal(fourth->GetLocalRotation(), fourthTurn)) << "re-rolled";
  EXPECT_NEAR(fourth->GetLocalScale().x, 1, 1e-6f);

  // The draws come from the global generator in a fixed order: angles, then speeds, per ring.
  engine::Random::InitState(42);
  view->SetRingsCount(1);
  const engine::Vector3 angles = holder->GetChild(0)->GetLocalEulerAngles();
  engine::Random::InitState(42);
  // Each draw has its own statement because C++ leaves the order in which function arguments are
  // evaluated open; drawn inside the Euler call, x, y and z could swap values.
  const int x = engine::Random::Range(90, 270);
  const int y = engine::Random::Range(90, 270);
  const int z = engine::Random::Range(90, 270);
  const engine::Quaternion expected =
      engine::Quat::Euler(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
  // Rotations are compared rather than the three angles, since different Euler triples can
  // describe one and the same rotation.
  EXPECT_TRUE(engine::Quat::Equal(engine::Quat::Euler(angles), expected));
  // This is the fourth draw after the seed, so it must stay below the three angle draws. Any draw
  // added in between, here or in SetRingsCount, shifts the sequence and fails the test.
  EXPECT_EQ(holder->GetChild(0)->GetGameObject()->GetComponent<ObjectRotator>()->speed.x,
            static_cast<float>(engine::Random::Range(0, 270)));
}

TEST_F(BallSkinsTest, SpringBonesRunWithTheEffects) {
  for (VantuSphereModels model : {VantuSphereModels::EasterBunny, VantuSphereModels::Turkey}) {
    VisualSphereView* view = LoadedView(pool, model);
    ASSERT_NE(view, nullptr);
    const auto bones = view->tirePart->GetTransform()
                           ->GetChild(0)
                           ->GetGameObject()
                           ->GetComponentsInChildren<engine::SpringBone>(true);
    // Without a minimum the loops below would pass on an empty list and prove nothing.
    ASSERT_GE(bones.size(), 2u) << VantuSphereModelsName(model);
    view->SetFXActive(true);
    for (const auto* bone : bones) EXPECT_TRUE(bone->IsEnabled());
    view->SetFXActive(false);
    for (const auto* bone : bones) EXPECT_FALSE(bone->IsEnabled());
  }
}

TEST_F(BallSkinsTest, RoadTripViewsShareTheirPaintedFacesAndRepaintOnlyWhenTheyMust) {
  auto* garage =
      dynamic_cast<VisualSphereViewRoadTrip*>(LoadedView(pool, VantuSphereModels::RoadTrip));
  // A second view of the same skin, so that one can be watched while the other is given stickers.
  // The painted face textures are static members, which both views share.
  auto* play =
      dynamic_cast<VisualSphereViewRoadTrip*>(LoadedView(pool, VantuSphereModels::RoadTrip));
  ASSERT_TRUE(garage && play);
  garage->SetStickers({1, 2, 3}, false);
  const auto face1 = VisualSphereViewRoadTripStickers::finalTextureFace1;
  ASSERT_NE(face1, nullptr);
  // Other stickers, but again three of them and no force, so nothing is painted: this view ends up
  // showing the faces painted for 1, 2, 3. Callers that change stickers without changing their
  // number have to force a repaint.
  play->SetStickers({4, 5, 6}, false);
  EXPECT_EQ(VisualSphereViewRoadTripStickers::finalTextureFace1, face1)
      << "the same count and no force paints nothing new";
  auto* playPainter = play->tirePart->GetComponent<VisualSphereViewRoadTripStickers>();
  EXPECT_EQ(playPainter->materialFace1->GetTexture("_MainTex"), face1);
  auto* renderer = play->tirePart->GetComponent<engine::Renderer>();
  EXPECT_EQ(renderer->GetSharedMaterials()[0], playPainter->materialFace1)
      << "a private copy sits in the renderer's slot";
  play->SetStickers({4, 5, 6}, true);
  EXPECT_NE(VisualSphereViewRoadTripStickers::finalTextureFace1, face1) << "forced";
  const auto forced = VisualSphereViewRoadTripStickers::finalTextureFace1;
  // Not forced this time; the drop from three stickers to two is enough to repaint.
  play->SetStickers({4, 5}, false);
  EXPECT_NE(VisualSphereViewRoadTripStickers::finalTextureFace1, forced) << "another count";
  // Two repaints have replaced the static texture by now, yet the first view's material still
  // points at the one it was given, because painting does not reach out to other views.
  EXPECT_EQ(
      garage->tirePart->GetComponent<VisualSphereViewRoadTripStickers>()->materialFace1->GetTexture(
          "_MainTex"),
      face1)
      << "a view shows the textures it was last pointed at, until it is given stickers again";
}

TEST_F(BallSkinsTest, TheCopsLampCyclesItsMaterials) {
  VisualSphereView* cop = LoadedView(pool, VantuSphereModels::Cop);
  cop->SetActive(true);
  auto* lights = cop->bodyPart->GetComponent<SphereCopLights>();
  ASSERT_NE(lights, nullptr);
  ASSERT_TRUE(lights->theRenderer);
  EXPECT_EQ(lights->theRenderer->GetGameObject()->GetTransform()->GetParent(),
            cop->bodyPart->GetTransform())
      << "the lamp is the body's own";
  std::set<engine::Material*> shown;
  // The set keeps each distinct material once, so the run only has to be long enough for the lamp
  // to show them all; at 60 frames per second it lasts 2 s.
  for (int i = 0; i < 120; ++i) {
    Frames();
    shown.insert(lights->theRenderer->GetSharedMaterial().get());
  }
  EXPECT_EQ(shown.size(), 3u) << "red, blue and off";
}

}  // namespace
}  // namespace game
