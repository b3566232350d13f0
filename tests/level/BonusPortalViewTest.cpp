// The bonus-portal view: stencil references handed out and their wrap, the picture switched on
// and off, the parallax of the masked picture and of the single picture for cameras placed
// around the opening, and the developer key. The portal stands far from the origin so that a
// side test that mixes points and directions shows.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/mesh/ProceduralMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/level/BonusLevelPortalController.h"
#include "src/level/BonusPortalTester.h"
#include "src/level/RotatePortalImage.h"
#include "tests/ball/ScriptedInput.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// With the picture's local z of 0.5 this puts it at world z -29.5, the value of PICTURE_Z below.
const Vector3 PORTAL_POSITION{4, 1, -30};
// Opening and picture face -z, towards a camera coming along +z.
const Vector3 FACING_CAMERA{-90, 0, 0};
const Vector3 PICTURE_LOCAL{0, 0, 0.5f};
const Vector3 PICTURE_SCALE{2, 2, 2};
// The picture's world z as authored, and where it sits seen from in front of the opening (0.1
// further back) and from behind it; distances are taken from where it sits.
constexpr float PICTURE_Z = -29.5f;
// Local z 0.6 from the portal's -30; the value for the far side is local z 0.4. The expected
// positions in the tests use these local values.
constexpr float PICTURE_FRONT_Z = -29.4f;
constexpr float PICTURE_BACK_Z = -29.6f;
// In-out sine at 0.75.
constexpr float SINE_075 = 0.8535534f;

// Builds portals in code from two quads and a particle system, and holds the one camera that the
// tests move around them.
class BonusPortalViewTest : public LevelScene {
 protected:
  // The portal's frame update is never handed a camera by these tests, so this one carries the
  // main camera tag to be found by.
  BonusPortalViewTest() {
    engine::GameObject* view = engine::GameObject::Create("Main camera");
    view->SetTag(std::string(engine::Camera::MAIN_CAMERA_TAG));
    mainCamera = view->AddComponent<engine::Camera>();
  }

  // The plane is turned by -90 degrees about x, which points its up side along -z. The last check
  // of the parallax test relies on that direction.
  engine::Transform* Quad(const char* name, engine::Transform* parent, const char* material,
                          const Vector3& local) {
    engine::GameObject* quad = engine::GameObject::Create(name);
    quad->GetTransform()->SetParent(parent, false);
    quad->GetTransform()->SetLocalPosition(local);
    quad->GetTransform()->SetLocalRotation(engine::Quat::Euler(FACING_CAMERA));
    quad->AddComponent<engine::MeshFilter>()->SetSharedMesh(
        std::make_shared<engine::Mesh>(engine::ProceduralMeshes::Plane(engine::Vector2(4, 4), 1)));
    // This is the shared asset, the same for all quads with that material name; the reference test
    // checks that portals leave it unchanged.
    quad->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Resources::LoadMaterial(std::string("Prefabs/_Level/Materials/") + material));
    return quad->GetTransform();
  }

  // Built inactive, so that the controller wakes with its parts linked, as from a template.
  BonusLevelPortalController* Portal() {
    engine::GameObject* root = engine::GameObject::Create("BonusPortal");
    // Has to come before the controller is added: on an active object it could wake while its
    // transforms and particles are still unset.
    root->SetActive(false);
    root->GetTransform()->SetPosition(PORTAL_POSITION);
    engine::Transform* opening =
        Quad("Opening", root->GetTransform(), "BonusPortalOpening", Vector3(0));
    engine::Transform* picture =
        Quad("Picture", root->GetTransform(), "BonusPortalPicture", PICTURE_LOCAL);
    picture->SetLocalScale(PICTURE_SCALE);
    engine::GameObject* sparkles = engine::GameObject::Create("Sparkles");
    sparkles->GetTransform()->SetParent(root->GetTransform(), false);
    auto* controller = root->AddComponent<BonusLevelPortalController>();
    controller->WriteStencilTransform = opening;
    controller->ReadStencilTransform = picture;
    controller->portalParticles = sparkles->AddComponent<engine::ParticleSystem>();
    // The controller wakes here, with all three links in place and the root at its final position.
    root->SetActive(true);
    return controller;
  }

  // No rotation means looking along +z, straight at the opening when x and y match the portal's.
  void LookFrom(const Vector3& position) {
    mainCamera->GetTransform()->SetPositionAndRotation(position, engine::Quat::Euler({0, 0, 0}));
  }

  // Reads the material the renderer holds now, which after waking is the portal's own instance and
  // no longer the loaded asset.
  static int Reference(engine::Transform* quad) {
    return quad->GetComponent<engine::Renderer>()->GetSharedMaterial()->GetInt("_StencilRef");
  }

  engine::Camera* mainCamera = nullptr;
  // Compared by pointer, so its size and content do not matter.
  std::shared_ptr<engine::Texture2D> picture = std::make_shared<engine::Texture2D>(2, 2);
};

