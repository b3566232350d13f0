// The world portal: the side memory and the world switches of a scripted game camera, show-off
// mode and portals between equal worlds, the view's set-up (and a window resize), activation
// with missing worlds and debug skies, and the pool's portal steps. The portal is the shipped
// template, taken from the pool; the worlds are the shipped ones.
#include <string>
#include <vector>

#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/RunReport.h"
#include "src/level/EnvironmentPortal.h"
#include "src/level/EnvironmentSetter.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Worlds with different skies; the portal leads from the first to the second.
constexpr int WORLD_A = 1;
constexpr int WORLD_B = 2;
constexpr int MISSING_WORLD = 999;
// The portal stands away from the origin and faces +x, so a rule read along the wrong axis or
// from the origin shows.
const Vector3 PORTAL_POSITION{10, 0, 20};
const Vector3 PORTAL_EULER{0, 90, 0};

class EnvironmentPortalTest : public LevelScene {
 protected:
  EnvironmentPortalTest() {
    const std::filesystem::path content = VANTU_CONTENT_DIR;
    std::filesystem::copy(content / "Environments", folder.Path() / "Environments",
                          std::filesystem::copy_options::recursive);
    engine::Resources::RegisterComponent<engine::Skybox>();
    engine::Screen::Reset();
    EnvironmentPortal::OnEnvironmentChanged().Add([this](EnvironmentPortal*) { ++changed; });
    EnvironmentPortal::OnEnvironmentChangedBack().Add([this](EnvironmentPortal*) { ++back; });
  }
  ~EnvironmentPortalTest() override { engine::Screen::Reset(); }

  // The hub with its camera operator; the game camera starts far behind the portal.
  void MakeHub() {
    auto* hub = engine::GameObject::Create("Game")->AddComponent<Gameplay>();
    hub->standAlone = false;
    engine::GameObject* rig = engine::GameObject::Create("Game camera");
    gameCamera = rig->AddComponent<engine::Camera>();
    gameCamera->fieldOfView = 75;
    gameCamera->farClipPlane = 420;
    gameCamera->cullingMask = 0xFFFFu;
    auto* cameraOperator = rig->AddComponent<CameraOperator>();
    cameraOperator->SetEnabled(false);
    cameraOperator->theCamera = gameCamera;
    hub->cameraOperator = cameraOperator;
    MoveCamera(-5);
  }

  // A portal from the pool, placed and activated, with the scene showing the first world.
  EnvironmentPortal* Portal(int id0 = WORLD_A, int id1 = WORLD_B) {
    EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
    EXPECT_NE(portal, nullptr);
    if (!portal) return nullptr;
    portal->GetTransform()->SetPositionAndRotation(PORTAL_POSITION,
                                                   engine::Quat::Euler(PORTAL_EULER));
    portal->Activate(id0, id1);
    EnvironmentSetter::instance()->SetUpEnvironment(id0);
    return portal;
  }

  // The game camera at this signed distance along the portal's forward axis, looking along it.
  void MoveCamera(float along) {
    gameCamera->GetTransform()->SetPositionAndRotation(PORTAL_POSITION + Vector3(along, 3, 0),
                                                       engine::Quat::Euler({10, 90, 0}));
  }

  static int World() { return EnvironmentSetter::instance()->environmentID; }

  engine::Camera* gameCamera = nullptr;
  int changed = 0;
  int back = 0;
};

