// The balance and hinge platforms: their layouts for the sizes, the tilt shown only with
// automatic movement, surfaces, the hinge's own re-tiled mesh copy, what a template lacking a
// piece gives, and both bakes (masses, parts, the objects filed into an alternative setup).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Transform.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/items/LevelBalancePlatform.h"
#include "src/authoring/items/LevelHingePlatform.h"
#include "src/foundation/Layers.h"
#include "src/foundation/LevelTheme.h"
#include "src/foundation/Single.h"
#include "src/level/BalancePlatform.h"
#include "src/level/HingePlatform.h"
#include "src/level/Level.h"
#include "tests/authoring/ItemScene.h"
#include "tests/authoring/items/ObstacleItemScene.h"

namespace game {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quat;
using engine::Vector2;
using engine::Vector3;

// Builds both items as a template instance would arrive, with their pieces already under
// LevelObject, then reads the preview from the scene or runs a bake and looks for the results
// under the level root. A test that changes an item's fields calls Refresh before checking,
// because the checks read what Refresh leaves in the transforms, colliders and meshes. Where the
// baked objects must be matched with the preview's, engine::Ref handles are taken before the bake,
// since a successful bake destroys the balance item.
class BalanceHingeTest : public testing::ItemScene {
 protected:
  BalanceHingeTest() { BeginAuthoring(); }

  // Passing false to SetParent keeps the local pose instead of the world pose, so a new child sits
  // at its parent's origin wherever the parent stands.
  static GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->GetTransform()->SetParent(parent->GetTransform(), false);
    return child;
  }
  // The filter is left without a mesh and the renderer without a material. What a test later finds
  // there was put there by the item or by the template code below.
  static GameObject* Shown(GameObject* parent, const std::string& name) {
    GameObject* child = Child(parent, name);
    child->AddComponent<engine::MeshFilter>();
    child->AddComponent<engine::MeshRenderer>();
    return child;
  }

  // An item whose template children are in place before its creation hook, as an instance of
  // its template would have them.
  template <class T, class Fill>
  T* FromTemplate(const std::string& name, Fill fill) {
    GameObject* go = GameObject::Create(name);
    // Inactive while it is put together: the creation hook waits for activation, so it runs at
    // SetActive(true) below and finds the pieces in place. Added to an active object, the item
    // would be created before fill had made its children.
    go->SetActive(false);
    go->GetTransform()->SetParent(root->GetTransform());
    auto* item = go->AddComponent<T>();
    // The name matters, as the item has to find this child instead of generating its own. fill
    // receives the new LevelObject and hangs the item's pieces under it.
    fill(Child(go, "LevelObject"));
    go->SetActive(true);
    return item;
  }

  // The balance template, less the nut named `without`.
  LevelBalancePlatform* Balance(const std::string& without = "") {
    return FromTemplate<LevelBalancePlatform>("Balance", [&](GameObject* object) {
      // The stationary nuts hang directly under LevelObject and the moving ones under
      // PlatformObject, so tilting the platform object carries the moving pair along and leaves
      // the stationary pair still.
      for (const char* nut : {"BalanceNutStationary1", "BalanceNutStationary2"}) {
        // The comparison is by text, as one side is a std::string. The default empty name matches
        // no nut, which gives the complete template.
        if (without != nut) Shown(object, nut);
      }
      GameObject* platform = Child(object, "PlatformObject");
      for (const char* nut : {"BalanceNutMoving1", "BalanceNutMoving2"}) {
        if (without != nut) Shown(platform, nut);
      }
    });
  }

