// The cinematic camera piece in a real headless world: its set-up at start, a glide started only
// by the player's ball entering its volume (and only with a game camera), the settings and pose
// taken from the game camera, the arrival on the authored pose, and a second entry restarting.
#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "src/ball/Gameplay.h"
#include "src/ball/camera/CameraOperator.h"
#include "src/foundation/Layers.h"
#include "src/level/CinematicCamera.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The same two constants place the View object and serve as the expected end of the glide, so a
// change to the authored pose needs no change in the checks.
const Vector3 VOLUME_CENTRE{0, 1, 20};
const Vector3 AUTHORED_POSITION{10, 8, 20};
const Vector3 AUTHORED_EULER{30, -90, 0};

// The constructor builds the whole piece, volume and view under one root, and runs a frame, so
// every test begins with a piece that has started. The hub is left to MakeHub, because one test
// first needs a world without a game camera.
class CinematicCameraTest : public LevelScene {
 public:
  CinematicCameraTest() {
    engine::GameObject* root = engine::GameObject::Create("Cinematic");
    engine::GameObject* volume = engine::GameObject::Create("Volume");
    volume->GetTransform()->SetParent(root->GetTransform());
    volume->GetTransform()->SetPosition(VOLUME_CENTRE);
    auto* box = volume->AddComponent<engine::BoxCollider>();
    box->SetSize({4, 4, 4});
    box->SetIsTrigger(true);
    volumeRenderer = volume->AddComponent<engine::MeshRenderer>();
    volume->AddComponent<CinematicCameraTrigger>();
    engine::GameObject* view = engine::GameObject::Create("View");
    view->GetTransform()->SetParent(root->GetTransform());
    view->GetTransform()->SetPositionAndRotation(AUTHORED_POSITION,
                                                 engine::Quat::Euler(AUTHORED_EULER));
    pieceCamera = view->AddComponent<engine::Camera>();
    // The piece goes on last, when the volume and the view already hang under its root and can be
    // found from there.
    piece = root->AddComponent<CinematicCamera>();
    Step();
  }

  // The hub with its camera operator and the game camera behind the course.
  void MakeHub() {
    engine::GameObject* hubObject = engine::GameObject::Create("Game");
    auto* hub = hubObject->AddComponent<Gameplay>();
    hub->standAlone = false;
    engine::GameObject* rig = engine::GameObject::Create("Game camera");
    rig->GetTransform()->SetPositionAndRotation({0, 3, -6}, engine::Quat::Euler({15, 0, 0}));
    gameCamera = rig->AddComponent<engine::Camera>();
    // The glide test looks for 75 and 420 on the piece's camera after the trigger, which shows
    // that the settings were copied over.
    gameCamera->fieldOfView = 75;
    gameCamera->farClipPlane = 420;
    auto* cameraOperator = rig->AddComponent<CameraOperator>();
    // The operator is there to hand over its camera. It is switched off before any frame runs, as
    // the glide test counts on the rig still standing at (0, 3, -6).
    cameraOperator->SetEnabled(false);
    cameraOperator->theCamera = gameCamera;
    hub->cameraOperator = cameraOperator;
  }

  // A body on the layer dropped into the volume; frames until it has entered.
  engine::GameObject* Enter(int layer) {
    // One metre above the centre is y = 2, inside the box, which spans y from -1 to 3. The layer
    // is set before the first frame, so the entry is seen with the right layer.
    engine::GameObject* body = Ball(VOLUME_CENTRE + Vector3(0, 1, 0));
    body->SetLayer(layer);
    Step(2);
    return body;
  }

  static float Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value makes q and -q, which are the same turn, give the same angle. The min
    // keeps a dot product rounded to just above 1 from turning acos into NaN. A dot of 0.7071
    // gives 2 * 45 = 90 degrees.
    return glm::degrees(2 * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
  }

  CinematicCamera* piece = nullptr;
  engine::Camera* pieceCamera = nullptr;
  engine::MeshRenderer* volumeRenderer = nullptr;
  // Null until MakeHub has run.
  engine::Camera* gameCamera = nullptr;
};