TEST_F(EnvironmentPortalTest, ACameraCrossingSwitchesTheWorldOnceEachWayAtThePlanesAroundIt) {
  MakeHub();
  EnvironmentPortal* portal = Portal();
  ASSERT_NE(portal, nullptr);
  Step(2);  // start and set-up
  ASSERT_TRUE(portal->initialized);

  struct Frame {
    float along;  // the camera's distance in front of the portal
    int world, changed, back;
    int commingFrom;
  };
  // Forwards, hovering in the band, on past it, back into the band, hovering, back out.
  const std::vector<Frame> script = {
      {-5, WORLD_A, 0, 0, 0},
      {-0.31f, WORLD_A, 0, 0, 0},
      {-0.29f, WORLD_B, 1, 0, 0},
      {0.0f, WORLD_B, 1, 0, 0},
      {-0.1f, WORLD_B, 1, 0, 0},
      {0.29f, WORLD_B, 1, 0, 0},
      {0.31f, WORLD_B, 1, 0, 1},
      {5, WORLD_B, 1, 0, 1},
      {0.31f, WORLD_B, 1, 0, 1},
      {0.29f, WORLD_A, 1, 1, 1},
      {0.0f, WORLD_A, 1, 1, 1},
      {0.2f, WORLD_A, 1, 1, 1},
      {-0.29f, WORLD_A, 1, 1, 1},
      {-0.31f, WORLD_A, 1, 1, 0},
      {-5, WORLD_A, 1, 1, 0},
      // One long stride straight through the band still switches, once.
      {5, WORLD_B, 2, 1, 1},
      {5, WORLD_B, 2, 1, 1},
      {-5, WORLD_A, 2, 2, 0}};
  for (size_t i = 0; i < script.size(); ++i) {
    const Frame& f = script[i];
    MoveCamera(f.along);
    Step();
    SCOPED_TRACE("frame " + std::to_string(i) + " at " + std::to_string(f.along));
    EXPECT_EQ(World(), f.world);
    EXPECT_EQ(changed, f.changed);
    EXPECT_EQ(back, f.back);
    EXPECT_EQ(portal->commingFrom, f.commingFrom);
    // The surface shows the far side: world 0's camera from the front, world 1's from behind.
    const bool inFront = f.along > 0;
    EXPECT_EQ(portal->isOnSide, inFront ? 1 : 0);
    EXPECT_EQ(portal->camera0->GetGameObject()->IsActiveSelf(), inFront);
    EXPECT_EQ(portal->camera1->GetGameObject()->IsActiveSelf(), !inFront);
  }
  const RunReport::Value report = RunReport::Collect()["portals"];
  EXPECT_EQ(report, (RunReport::Value{{"changed", 2}, {"changedBack", 2}}));
}

TEST_F(EnvironmentPortalTest, ShowOffModeAndEqualWorldsKeepDrawingButSwitchNothing) {
  struct Case {
    const char* name;
    bool showOff;
    int id0, id1;
  };
  MakeHub();
  for (const Case& c :
       {Case{"show-off", true, WORLD_A, WORLD_B}, Case{"equal worlds", false, WORLD_B, WORLD_B}}) {
    SCOPED_TRACE(c.name);
    EnvironmentPortal* portal = Portal(c.id0, c.id1);
    ASSERT_NE(portal, nullptr);
    portal->SetShowOffMode(c.showOff);
    for (float along : {-5.0f, -0.29f, 0.0f, 0.31f, 5.0f, 0.29f, -5.0f, 5.0f}) {
      MoveCamera(along);
      Step();
      EXPECT_EQ(World(), c.id0) << along;
      EXPECT_EQ(portal->camera0->GetGameObject()->IsActiveSelf(), along > 0) << along;
    }
    EXPECT_TRUE(portal->portalRendererFront->GetGameObject()->IsActiveSelf());
    EXPECT_EQ(portal->portalRendererBack->GetSharedMaterial(), portal->portalMaterial);
    ResourceHandler::ReleaseEnvironmentPortal(portal);
  }
  EXPECT_EQ(changed + back, 0);
}