  // A flap mesh: a large-face vertex at (-0.5, 2, 0.1) facing +z, one at (0.5, -2, -0.1) facing
  // -z, and a rim vertex facing +x.
  static std::shared_ptr<engine::Mesh> FlapMesh() {
    auto mesh = std::make_shared<engine::Mesh>("flap");
    const std::vector<Vector3> vertices = {{-0.5f, 2, 0.1f}, {0.5f, -2, -0.1f}, {0.5f, 0.3f, 0}};
    const std::vector<Vector3> normals = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}};
    // A marker value that the tiling does not produce for the sizes tested, so a vertex still at
    // (7, 7) shows that its mapping was not touched.
    const std::vector<Vector2> uvs = {{7, 7}, {7, 7}, {7, 7}};
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
    return mesh;
  }

  // The hinge template, less the piece named `without` ("part" for the part itself).
  LevelHingePlatform* Hinge(const std::string& without = "",
                            std::shared_ptr<engine::Mesh> flap = FlapMesh()) {
    return FromTemplate<LevelHingePlatform>("Hinge", [&](GameObject* object) {
      // Leaves LevelObject empty: with no HingePlatform there is nothing to hold references to the
      // other pieces.
      if (without == "part") return;
      auto* part = object->AddComponent<HingePlatform>();
      GameObject* mount = Shown(object, "Mount");
      GameObject* collider = Child(object, "MountCollider");
      GameObject* holder = Child(object, "PlatformParent");
      GameObject* plate = Shown(holder, "Platform");
      plate->GetComponent<engine::MeshFilter>()->SetSharedMesh(flap);
      // From here on a missing piece is an unset reference on the part. The mount, the holder and
      // the plate still stand in the scene when left out, so the item cannot make up for the gap
      // unless it searches by name. The collider and the nuts are not created at all when they are
      // the missing piece.
      if (without != "mount") part->mount = mount;
      if (without != "mountCollider") {
        part->mountCollider = collider->AddComponent<engine::BoxCollider>();
      }
      if (without != "platformParent") part->platformParent = holder;
      if (without != "platform") part->platform = plate;
      if (without != "nut1") part->nut1 = Shown(plate, "Nut1");
      if (without != "nut2") part->nut2 = Shown(plate, "Nut2");
    });
  }

  std::string Bake() {
    // The bake runs with authoring mode off, as it would for the game, and the mode is restored
    // afterwards so that a test can create and refresh more items, as the loops over several cases
    // do.
    engine::Application::SetAuthoringMode(false);
    // The returned text names what could not be baked. An empty string means that every item went
    // through, which is what the successful bakes compare against.
    const std::string problems = LevelController::parentLevel()->PrepareForGame();
    engine::Application::SetAuthoringMode(true);
    return problems;
  }

  // Gives null when the root has no child of that name. The tests use this both to fetch a baked
  // object and to prove that a refused item left none behind.
  GameObject* RootChild(const std::string& name) const {
    engine::Transform* t = root->GetTransform()->Find(name);
    return t ? t->GetGameObject() : nullptr;
  }

  // Counts entries, not occurrences: a message holding the text twice adds one. The level must be
  // equal, and the text may stand anywhere in the message, so the bare prefix of the mesh message
  // counts the lines of any hinge.
  static int Lines(const engine::LogCapture& capture, LogLevel level, const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : capture.Entries()) {
      if (entry.level == level && entry.message.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  // Members are constructed before the constructor's body, so this capture is already listening
  // when BeginAuthoring runs. It adds up over the whole test, which is why the loops that count
  // errors for each case open a capture of their own.
  engine::LogCapture log;
};

// --- balance platform ---------------------------------------------------------------------------

TEST_F(BalanceHingeTest, BalanceTiltsThePreviewOnlyWithAutomaticMovement) {
  struct Case {
    bool automatic;
    float startT;
    float angle;
  };
  // With automatic movement the angle runs from 15 at startT 0 to -15 at startT 1, so 0.25 gives
  // 15 - 0.25 * 30 = 7.5. Values outside that range are clamped: 1.4 counts as 1. Without
  // automatic movement the board stays level whatever startT says, hence the 0 for both ends.
  const std::vector<Case> cases = {{true, 0.5f, 0},     {true, 0, 15}, {true, 1.4f, -15},
                                   {true, 0.25f, 7.5f}, {false, 0, 0}, {false, 1, 0}};
  LevelBalancePlatform* balance = Balance();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.automatic) + " " + ::testing::PrintToString(c.startT));
    balance->automaticMovement = c.automatic;
    balance->startT = c.startT;
    balance->Refresh();
    EXPECT_TRUE(Same(balance->platformObject()->GetTransform()->GetLocalRotation(),
                     Quat::Euler(c.angle, 0, 0)));
  }
}