TEST_F(BonusPortalViewTest, EachPortalTakesTheNextReferenceAndTheCounterWrapsAfter1001) {
  // The counter is shared by all portals, so it is set just below the limit: the next ones get
  // 1000 and 1001, then it starts again at 1, not 0.
  BonusLevelPortalController::SetInstanceID(999);
  int expected[] = {1000, 1001, 1, 2};
  for (int want : expected) {
    // Cleared for each portal, since an earlier "stencilID:1000" also contains the text
    // "stencilID:1" expected of the third one.
    log.Clear();
    BonusLevelPortalController* portal = Portal();
    EXPECT_EQ(portal->stencilId, want);
    // Both quads must carry the same number, because the picture is drawn where the opening wrote
    // that value.
    EXPECT_EQ(Reference(portal->WriteStencilTransform.Get()), want);
    EXPECT_EQ(Reference(portal->ReadStencilTransform.Get()), want);
    EXPECT_TRUE(log.Contains("stencilID:" + std::to_string(want)));
  }
  // Every portal wrote into its own material instances, never into the shared assets.
  const auto opening =
      engine::Resources::LoadMaterial("Prefabs/_Level/Materials/BonusPortalOpening");
  const auto shown = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/BonusPortalPicture");
  ASSERT_NE(opening, nullptr);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(opening->ShaderName(), "Stencil/Write");
  EXPECT_EQ(shown->ShaderName(), "Stencil/Read");
  // The last portal took reference 2, so a write into the shared asset would show here as a value
  // other than 1.
  EXPECT_EQ(opening->GetInt("_StencilRef"), 1);
  EXPECT_EQ(shown->GetInt("_StencilRef"), 1);
}