TEST_F(EnvironmentPortalTest, TheViewIsSetUpOnceTheHubExistsAndFollowsTheGameCameraAndTheWindow) {
  EnvironmentPortal* portal = Portal();
  ASSERT_NE(portal, nullptr);
  Step(3);
  EXPECT_FALSE(portal->initialized) << "no hub yet: retried every frame";

  MakeHub();
  Step();
  ASSERT_TRUE(portal->initialized);
  ASSERT_NE(portal->portalTexture, nullptr);
  EXPECT_EQ(portal->portalTexture->Width(), engine::Screen::DEFAULT_WIDTH);
  EXPECT_EQ(portal->portalTexture->Height(), engine::Screen::DEFAULT_HEIGHT);
  EXPECT_EQ(portal->portalTexture->DepthBits(), 24);
  ASSERT_NE(portal->portalMaterial, nullptr);
  EXPECT_EQ(portal->portalMaterial->ShaderName(), "Unlit/PortalShader");
  for (engine::Camera* camera : {portal->camera0.Get(), portal->camera1.Get()}) {
    EXPECT_EQ(camera->fieldOfView, 75);
    EXPECT_EQ(camera->farClipPlane, 420);
    EXPECT_EQ(camera->nearClipPlane, 0.01f);
    EXPECT_EQ(camera->cullingMask, 0xFFFFu & ~(1u << 1));
    EXPECT_EQ(camera->targetTexture, portal->portalTexture);
    EXPECT_EQ(camera->GetTransform()->GetLocalPosition(), Vector3(0));
  }

  MoveCamera(-2);
  Step();
  const engine::Transform* parent = portal->cameraParent.Get();
  EXPECT_LT(glm::length(parent->GetPosition() - gameCamera->GetTransform()->GetPosition()), 1e-4f);
  EXPECT_GT(std::abs(glm::dot(parent->GetRotation(), gameCamera->GetTransform()->GetRotation())),
            0.9999f);

  // The portal cameras draw only where the faces fall on screen: all of it up close.
  MoveCamera(-60);
  Step();
  const engine::Rect far = portal->camera1->scissorRect;
  const engine::Vector3 centre =
      gameCamera->WorldToViewportPoint(portal->portalRendererFront->GetBounds().center);
  EXPECT_LT(far.width * far.height, 0.5f);
  EXPECT_TRUE(far.Contains({centre.x, centre.y}));
  EXPECT_EQ(portal->camera0->scissorRect, far);
  MoveCamera(-0.1f);
  Step();
  EXPECT_EQ(portal->camera1->scissorRect, engine::Rect(0, 0, 1, 1));

  // A resized window: a texture of the new size, shown by the faces and drawn by both cameras.
  const std::shared_ptr<engine::RenderTexture> before = portal->portalTexture;
  engine::Screen::SetSize(800, 600);
  Step();
  ASSERT_NE(portal->portalTexture, before);
  EXPECT_EQ(portal->portalTexture->Width(), 800);
  EXPECT_EQ(portal->portalTexture->Height(), 600);
  EXPECT_EQ(portal->portalMaterial->GetTexture("_MainTex"), portal->portalTexture->AsTexture());
  EXPECT_EQ(portal->camera0->targetTexture, portal->portalTexture);
  EXPECT_EQ(portal->camera1->targetTexture, portal->portalTexture);
  Step();
  EXPECT_EQ(portal->portalTexture->Width(), 800) << "made again only when the size changes";
}