// Checks the layout at the default sizes, then moves the platform object and changes middleHeight
// to see which numbers follow, and puts the height back before the collider is measured.
TEST_F(BalanceHingeTest, BalanceLaysOutNutsColliderAndSlab) {
  LevelBalancePlatform* balance = Balance();
  EXPECT_EQ(balance->GetName(), "Balance Platform " + std::to_string(balance->instanceId));
  GameObject* platform = balance->platformObject();
  EXPECT_EQ(platform->GetTransform()->GetParent(), balance->levelObject()->GetTransform());
  struct Nut {
    GameObject* nut;
    float x;
    float yaw;
  };
  // The moving nuts sit 0.01 further out than the stationary ones, 2.003 against 1.993, so their
  // faces do not coincide. The pair on the negative side is turned by 180 degrees to face the
  // other way.
  const std::vector<Nut> nuts = {{balance->nutStationary1(), -1.993f, 180},
                                 {balance->nutMoving1(), -2.003f, 180},
                                 {balance->nutStationary2(), 1.993f, 0},
                                 {balance->nutMoving2(), 2.003f, 0}};
  for (const Nut& n : nuts) {
    SCOPED_TRACE(n.nut->GetName());
    engine::Transform* t = n.nut->GetTransform();
    EXPECT_TRUE(Near(t->GetLocalPosition(), Vector3(n.x, 0, 0)));
    EXPECT_TRUE(Same(t->GetLocalRotation(), Quat::Euler(0, n.yaw, 0)));
    EXPECT_TRUE(Near(t->GetLocalScale(), Vector3(1.005f, 1.5f, 1.5f)));
  }
  // Moved platform object: the nuts follow its position.
  platform->GetTransform()->SetLocalPosition(Vector3(1, 0.5f, 2));
  // Nut scale is proportional to the height: 0.8 / 0.6 times (1.005, 1.5, 1.5) gives (1.34, 2, 2).
  // The moving nut adds the platform's offset to its own place, 1 + 2.003 = 3.003 in x.
  balance->middleHeight = 0.8f;
  balance->Refresh();
  EXPECT_TRUE(
      Near(balance->nutMoving2()->GetTransform()->GetLocalPosition(), Vector3(3.003f, 0.5f, 2)));
  EXPECT_TRUE(
      Near(balance->nutStationary1()->GetTransform()->GetLocalScale(), Vector3(1.34f, 2, 2)));
  // The collider numbers below belong to height 0.6, so the default has to be restored first.
  balance->middleHeight = 0.6f;
  balance->Refresh();

  engine::BoxCollider* collider = balance->platformCollider();
  // The box covers the upper half of the 0.6 high slab: 0.3 high and centred at 0.15, it reaches
  // from 0 to 0.3. Its sides are 0.06 shorter than the slab's 4 by 10, giving 3.94 and 9.94.
  EXPECT_TRUE(Near(collider->GetCenter(), Vector3(0, 0.15f, 0)));
  EXPECT_TRUE(Near(collider->GetSize(), Vector3(3.94f, 0.3f, 9.94f)));
  EXPECT_NE(collider->GetSharedMaterial(), nullptr);

  ASSERT_NE(balance->rendererMesh(), nullptr);
  EXPECT_EQ(balance->rendererMesh()->GetName(), balance->GetName() + "_renderer");
  EXPECT_EQ(balance->meshFilter()->GetSharedMesh(), balance->rendererMesh());
  // The first number is the vertex count, the one compared with the mesh's own count in the
  // refused slab test. Both depend on how the slab is generated, so a change to its shape has to
  // update them.
  EXPECT_EQ(balance->meshStats, (MeshStats{112, 156}));
  EXPECT_EQ(balance->meshRenderer()->GetSharedMaterials().size(), 2u);
  // The nuts wear the theme's nut.
  const std::shared_ptr<LevelTheme> theme = LevelController::theme();
  ASSERT_TRUE(theme && theme->balancePlatform);
  for (GameObject* nut : {balance->nutStationary1(), balance->nutMoving2()}) {
    EXPECT_EQ(nut->GetComponent<engine::MeshRenderer>()->GetSharedMaterial(),
              theme->balancePlatform->nut);
  }
}