TEST_F(CinematicCameraTest, AtStartThePieceFindsItsPartsHidesTheVolumeAndRecordsTheViewpoint) {
  EXPECT_EQ(piece->theCamera.Get(), pieceCamera);
  ASSERT_NE(piece->theCollider.Get(), nullptr);
  EXPECT_TRUE(piece->theCollider->IsTrigger());
  EXPECT_FALSE(volumeRenderer->IsEnabled());
  EXPECT_FALSE(pieceCamera->IsEnabled());
  // The glide moves this same camera's transform, so the authored pose has to be recorded before
  // the first glide or there would be nothing to arrive at.
  EXPECT_NEAR(glm::length(piece->camPosition - AUTHORED_POSITION), 0, 1e-4f);
  EXPECT_LT(Angle(piece->camRotation, engine::Quat::Euler(AUTHORED_EULER)), 0.1f);
}

TEST_F(CinematicCameraTest, OnlyThePlayersBallStartsAGlideAndOnlyWithAGameCamera) {
  // The body is deactivated straight away so that it does not stay in the volume and mix with the
  // entries that follow.
  Enter(Layers::VantuSphere)->SetActive(false);
  EXPECT_FALSE(pieceCamera->IsEnabled()) << "no hub, no game camera";

  MakeHub();
  struct Case {
    const char* what;
    int layer;
  };
  const Case others[] = {{"an obstacle", Layers::Obstacle},
                         {"a ghost", Layers::VantuSphereGhost},
                         {"an opponent", Layers::Enemy}};
  for (const Case& c : others) {
    Enter(c.layer)->SetActive(false);
    EXPECT_FALSE(pieceCamera->IsEnabled()) << c.what;
  }
  // Same place and same number of frames as the refused bodies, so the layer is what makes the
  // difference.
  Enter(Layers::VantuSphere);
  EXPECT_TRUE(pieceCamera->IsEnabled());
}

TEST_F(CinematicCameraTest, TheGlideStartsFromTheGameCameraWithItsSettingsAndEndsOnTheViewpoint) {
  MakeHub();
  engine::GameObject* ball = Ball({0, 0, 0});
  // Called directly, with the ball far outside the volume, so the glide begins at a known moment.
  // The checks up to the first Step show what the call itself does.
  piece->TriggerEnter(ball->GetComponent<engine::Collider>());
  ASSERT_TRUE(pieceCamera->IsEnabled());
  EXPECT_EQ(pieceCamera->fieldOfView, 75);
  EXPECT_EQ(pieceCamera->farClipPlane, 420);
  engine::Transform* rig = pieceCamera->GetTransform();
  EXPECT_NEAR(glm::length(rig->GetPosition() - Vector3(0, 3, -6)), 0, 1e-4f);

  // The whole way is sqrt(10² + 5² + 26²), about 28.3 m. After 30 frames the camera must have left
  // the start without having arrived.
  Step(30);
  const float halfway = glm::length(rig->GetPosition() - AUTHORED_POSITION);
  EXPECT_GT(halfway, 1);
  EXPECT_LT(halfway, glm::length(Vector3(0, 3, -6) - AUTHORED_POSITION));
  Step(40);
  EXPECT_NEAR(glm::length(rig->GetPosition() - AUTHORED_POSITION), 0, 1e-3f);
  EXPECT_LT(Angle(rig->GetRotation(), engine::Quat::Euler(AUTHORED_EULER)), 0.1f);
  EXPECT_TRUE(pieceCamera->IsEnabled()) << "the piece's camera stays on";

  // A second entry starts again from wherever the game camera is now.
  gameCamera->GetTransform()->SetPosition({2, 5, 30});
  piece->TriggerEnter(ball->GetComponent<engine::Collider>());
  // No frame has run since the call, so the jump to the game camera's new place happens inside
  // TriggerEnter.
  EXPECT_NEAR(glm::length(rig->GetPosition() - Vector3(2, 5, 30)), 0, 1e-4f);
  Step(70);
  EXPECT_NEAR(glm::length(rig->GetPosition() - AUTHORED_POSITION), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