TEST_F(EnvironmentPortalTest, ActivationNamesTheWorldsAndKeepsTheSkyOfAMissingOne) {
  EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
  ASSERT_NE(portal, nullptr);
  const std::string name = portal->GetGameObject()->GetName();
  portal->Activate(WORLD_A, WORLD_B);
  const auto skyA = ResourceHandler::LoadEnvironment(WORLD_A)->skybox;
  const auto skyB = ResourceHandler::LoadEnvironment(WORLD_B)->skybox;
  ASSERT_NE(portal->cameraSkybox0, nullptr);
  EXPECT_EQ(portal->cameraSkybox0->material, skyA);
  EXPECT_EQ(portal->cameraSkybox1->material, skyB);
  EXPECT_TRUE(portal->isActive);

  // Pooled and activated again, towards a world that has no asset.
  ResourceHandler::ReleaseEnvironmentPortal(portal);
  EXPECT_FALSE(portal->isActive);
  ASSERT_EQ(ResourceHandler::GetEnvironmentPortal(), portal);
  log.Clear();
  portal->Activate(WORLD_B, MISSING_WORLD);
  EXPECT_EQ(portal->GetGameObject()->GetName(), name + " (1 -> 2) (2 -> 999)");
  EXPECT_EQ(portal->cameraSkybox0->material, skyB);
  EXPECT_EQ(portal->cameraSkybox1->material, skyB) << "the missing world leaves the sky it had";
  EXPECT_TRUE(log.Contains("999"));

  // Debug skies win over the worlds' and replace the scene's sky when their world is applied.
  auto debugSky = std::make_shared<engine::Material>("Skybox/Gradient");
  debugSky->SetColor("_TopColor", engine::Color::RED);
  portal->debug_Skybox1 = debugSky;
  portal->Activate(WORLD_A, WORLD_B);
  EXPECT_EQ(portal->cameraSkybox1->material, debugSky);
  portal->SetEnvironment(WORLD_B);
  EXPECT_EQ(World(), WORLD_B);
  ASSERT_NE(engine::RenderSettings::skybox, nullptr);
  EXPECT_EQ(engine::RenderSettings::skybox->GetColor("_TopColor"), engine::Color::RED);
  portal->SetEnvironment(WORLD_A);
  EXPECT_NE(engine::RenderSettings::skybox->GetColor("_TopColor"), engine::Color::RED);
}

TEST_F(EnvironmentPortalTest, ThePoolShowsTakenPortalsAndHidesReturnedOnes) {
  MakeHub();
  EnvironmentPortal* first = ResourceHandler::GetEnvironmentPortal();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetTransform()->GetParent(), ResourceHandler::objectsEnvironmentPortalParent());
  EXPECT_EQ(ResourceHandler::objectsEnvironmentPortalParent()->GetGameObject()->GetName(),
            "EnvironmentPortal Parent");
  first->Activate(WORLD_A, WORLD_B);
  Step(2);
  EXPECT_TRUE(first->portalRendererFront->GetGameObject()->IsActiveSelf());

  ResourceHandler::ReleaseEnvironmentPortal(first);
  EXPECT_FALSE(first->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(first->isActive);
  EXPECT_FALSE(first->portalRendererFront->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(first->camera1->GetGameObject()->IsActiveSelf());
  // Taken again: the same portal, its object active.
  ASSERT_EQ(ResourceHandler::GetEnvironmentPortal(), first);
  EXPECT_TRUE(first->GetGameObject()->IsActiveSelf());

  // A portal that never came from the pool is warned about and destroyed.
  engine::GameObject* stranger = engine::GameObject::Create("Stranger");
  auto* loose = stranger->AddComponent<EnvironmentPortal>();
  log.Clear();
  ResourceHandler::ReleaseEnvironmentPortal(loose);
  EXPECT_TRUE(log.Contains("EnvironmentPortal not found in pool: Stranger"));
  Step();
  EXPECT_EQ(engine::GameObject::Find("Stranger"), nullptr);
}

TEST_F(EnvironmentPortalTest, TheShippedPortalsFacesAreHiddenFromItsOwnCameras) {
  EnvironmentPortal* portal = ResourceHandler::GetEnvironmentPortal();
  ASSERT_NE(portal, nullptr);
  for (engine::Renderer* face :
       {portal->portalRendererFront.Get(), portal->portalRendererBack.Get()}) {
    ASSERT_NE(face, nullptr);
    // Drawn by its own cameras, a face would read the texture they draw into.
    EXPECT_EQ(face->GetGameObject()->GetLayer(), EnvironmentPortal::CAMERA_HIDDEN_LAYER);
    EXPECT_FALSE(face->castShadows);
  }
  for (engine::Camera* camera : {portal->camera0.Get(), portal->camera1.Get()}) {
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetTransform()->GetParent(), portal->cameraParent.Get());
  }
  EXPECT_EQ(portal->cameraSkybox0->GetGameObject(), portal->camera0->GetGameObject());
  EXPECT_EQ(portal->cameraSkybox1->GetGameObject(), portal->camera1->GetGameObject());
}

}  // namespace
}  // namespace game::testing