// A setting that cannot give a slab must not wipe out the preview already shown: the statistics
// and the mesh from before the refresh stay. The bake, however, must not use that stale mesh, so
// it reports the item by name together with the offending setting and creates no platform.
TEST_F(BalanceHingeTest, BalanceWithARefusedSlabKeepsItsPreviewAndIsLeftOutOfTheBake) {
  struct Case {
    const char* setting;
    void (*set)(LevelBalancePlatform&);
  };
  const std::vector<Case> cases = {
      {"edgeSize 0", [](LevelBalancePlatform& b) { b.edgeSize = 0; }},
      {"middleHeight 0", [](LevelBalancePlatform& b) { b.middleHeight = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    LevelBalancePlatform* balance = Balance();
    const std::string name = balance->GetName();
    // Taken while the default sizes are still in force, because the refused refresh is compared
    // with it.
    const MeshStats before = balance->meshStats;
    c.set(*balance);
    balance->Refresh();
    EXPECT_EQ(balance->meshStats, before);
    EXPECT_EQ(balance->rendererMesh()->GetVertexCount(), before.vertices);
    const std::string problems = Bake();
    EXPECT_NE(problems.find(name), std::string::npos) << problems;
    EXPECT_NE(problems.find(c.setting), std::string::npos) << problems;
    EXPECT_EQ(RootChild("Balance Platform"), nullptr);
  }
}

TEST_F(BalanceHingeTest, BalanceSurfacesLookIntoTheSlab) {
  LevelBalancePlatform* balance = Balance();
  struct Case {
    int surface;
    Vector2 at;
    Vector3 position;
    Vector3 forward;
  };
  // W 4, L 10, m 0.6, nut width 0.13.
  const std::vector<Case> cases = {
      {0, {0, 0.5f}, {2, 0.3f, 5}, {0, 0, -1}},        {1, {0, 0.5f}, {-2, 0.3f, -5}, {0, 0, 1}},
      {2, {0.5f, 0.5f}, {-2.13f, 0.3f, 0}, {1, 0, 0}}, {3, {1, 0.5f}, {2.13f, 0.3f, 5}, {-1, 0, 0}},
      {4, {1.7f, -0.2f}, {2, 0.3f, -5}, {0, -1, 0}},   {4, {0.5f, 0.5f}, {0, 0.3f, 0}, {0, -1, 0}},
      {7, {0.5f, 0.5f}, {0, 0, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    const OrientedPoint p = balance->GetSurfacePoint(c.surface, c.at, engine::Space::Self);
    EXPECT_TRUE(Near(p.position, c.position));
    EXPECT_TRUE(Near(p.rotation * Vector3(0, 0, 1), c.forward));
  }
  // The top's own y axis runs along +z; in world space the level object's pose applies.
  const OrientedPoint top = balance->GetSurfacePoint(4, {0.5f, 0.5f}, engine::Space::Self);
  EXPECT_TRUE(Near(top.rotation * Vector3(0, 1, 0), Vector3(0, 0, 1)));
  // Moves the level object and not the item, to show that world space is taken from the level
  // object's own transform: (0, 0.3, 0) becomes (10, 0.3, 0).
  balance->levelObject()->GetTransform()->SetPosition(Vector3(10, 0, 0));
  EXPECT_TRUE(Near(balance->GetSurfacePoint(4, {0.5f, 0.5f}, engine::Space::World).position,
                   Vector3(10, 0.3f, 0)));
  EXPECT_EQ(balance->GetSurfacesCount(), 5);
}

// Starts from a tilted preview (automatic movement at startT 0) so that a bake which forgot to
// level the board would show up in the rotation check.
TEST_F(BalanceHingeTest, BalanceBakesAKinematicBoardAndFilesWhatOutlivesTheItem) {
  LevelBalancePlatform* balance = Balance();
  balance->automaticMovement = true;
  balance->startT = 0;
  balance->startBackwards = true;
  balance->mass = 12;
  balance->platformAngle = 20;
  balance->forwardDuration = 3;
  balance->levelSetup = LevelSetup::Setup_2;
  balance->Refresh();
  // A joint left on the platform object from before; the bake has to remove it, as checked below.
  balance->platformObject()->AddComponent<engine::HingeJoint>();
  // Handles, not plain pointers: the item is destroyed during the bake and its Ref then reads
  // null, while the renderer has to live on as the very same component in the baked part.
  const engine::Ref<engine::MeshRenderer> renderer(balance->meshRenderer());
  const engine::Ref<LevelBalancePlatform> item(balance);
  // The level object hangs the item on its pivot surface: the board levels in its frame.
  const engine::Quaternion frame = balance->levelObject()->GetTransform()->GetRotation();

  EXPECT_EQ(Bake(), "");
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "detroyed with parent"));
  EXPECT_EQ(item.Get(), nullptr);
  GameObject* platform = RootChild("Balance Platform");
  GameObject* fixed1 = RootChild("Balance Nut Stationary 1");
  GameObject* fixed2 = RootChild("Balance Nut Stationary 2");
  ASSERT_TRUE(platform && fixed1 && fixed2);
  engine::Transform* moving1 = platform->GetTransform()->Find("Balance Nut Moving 1");
  engine::Transform* moving2 = platform->GetTransform()->Find("Balance Nut Moving 2");
  ASSERT_TRUE(moving1 && moving2);
  EXPECT_TRUE(Same(platform->GetTransform()->GetRotation(), frame));
  EXPECT_EQ(platform->GetComponent<engine::HingeJoint>(), nullptr);

  const auto* body = platform->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FLOAT_EQ(body->GetMass(), 12);
  EXPECT_TRUE(body->IsKinematic());
  EXPECT_TRUE(Near(body->GetCenterOfMass(), Vector3(0, 0, 0)));

  const auto* part = platform->GetComponent<BalancePlatform>();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_EQ(part->rigidbody.Get(), body);
  EXPECT_EQ(part->rendererPlatfrom.Get(), renderer.Get());
  EXPECT_EQ(part->rendererNutMoving1.Get(),
            moving1->GetGameObject()->GetComponent<engine::Renderer>());
  EXPECT_EQ(part->rendererNutStationary2.Get(), fixed2->GetComponent<engine::Renderer>());
  EXPECT_FLOAT_EQ(part->platformAngle, 20);
  EXPECT_TRUE(part->automaticMovement);
  // startBackwards becomes a direction of -1, while startT stays the 0 that was set.
  EXPECT_EQ(part->startDirection, -1);
  EXPECT_FLOAT_EQ(part->startT, 0);
  EXPECT_FLOAT_EQ(part->forwardDuration, 3);

  // The board and both fixed nuts, all alive: nothing the item took with it.
  const auto* setup = level->GetSetupList(LevelSetup::Setup_2);
  ASSERT_NE(setup, nullptr);
  std::vector<GameObject*> filed;
  // A filed object that had been destroyed would give null here and fail the comparison. The
  // moving nuts are not listed, as they are children of the board and follow it.
  for (const auto& entry : *setup) filed.push_back(entry.Get());
  EXPECT_EQ(filed, (std::vector<GameObject*>{platform, fixed1, fixed2}));
}

TEST_F(BalanceHingeTest, BalanceWithoutANutHasNoPreviewAndIsLeftOutOfTheBake) {
  for (const char* missing : {"BalanceNutStationary2", "BalanceNutMoving1"}) {
    SCOPED_TRACE(missing);
    // A fresh capture for each missing nut keeps the count at one error per item. It is read
    // before Bake is called, so whatever the bake logs cannot disturb it.
    engine::LogCapture local;
    LevelBalancePlatform* balance = Balance(missing);
    EXPECT_EQ(local.Count(LogLevel::Error), 1u) << "one error for the preview";
    EXPECT_TRUE(local.Contains(LogLevel::Error, missing));
    EXPECT_TRUE(local.Contains(LogLevel::Error, balance->GetName()));
    EXPECT_EQ(balance->rendererMesh(), nullptr) << "no preview";
    const std::string problems = Bake();
    EXPECT_NE(problems.find(missing), std::string::npos) << problems;
    EXPECT_EQ(RootChild("Balance Platform"), nullptr);
  }
}

// --- hinge platform -----------------------------------------------------------------------------

TEST_F(BalanceHingeTest, HingeLaysItsPiecesOutForWidthLengthAndAngle) {
  struct Case {
    float width, length, angle;
    Vector3 plateScale;
    float plateZ;
    float nutX;
    float mountX;
    Vector3 colliderScale;
  };
  // The plate's centre lies at half the length plus 0.25, so length 4 gives 2.25 and length 2
  // gives 1.25. The nuts stand at (width - 1) / 2 to each side: 0 for width 1, 1 for width 3. The
  // mount's collider is the width plus 0.35. The angle is measured from hanging straight, so 30
  // turns the parent by 30 - 90 = -60 degrees.
  const std::vector<Case> cases = {
      {1, 4, 0, {1, 4, 0.25f}, 2.25f, 0, 1, {1.35f, 0.5f, 0.5f}},
      {3, 2, 30, {3, 2, 0.25f}, 1.25f, 1, 3.8838f, {3.35f, 0.5f, 0.5f}},
  };
  LevelHingePlatform* hinge = Hinge();
  EXPECT_EQ(hinge->GetName(), "Hinge Platform " + std::to_string(hinge->instanceId));
  // One hinge goes through both cases, so the second also proves that a refresh sets the pieces
  // anew instead of building on the earlier scale.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    hinge->platformWidth = c.width;
    hinge->platformLenght = c.length;
    hinge->platformAngle = c.angle;
    hinge->Refresh();
    HingePlatform* part = hinge->hingePlatform();
    EXPECT_TRUE(Near(part->platform->GetTransform()->GetLocalScale(), c.plateScale));
    EXPECT_TRUE(Near(part->platform->GetTransform()->GetLocalPosition(), Vector3(0, 0, c.plateZ)));
    EXPECT_TRUE(Near(part->nut1->GetTransform()->GetLocalPosition(), Vector3(-c.nutX, 0, 0)));
    EXPECT_TRUE(Near(part->nut2->GetTransform()->GetLocalPosition(), Vector3(c.nutX, 0, 0)));
    EXPECT_NEAR(part->mount->GetTransform()->GetLocalScale().x, c.mountX, 1e-3f);
    EXPECT_TRUE(Near(part->mountCollider->GetTransform()->GetLocalScale(), c.colliderScale));
    EXPECT_TRUE(Same(part->platformParent->GetTransform()->GetLocalRotation(),
                     Quat::Euler(c.angle - 90, 0, 0)));
  }
}

// The item must not write to the template's mesh, which other instances may share, so it works on
// a copy that bears its own name.
TEST_F(BalanceHingeTest, HingeTilesItsOwnCopyOfTheFlapOncePerMetre) {
  const std::shared_ptr<engine::Mesh> source = FlapMesh();
  LevelHingePlatform* hinge = Hinge("", source);
  EXPECT_EQ(Lines(log, LogLevel::Info, "Create new mesh for hinge platform: " + hinge->GetName()),
            1);
  const std::shared_ptr<engine::Mesh> copy = hinge->platformMesh();
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, source);
  EXPECT_EQ(copy->GetName(), hinge->GetName());
  EXPECT_EQ(hinge->meshFilterPlatform()->GetSharedMesh(), copy);
  std::vector<Vector2> uvs;
  copy->GetUVs(0, uvs);
  // Mapping follows position on the two large faces: u is x times the width plus 0.5, so -0.5
  // gives 0 and 0.5 gives 1, and v is here y plus 0.5, so 2 gives 2.5. The face towards -z is not
  // mirrored.
  EXPECT_EQ(uvs[0], Vector2(0, 2.5f));
  EXPECT_EQ(uvs[1], Vector2(1, -1.5f));
  EXPECT_EQ(uvs[2], Vector2(7, 7)) << "the rim keeps its mapping";
  source->GetUVs(0, uvs);
  EXPECT_EQ(uvs[0], Vector2(7, 7)) << "the template's mesh is left alone";

  // Re-tiled in place on later refreshes; a copy that can no longer be read is made again.
  hinge->platformWidth = 3;
  hinge->Refresh();
  EXPECT_EQ(hinge->platformMesh(), copy);
  copy->GetUVs(0, uvs);
  // At width 3 the same vertex gets u = -0.5 * 3 + 0.5 = -1, while v stays because the length did
  // not change.
  EXPECT_EQ(uvs[0], Vector2(-1, 2.5f));
  copy->SetReadable(false);
  hinge->Refresh();
  EXPECT_NE(hinge->platformMesh(), copy);
  // The prefix without a name counts both creations, the first and the one after the copy became
  // unreadable. The refresh in between added none.
  EXPECT_EQ(Lines(log, LogLevel::Info, "Create new mesh for hinge platform: "), 2);
}