TEST_F(BonusPortalViewTest, APortalStartsOffAndShowsItsPictureOnlyWhileOn) {
  BonusLevelPortalController* portal = Portal();
  engine::Transform* opening = portal->WriteStencilTransform.Get();
  engine::Transform* shown = portal->ReadStencilTransform.Get();
  // The root is active at this point; it is the two quads that the controller has switched off on
  // waking.
  EXPECT_FALSE(portal->isActive);
  EXPECT_FALSE(opening->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(shown->GetGameObject()->IsActiveSelf());

  portal->SetActive(true, picture);
  EXPECT_TRUE(opening->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(shown->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(portal->portalParticles->IsPlaying());
  EXPECT_EQ(portal->ReadStencilMat->GetTexture("_MainTex"), picture);

  // Puts live particles in the system, so that the count of 0 below shows they were removed and
  // not merely that emission stopped.
  portal->portalParticles->Emit(5);
  portal->SetActive(false, picture);
  EXPECT_FALSE(portal->portalParticles->IsPlaying());
  EXPECT_EQ(portal->portalParticles->GetParticleCount(), 0);
  // The texture is let go even though the call that switched the portal off passed one.
  EXPECT_EQ(portal->ReadStencilMat->GetTexture("_MainTex"), nullptr);
  EXPECT_FALSE(shown->GetGameObject()->IsActiveSelf());

  // Off, the picture stays where it was whatever the camera does.
  LookFrom({PORTAL_POSITION.x + 30, 1, PICTURE_Z});
  // The camera is 30 m to the side, which would push the picture to its limit of 11 if the portal
  // were on.
  Step();
  EXPECT_EQ(shown->GetLocalPosition(), PICTURE_LOCAL);
}

// Expected values follow from the distance to the picture, the sideways offset and the side of the
// opening the camera is on. All cases run on one portal in turn, so the result must not depend on
// where the picture was before.
TEST_F(BonusPortalViewTest, ThePictureSlidesRisesShrinksAndStepsBehindTheOpeningAgainstTheCamera) {
  BonusLevelPortalController* portal = Portal();
  portal->SetActive(true, picture);
  engine::Transform* shown = portal->ReadStencilTransform.Get();
  struct Case {
    const char* what;
    Vector3 camera;  // looking along +z
    Vector3 local;
    float scale;
  };
  const float x = PORTAL_POSITION.x;
  // The rise falls from 2 at the picture to 0 at 20 m along the sine: 15 / 20 = 0.75 gives 2 - 2 *
  // 0.8535534 = 0.293.
  const float rise15 = 2 - 2 * SINE_075;  // at 15 m of 20
  // Scale grows evenly from 0.3 at the picture to 1 at 15 m, and the rise is multiplied by it. At
  // 0.7 m that is 0.3 + 0.7 * 0.7 / 15 = 0.332667, and a rise of 1.99396 becomes 0.66332.
  // Sideways, offsets from -11 to 11 map to 0 to 1 on the sine: 5.5 gives 0.75, so the picture
  // moves 22 * 0.8535534 - 11 = 7.78 the other way.
  const Case cases[] = {
      {"20 m ahead, straight on", {x, 1, PICTURE_FRONT_Z - 20}, {0, 0, 0.6f}, 1},
      {"15 m ahead: full size, a little raised",
       {x, 1, PICTURE_FRONT_Z - 15},
       {0, rise15, 0.6f},
       1},
      {"at the picture, past the opening", {x, 1, PICTURE_BACK_Z}, {0, 0.6f, 0.4f}, 0.3f},
      {"just in front of the opening",
       {x, 1, PICTURE_FRONT_Z - 0.7f},
       {0, 0.66332f, 0.6f},
       0.332667f},
      {"looking far to the right saturates",
       {x + 30, 1, PICTURE_FRONT_Z - 15},
       {-11, rise15, 0.6f},
       1},
      {"looking far to the left saturates",
       {x - 30, 1, PICTURE_FRONT_Z - 15},
       {11, rise15, 0.6f},
       1},
      {"halfway to the right",
       {x + 5.5f, 1, PICTURE_FRONT_Z - 15},
       {-(22 * SINE_075 - 11), rise15, 0.6f},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LookFrom(c.camera);
    Step(2);  // the first frame may move the picture across the opening's depth
    const Vector3 local = shown->GetLocalPosition();
    EXPECT_NEAR(local.x, c.local.x, 1e-3f);
    EXPECT_NEAR(local.y, c.local.y, 1e-3f);
    EXPECT_NEAR(local.z, c.local.z, 1e-3f);
    // The factor applies to the authored scale of 2, so 0.3 at the picture means a local scale of
    // 0.6.
    EXPECT_NEAR(shown->GetLocalScale().x, PICTURE_SCALE.x * c.scale, 1e-3f);
  }
  // Uses the camera of the last case, at z -44.4. It is 14.4 m in front of the opening, whose up
  // side faces -z, so the product is positive.
  portal->DebugPortal(*mainCamera);
  EXPECT_GT(portal->dotProduct, 0) << "the camera stands on the opening's up side";
}

TEST_F(BonusPortalViewTest, ASinglePictureTakesTheSameParallaxAtFullSize) {
  engine::GameObject* parent = engine::GameObject::Create("Window");
  parent->GetTransform()->SetPosition(PORTAL_POSITION);
  engine::GameObject* image = engine::GameObject::Create("Image");
  image->GetTransform()->SetParent(parent->GetTransform(), false);
  image->GetTransform()->SetLocalPosition(PICTURE_LOCAL);
  image->GetTransform()->SetLocalRotation(engine::Quat::Euler(FACING_CAMERA));
  image->AddComponent<RotatePortalImage>();
  struct Case {
    const char* what;
    Vector3 camera;
    Vector3 local;
  };
  const float x = PORTAL_POSITION.x;
  // Close up the rise stays near 2, not 0.6 as on the portal, because no shrinking multiplies it.
  const Case cases[] = {
      // Clear of the 0.2 the picture's own depth step spans.
      {"close, in front", {x, 1, PICTURE_Z - 0.2f}, {0, 2, 0.6f}},
      {"close, behind", {x, 1, PICTURE_Z + 0.3f}, {0, 2, 0.4f}},
      {"far, looking right", {x + 30, 1, PICTURE_FRONT_Z - 20}, {-11, 0, 0.6f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LookFrom(c.camera);
    Step(2);
    const Vector3 local = image->GetTransform()->GetLocalPosition();
    EXPECT_NEAR(local.x, c.local.x, 1e-2f);
    // The close cameras end up 0.3 and 0.4 m from the picture, where the rise is about 1.999 and
    // 1.998; the wider tolerance covers that difference from 2.
    EXPECT_NEAR(local.y, c.local.y, 1e-2f);
    EXPECT_NEAR(local.z, c.local.z, 1e-3f);
    EXPECT_EQ(image->GetTransform()->GetLocalScale(), Vector3(1));
  }
}

// The first number of each key event is its frame, counted from 0, so the release at frame 3 is
// seen in the fourth step.
TEST_F(BonusPortalViewTest, TheTesterFlipsThePortalWhenTheKeyAIsReleased) {
  BonusLevelPortalController* portal = Portal();
  auto* tester = engine::GameObject::Create("Tester")->AddComponent<BonusPortalTester>();
  tester->bonusPortal = portal;
  tester->portalTexture = picture;
  Play({game::testing::Key(1, engine::InputEventType::KeyDown, engine::KeyCode::A),
        game::testing::Key(3, engine::InputEventType::KeyUp, engine::KeyCode::A),
        game::testing::Key(5, engine::InputEventType::KeyDown, engine::KeyCode::B),
        game::testing::Key(6, engine::InputEventType::KeyUp, engine::KeyCode::B),
        game::testing::Key(8, engine::InputEventType::KeyDown, engine::KeyCode::A),
        game::testing::Key(9, engine::InputEventType::KeyUp, engine::KeyCode::A)});
  Step(3);
  EXPECT_FALSE(portal->isActive) << "pressing is not enough";
  Step();
  EXPECT_TRUE(portal->isActive);
  EXPECT_EQ(portal->ReadStencilMat->GetTexture("_MainTex"), picture);
  // Brings the total to eight steps, past the release of B at frame 6 but short of the second
  // press of A at frame 8.
  Step(4);
  EXPECT_TRUE(portal->isActive) << "another key changes nothing";
  // Covers frames 8 and 9, the second press and release of A, which turn the portal off again.
  Step(2);
  EXPECT_FALSE(portal->isActive);
  // The tester's own flag has to follow the portal's, or its next flip would ask for the state the
  // portal is already in.
  EXPECT_FALSE(tester->isActive);
}

}  // namespace
}  // namespace game::testing