TEST_F(BalanceHingeTest, HingeWithoutAPieceHasNoPreviewAndIsLeftOutOfTheBake) {
  for (const char* missing : {"part", "nut2", "mountCollider", "platformParent"}) {
    SCOPED_TRACE(missing);
    engine::LogCapture local;
    LevelHingePlatform* hinge = Hinge(missing);
    EXPECT_EQ(local.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(local.Contains(LogLevel::Error, hinge->GetName()));
    // The missing component is reported as "HingePlatform part"; the other cases are reported
    // under the name of the unset field.
    EXPECT_TRUE(local.Contains(LogLevel::Error,
                               std::string(missing) == "part" ? "HingePlatform part" : missing));
    EXPECT_EQ(hinge->platformMesh(), nullptr);
    const std::string problems = Bake();
    EXPECT_NE(problems.find(hinge->GetName()), std::string::npos) << problems;
    EXPECT_EQ(RootChild("Hinge Platform"), nullptr);
  }
}

// Unlike the balance platform, which is split into a board and two fixed nuts, the hinge's level
// object is itself carried over to the level root under a new name. One entry in the setup list
// therefore covers the whole hinge.
TEST_F(BalanceHingeTest, HingeBakesItsLevelObjectWithTheSizes) {
  LevelHingePlatform* hinge = Hinge();
  hinge->platformWidth = 2;
  hinge->platformLenght = 3;
  hinge->levelSetup = LevelSetup::Setup_1;
  hinge->Refresh();
  const engine::Ref<GameObject> object(hinge->levelObject());
  EXPECT_EQ(Bake(), "");
  ASSERT_EQ(RootChild("Hinge Platform"), object.Get());
  const auto* part = object->GetComponent<HingePlatform>();
  EXPECT_EQ(part->GetLevel(), level);
  EXPECT_FLOAT_EQ(part->platformWidth, 2);
  EXPECT_FLOAT_EQ(part->platformLenght, 3);
  const auto* setup = level->GetSetupList(LevelSetup::Setup_1);
  ASSERT_EQ(setup->size(), 1u);
  EXPECT_EQ((*setup)[0].Get(), object.Get());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The shipped templates and a bare hammer, read from a level file and baked as the tool does.
TEST(HammerBalanceFileTest, TemplatesBuildAndBakeIntoTheirParts) {
  // Held for the whole test, as reading and baking both happen while it exists.
  const testing::ObstacleFilePass pass;
  const std::string text = R"({"format": 1, "name": "009_v01", "items": [
    {"id": 2001, "type": "LevelHammer", "name": "Hammer A", "settings": {"startT": 0.2}},
    {"id": 2002, "type": "LevelHammer", "name": "Hammer B", "offsetPosition": [6, 0, 0]},
    {"id": 2003, "type": "LevelBalancePlatform", "name": "Balance",
     "template": "Prefabs/_Authoring/LevelBalancePlatform", "offsetPosition": [0, 0, 20],
     "levelSetup": "Setup_2", "settings": {"automaticMovement": true}},
    {"id": 2004, "type": "LevelHingePlatform", "name": "Hinge",
     "template": "Prefabs/_Authoring/LevelHingePlatform", "offsetPosition": [0, 5, 40],
     "settings": {"platformWidth": 3, "platformLenght": 4.5, "platformAngle": 180}}]})";
  LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
  ASSERT_TRUE(read.document) << read.error;
  // Opened after the file is read, so the counts below cover the bake alone.
  engine::LogCapture log;
  const LevelBakeOutput output = LevelBaker::Bake(*read.document);
  LevelFile::End();
  EXPECT_TRUE(output.ok()) << ::testing::PrintToString(output.errors);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
  // The two hammers have no template, so their previews are generated. Both must arrive as Hammer
  // parts, next to one part for each template item.
  EXPECT_EQ(output.description["parts"]["Hammer"], 2) << output.description.dump();
  EXPECT_EQ(output.description["parts"]["BalancePlatform"], 1);
  EXPECT_EQ(output.description["parts"]["HingePlatform"], 1);
  Singles::ResetForTests();
}

}  // namespace
}  // namespace game
