// The terrain items (slab, edge cap, link and their slippery and temporary variants) in the level
// tools' pass: what a new piece generates and how it names itself, the texture running on across
// joints (reversed on a start surface, broken by a step up or along), the sideways shift of the
// plain look's top, the surfaces, an invalid backbone keeping the last shape, copies, the fold
// warnings (also through the root's bake), and every variant's bake. Pieces use the default
// backbone (4 m straight along +z, 4 m wide).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/base/Text.h"
#include "engine/resources/Resources.h"
#include "src/authoring/LevelTerrain.h"
#include "src/authoring/LevelTerrainEdge.h"
#include "src/authoring/LevelTerrainLink.h"
#include "src/authoring/SelectParent.h"
#include "src/authoring/WaveType.h"
#include "src/foundation/Layers.h"
#include "src/level/RampTerrain.h"
#include "src/level/TemporaryTerrain.h"
#include "src/level/Terrain.h"
#include "tests/authoring/ItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;
using engine::Quat;
using engine::Space;
using engine::Vector2;
using engine::Vector3;

class LevelTerrainItemsTest : public ItemScene {};

using MakePiece = std::function<LevelMeshItem*(ItemScene&)>;

// Hides the piece's type behind one signature, so that unlike pieces can stand in one table. The
// scene comes in as an argument because a table is built before its pieces are made.
template <class T>
MakePiece Piece() {
  return [](ItemScene& scene) -> LevelMeshItem* { return scene.Make<T>(); };
}

// The number a piece puts after its prefix when it names itself. It differs from piece to piece,
// so expected names are put together after the piece exists.
std::string Id(const LevelItem& item) { return engine::Text::ToString(item.instanceId); }

// The slippery and temporary variants share the counts of their plain shape. They differ from it
// in name prefix and physics material, and the slippery ones also in their tag.
TEST_F(LevelTerrainItemsTest, NewPiecesGenerateTheirMeshesUnderTheirNames) {
  BeginAuthoring();
  // Counts as the generators give them for the pieces' defaults (MeshStats counts indices).
  struct Case {
    const char* type;
    MakePiece make;
    std::string namePrefix;
    // First vertices, then indices: {60, 144} is 60 vertices and 144 / 3 = 48 triangles.
    MeshStats renderer;
    MeshStats collider;
    int surfaces;
    const char* surface;
    bool slippery;
  };
  const std::vector<Case> cases = {
      {"LevelTerrain",
       Piece<LevelTerrain>(),
       "Terrain ",
       {60, 144},
       {20, 96},
       3,
       "PhysicsMaterials/Terrain",
       false},
      {"LevelTerrainSlippery",
       Piece<LevelTerrainSlippery>(),
       "Terrain Slippery ",
       {60, 144},
       {20, 96},
       3,
       "PhysicsMaterials/TerrainSlippery",
       true},
      {"LevelTerrainTemporary",
       Piece<LevelTerrainTemporary>(),
       "Terrain Temporary ",
       {60, 144},
       {20, 96},
       3,
       "PhysicsMaterials/TerrainTemporary",
       false},
      {"LevelTerrainEdge",
       Piece<LevelTerrainEdge>(),
       "Terrain Edge ",
       {116, 312},
       {20, 78},
       2,
       "PhysicsMaterials/Terrain",
       false},
      {"LevelTerrainSlipperyEdge",
       Piece<LevelTerrainSlipperyEdge>(),
       "Terrain Slippery Edge ",
       {116, 312},
       {20, 78},
       2,
       "PhysicsMaterials/TerrainSlippery",
       true},
      {"LevelTerrainTemporaryEdge",
       Piece<LevelTerrainTemporaryEdge>(),
       "Terrain Temporary Edge ",
       {116, 312},
       {20, 78},
       2,
       "PhysicsMaterials/TerrainTemporary",
       false},
      {"LevelTerrainLink",
       Piece<LevelTerrainLink>(),
       "Terrain Link ",
       {216, 612},
       {32, 168},
       2,
       "PhysicsMaterials/Terrain",
       false},
      {"LevelTerrainSlipperyLink",
       Piece<LevelTerrainSlipperyLink>(),
       "Terrain Slippery Link ",
       {216, 612},
       {32, 168},
       2,
       "PhysicsMaterials/TerrainSlippery",
       true},
      {"LevelTerrainTemporaryLink",
       Piece<LevelTerrainTemporaryLink>(),
       "Terrain Temporary Link ",
       {216, 612},
       {32, 168},
       2,
       "PhysicsMaterials/TerrainTemporary",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    LevelMeshItem* item = c.make(*this);
    EXPECT_TRUE(item->levelItemInitialized);
    EXPECT_EQ(item->type, LevelItem::ItemType::terrain);
    EXPECT_EQ(item->GetName(), c.namePrefix + Id(*item));
    EXPECT_EQ(item->meshStats, c.renderer);
    EXPECT_EQ(item->colliderStats, c.collider);
    EXPECT_EQ(item->GetSurfacesCount(), c.surfaces);

    GameObject* object = item->levelObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetName(), "LevelObject");
    EXPECT_EQ(object->GetTransform()->GetParent(), item->GetTransform());
    EXPECT_EQ(object->GetLayer(), Layers::TerrainStatic);
    EXPECT_NE(object->GetComponent<SelectParent>(), nullptr);
    EXPECT_EQ(item->GetTransform()->Find("LevelObject"), object->GetTransform()) << "only one";

    const auto* filter = object->GetComponent<engine::MeshFilter>();
    // Stops the test here if the filter or its mesh is missing, since the lines below dereference
    // both.
    ASSERT_TRUE(filter && filter->GetSharedMesh());
    EXPECT_EQ(filter->GetSharedMesh(), item->meshForRenderer);
    EXPECT_EQ(filter->GetSharedMesh()->GetVertexCount(), c.renderer.vertices);
    EXPECT_EQ(filter->GetSharedMesh()->GetSubMeshCount(), 4) << "sides, top sides, top, bottom";
    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    // One slot for each of the four submeshes, still empty at this stage.
    EXPECT_EQ(renderer->GetSharedMaterials().size(), 4u);
    for (const auto& material : renderer->GetSharedMaterials()) EXPECT_EQ(material, nullptr);
    EXPECT_FALSE(renderer->castShadows);
    EXPECT_TRUE(renderer->receiveShadows);
    const auto* collider = object->GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->GetSharedMesh(), item->meshForCollider);
    EXPECT_EQ(collider->GetSharedMesh()->GetVertexCount(), c.collider.vertices);
    const auto surface = engine::Resources::LoadPhysicsMaterial(c.surface);
    // Checked before the comparison, because a missing asset on both sides would otherwise compare
    // equal as two nulls.
    ASSERT_NE(surface, nullptr) << c.surface;
    EXPECT_EQ(collider->GetSharedMaterial(), surface);

    EXPECT_EQ(item->GetGameObject()->CompareTag("Slippery"), c.slippery);
    EXPECT_EQ(object->CompareTag("Slippery"), c.slippery) << "the tag reaches the level object";
  }
}

// BeginAuthoring is not called here, so the piece stays uninitialized: it has no backbone, no mesh
// and no level object, and it keeps the name it was given. Code that can run in the game therefore
// has to check the backbone before using it.
TEST_F(LevelTerrainItemsTest, InTheGameAPieceGeneratesNothingByItself) {
  auto* terrain = Make<LevelTerrain>("ground");
  EXPECT_FALSE(terrain->levelItemInitialized);
  EXPECT_FALSE(terrain->backbone.has_value());
  EXPECT_EQ(terrain->meshForRenderer, nullptr);
  EXPECT_EQ(terrain->GetTransform()->Find("LevelObject"), nullptr);
  EXPECT_EQ(terrain->GetName(), "ground");
}

// Refresh writes the generated name again. The plain slab leaves a name such as this one alone,
// while the slippery and temporary slabs, the edge and the link replace it.
TEST_F(LevelTerrainItemsTest, OnlyTheSlabKeepsADesignersErrorName) {
  BeginAuthoring();
  struct Case {
    MakePiece make;
    std::string expectedPrefix;  // empty: the name is kept
  };
  const std::vector<Case> cases = {
      {Piece<LevelTerrain>(), ""},
      {Piece<LevelTerrainSlippery>(), "Terrain Slippery "},
      {Piece<LevelTerrainTemporary>(), "Terrain Temporary "},
      {Piece<LevelTerrainEdge>(), "Terrain Edge "},
      {Piece<LevelTerrainLink>(), "Terrain Link "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedPrefix);
    LevelMeshItem* item = c.make(*this);
    item->GetGameObject()->SetName("error: the gap is too wide");
    item->Refresh();
    EXPECT_EQ(item->GetName(), c.expectedPrefix.empty() ? "error: the gap is too wide"
                                                        : c.expectedPrefix + Id(*item));
  }
}

TEST_F(LevelTerrainItemsTest, TheTextureRunsOnAcrossJoints) {
  BeginAuthoring();
  auto* first = Make<LevelTerrain>();
  // If v were zero here, a texture that continues could not be told from one that starts at zero,
  // and the joints below would prove little.
  ASSERT_TRUE(first->slice1 && first->slice1->GetEdge(4).GetPoint(0).uv.y != 0.0f)
      << "the first slab's end carries v to continue";

  struct Case {
    const char* what;
    int anchorSurface;
    int pivotSurface;
    // Moves the next piece away from the joint: x is sideways, y is up and z is along the parent.
    Vector3 offset;
    // False when the texture is expected to start afresh in spite of the parent.
    bool connected;
    bool inverse;
  };
  // The limit for a joint is a tenth of a metre up or along. A step of 0.1 breaks it and 0.09 does
  // not, while a sideways shift of 0.5 leaves it whole.
  const std::vector<Case> cases = {
      {"on the end by its start", 1, 0, {0, 0, 0}, true, false},
      {"on the start by its start", 0, 0, {0, 0, 0}, true, true},
      {"on the end by its own end", 1, 1, {0, 0, 0}, true, false},
      {"shifted sideways", 1, 0, {0.5f, 0, 0}, true, false},
      {"stepped up", 1, 0, {0, 0.1f, 0}, false, false},
      // 4.1 - 4 in single precision falls just short of the tenth.
      {"a gap along", 1, 0, {0, 0, 0.11f}, false, false},
      {"just within the step", 1, 0, {0, 0.09f, 0}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The first number is the surface on the parent, the second the surface of the new piece that
    // is laid on it. For a slab 0 is the start, 1 the end and 2 the top.
    auto* next = Hang<LevelTerrain>(first, c.anchorSurface, c.pivotSurface, c.offset);
    // Set only in the case of start on start. Hanging a slab by its own end does not set it for a
    // terrain.
    EXPECT_EQ(next->terrainInversConnect, c.inverse);
    // The joint is the next piece's pivot surface.
    const Slice3D* joint = next->GetSurfaceSlice(c.pivotSurface);
    const Slice3D* parentJoint = first->GetSurfaceSlice(c.anchorSurface);
    if (!c.connected) {
      // Both broken cases hang by the start, so slice 0 is the joint itself. The direction checks
      // below make no sense without a connection and are skipped.
      EXPECT_TRUE(StartsFresh(next->GetSurfaceSlice(0)));
      continue;
    }
    EXPECT_TRUE(SameV(joint, parentJoint));
    // On a start surface the texture runs the other way from the joint.
    const int parentDirection = parentJoint->GetEdge(5).textureDirection;
    const int direction = joint->GetEdge(5).textureDirection;
    const bool forward = c.pivotSurface != 1;
    // The two signs multiply. End by start gives 1 * 1, the parent's direction. Start by start
    // gives -1 * 1 and end by end gives 1 * -1, so both run against the parent, the first because
    // of the flag and the second because the joint is the piece's own end.
    EXPECT_EQ(direction, (c.inverse ? -1 : 1) * (forward ? 1 : -1) * parentDirection);
    // The accessor reports the start slice, which is the joint only when the piece hangs by
    // surface 0.
    EXPECT_EQ(next->GetSlice0TextureDirection(), next->slice0->GetEdge(5).textureDirection);
  }
}

// Builds a chain of slab, link, slab and cap and compares v at each joint, so a piece that drops
// the value breaks the comparison at its own place in the chain.
TEST_F(LevelTerrainItemsTest, EdgesAndLinksContinueTheTerrainTheyJoin) {
  BeginAuthoring();
  auto* wide = Make<LevelTerrain>();
  auto* link = Hang<LevelTerrainLink>(wide, 1, 0);
  EXPECT_TRUE(SameV(link->GetSurfaceSlice(0), wide->GetSurfaceSlice(1)));
  auto* narrow = Hang<LevelTerrain>(link, 1, 0);
  EXPECT_TRUE(SameV(narrow->GetSurfaceSlice(0), link->GetSurfaceSlice(1)));
  auto* cap = Hang<LevelTerrainEdge>(narrow, 1, 0);
  EXPECT_TRUE(SameV(cap->GetSurfaceSlice(0), narrow->GetSurfaceSlice(1)));
  // A null slice is a regular answer here, so whatever continues from a parent has to cope with
  // it.
  EXPECT_EQ(cap->GetSurfaceSlice(1), nullptr) << "a cap hands nothing on";

  // A cap continues only through its joint; hung by its front it starts afresh.
  auto* turned = Hang<LevelTerrainEdge>(narrow, 1, 1);
  EXPECT_TRUE(StartsFresh(turned->GetSurfaceSlice(0)));
  // Nothing to continue from a cap's front: the slab behind it starts afresh.
  auto* after = Hang<LevelTerrain>(cap, 1, 0);
  EXPECT_TRUE(StartsFresh(after->GetSurfaceSlice(0)));
}

TEST_F(LevelTerrainItemsTest, OnlyThePlainLookFollowsASidewaysShift) {
  BeginAuthoring();
  auto* first = Make<LevelTerrain>();
  // Reads u at the start slice, the place where a shift against the parent would first show.
  const auto topU = [](const LevelTerrain& piece) {
    return piece.slice0->GetEdge(4).GetPoint(0).uv.x;  // the top's centred mapping
  };
  auto* aligned = Hang<LevelTerrain>(first, 1, 0);
  auto* shifted = Hang<LevelTerrain>(first, 1, 0, {0.5f, 0, 0});
  // Assembled step by step instead of through Hang, so that the look is already set when Refresh
  // works out the joint.
  auto* shiftedBonus = Make<LevelTerrain>();
  shiftedBonus->appearance = TerrainAppearance::Bonus;
  // Anchors to the middle of the parent's end, surface 1. The offset is set separately on the next
  // line, in the parent's space.
  shiftedBonus->SetParentAchoringPoint(first, 1, Vector2(0.5f, 0.5f), false, false);
  shiftedBonus->SetPosition({0.5f, 0, 0}, EditSpace::Parent);
  shiftedBonus->Refresh();

  // Only the sideways part is there, 0.5 on x, with nothing up or along.
  EXPECT_TRUE(Near(shifted->GetCumulatedConnectDisplacement(), {0.5f, 0, 0}));
  EXPECT_NE(topU(*shifted), topU(*aligned)) << "the plain top follows the shifted pattern";
  EXPECT_EQ(topU(*shiftedBonus), topU(*aligned)) << "other looks keep their own";
  // The shift touches u alone. Along the piece, v still continues from the parent for both looks.
  EXPECT_TRUE(SameV(shifted->GetSurfaceSlice(0), first->GetSurfaceSlice(1)));
  EXPECT_TRUE(SameV(shiftedBonus->GetSurfaceSlice(0), first->GetSurfaceSlice(1)));
}

// Surface points are given as fractions across and along the piece, and the expected poses are in
// the piece's own space.
TEST_F(LevelTerrainItemsTest, SurfacesOfTheSlab) {
  BeginAuthoring();
  auto* terrain = Make<LevelTerrain>();
  const auto quarter = Quat::AngleAxis(90, Vector3(1, 0, 0));
  struct Case {
    const char* what;
    HorizontalAlign align;
    int surface;
    Vector2 at;
    Vector3 position;
    engine::Quaternion rotation;
  };
  // With 4 m of width, a quarter across lies at (0.25 - 0.5) * 4 = -1. The end faces the other
  // way, so the same quarter lies at +1. On the top the second fraction runs along the length: 0.5
  // gives z 2, and 1.7 is held at the end, z 4. With the backbone on the right edge the middle
  // moves to x -2, on the left edge to +2. An unknown surface gives the zero pose.
  const std::vector<Case> cases = {
      {"start, a quarter across",
       HorizontalAlign::Center,
       0,
       {0.25f, 0.5f},
       {-1, 0, 0},
       Quat::IDENTITY},
      {"start ignores y", HorizontalAlign::Center, 0, {0.5f, 0.9f}, {0, 0, 0}, Quat::IDENTITY},
      {"end, turned back", HorizontalAlign::Center, 1, {0.25f, 0.5f}, {1, 0, 4}, LevelItem::R180()},
      {"top, a quarter across, half along",
       HorizontalAlign::Center,
       2,
       {0.25f, 0.5f},
       {-1, 0, 2},
       quarter},
      {"top past the end", HorizontalAlign::Center, 2, {0.5f, 1.7f}, {0, 0, 4}, quarter},
      {"start with the backbone on the right",
       HorizontalAlign::Right,
       0,
       {0.5f, 0.5f},
       {-2, 0, 0},
       Quat::IDENTITY},
      {"top with the backbone on the left",
       HorizontalAlign::Left,
       2,
       {0.5f, 0.5f},
       {2, 0, 2},
       quarter},
      {"no such surface", HorizontalAlign::Center, 3, {0.5f, 0.5f}, {0, 0, 0}, Quat::IDENTITY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No Refresh follows, so the alignment is read when the point is asked for and not taken from
    // the generated mesh.
    terrain->backboneHAlign = c.align;
    const OrientedPoint pose = terrain->GetSurfacePoint(c.surface, c.at, Space::Self);
    EXPECT_TRUE(Near(pose.position, c.position));
    EXPECT_TRUE(Same(pose.rotation, c.rotation));
  }

  // World is the level object's pose applied.
  terrain->backboneHAlign = HorizontalAlign::Center;
  terrain->SetPosition({10, 0, 0}, EditSpace::World);
  // Brings the new position to the object before a world pose is asked for, without generating the
  // mesh again.
  terrain->RefreshLocation();
  EXPECT_TRUE(Near(terrain->GetSurfacePoint(1, {0.5f, 0.5f}, Space::World).position, {10, 0, 4}));
}

// A cap's front lies one corner radius from its joint and a link's end two radii, so a radius of
// 1.5 gives z 1.5 and z 3.
TEST_F(LevelTerrainItemsTest, SurfacesOfTheEdgeAndTheLinkIgnoreTheRelativePosition) {
  BeginAuthoring();
  auto* cap = Make<LevelTerrainEdge>();
  auto* link = Make<LevelTerrainLink>();
  // Set without a Refresh: the surface points follow the current radius even while the mesh still
  // has the old one.
  cap->cornerRadius = 1.5f;
  link->cornerRadius = 1.5f;
  // A centre and a corner have to give the same point, since these pieces join only at their
  // middle.
  for (const Vector2& at : {Vector2(0.5f, 0.5f), Vector2(0, 1)}) {
    EXPECT_TRUE(Near(cap->GetSurfacePoint(0, at, Space::Self).position, {0, 0, 0}));
    EXPECT_TRUE(Near(cap->GetSurfacePoint(1, at, Space::Self).position, {0, 0, 1.5f}));
    EXPECT_TRUE(Same(cap->GetSurfacePoint(1, at, Space::Self).rotation, LevelItem::R180()));
    EXPECT_TRUE(Near(link->GetSurfacePoint(1, at, Space::Self).position, {0, 0, 3}));
    EXPECT_TRUE(Same(link->GetSurfacePoint(1, at, Space::Self).rotation, LevelItem::R180()));
    // An index beyond the two surfaces gives the zero pose, not an error.
    EXPECT_TRUE(Near(link->GetSurfacePoint(7, at, Space::Self).position, {0, 0, 0}));
  }
  link->SetPosition({0, 5, 0}, EditSpace::World);
  link->RefreshLocation();
  EXPECT_TRUE(Near(link->GetSurfacePoint(1, {0.5f, 0.5f}, Space::World).position, {0, 5, 3}));
}

TEST_F(LevelTerrainItemsTest, AnInvalidBackboneKeepsTheLastShape) {
  BeginAuthoring();
  auto* terrain = Make<LevelTerrain>();
  // A copy of the frames, so that it still describes the valid shape after the piece changes.
  const std::vector<BackboneNode> frames = terrain->colliderNodes;
  const int vertices = terrain->meshForRenderer->GetVertexCount();
  const float endV = terrain->slice1->GetEdge(4).GetPoint(0).uv.y;
  const OrientedPoint end = terrain->GetSurfacePoint(1, {0.5f, 0.5f}, Space::Self);

  terrain->backbone->SetXWave(WaveType::ArcCos);  // an arc needs its partner axis
  // The length changes together with the wave, so a surface worked out from the new settings would
  // not lie at the old end, and the comparison below would notice.
  terrain->backbone->SetZScale(9);
  LogCapture log;
  // The refresh gives up before it touches the mesh, the frames or the slices, so these stay
  // consistent with each other.
  terrain->Refresh();
  const std::string line =
      "TerrainBlock->RefreshShape:  Canceled! Backbone not valid for '" + terrain->GetName() + "'";
  EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
  EXPECT_TRUE(terrain->editorWarningInvalidBackbone);
  EXPECT_EQ(terrain->meshForRenderer->GetVertexCount(), vertices);
  EXPECT_EQ(terrain->colliderNodes.size(), frames.size());
  EXPECT_EQ(terrain->slice1->GetEdge(4).GetPoint(0).uv.y, endV);
  EXPECT_TRUE(Near(terrain->GetSurfacePoint(1, {0.5f, 0.5f}, Space::Self).position, end.position))
      << "the surfaces answer from the last valid frames";

  // Without those frames there is nothing to answer from: the zero pose, even for World.
  terrain->colliderNodes.clear();
  terrain->SetPosition({3, 0, 0}, EditSpace::World);
  terrain->RefreshLocation();
  const OrientedPoint zero = terrain->GetSurfacePoint(1, {0.5f, 0.5f}, Space::World);
  // Had the object's pose been applied, x would be 3. A caller cannot tell this answer from a real
  // point at the origin except by the warning.
  EXPECT_TRUE(Near(zero.position, {0, 0, 0}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "TerrainBlock->GetSurfacePoint: Backbone not valid and no previous "
                           "valid state found for '" +
                               terrain->GetName() + "'. Returning Zero ... "));
  // An attempt that fails does not clear the mark.
  EXPECT_TRUE(terrain->backbone->IsDirty());

  // Baked so, the piece ships its old shape: the bake's report says so.
  const std::string name = terrain->GetName();
  LogCapture bake;
  terrain->PrepareForGame();
  EXPECT_TRUE(bake.Contains(LogLevel::Warning, "LevelTerrain: '" + name +
                                                   "' is baked with the shape of its last valid "
                                                   "backbone"));

  // Needs a new piece, since the one above went with its bake. Once the wave is valid again, an
  // ordinary Refresh clears the warning flag.
  auto* fixed = Make<LevelTerrain>();
  fixed->backbone->SetXWave(WaveType::ArcCos);
  fixed->Refresh();
  fixed->backbone->SetXWave(WaveType::Zero);
  fixed->Refresh();
  EXPECT_FALSE(fixed->editorWarningInvalidBackbone);
  EXPECT_FALSE(fixed->colliderNodes.empty());
}

// Refresh copies the visible mesh's resolution and triangulation over the collider's own, so
// values set on the collider alone do not last.
TEST_F(LevelTerrainItemsTest, TheColliderFollowsTheVisibleMeshSettings) {
  BeginAuthoring();
  auto* terrain = Make<LevelTerrain>();
  const MeshStats collider = terrain->colliderStats;
  terrain->colliderLengthRezolution = 0.25f;
  terrain->colliderWidthRezolution = 0.25f;
  terrain->colliderTriangulation = Triangulation::XCross;
  terrain->Refresh();
  EXPECT_EQ(terrain->colliderLengthRezolution, terrain->meshLengthRezolution);
  EXPECT_EQ(terrain->colliderWidthRezolution, terrain->meshWidthRezolution);
  EXPECT_EQ(terrain->colliderTriangulation, terrain->meshTriangulation);
  // The finer values were replaced before the collider was generated, so its counts did not change
  // either.
  EXPECT_EQ(terrain->colliderStats, collider);

  // The lids shape the collider too; the margin fades only the look.
  terrain->meshShrinkFrontMarginLeft = true;
  terrain->Refresh();
  EXPECT_EQ(terrain->colliderStats, collider);
  terrain->meshShrinkFrontBottom = true;
  terrain->Refresh();
  // The slab's collider has 20 vertices and 96 indices by default, so the bottom lid adds 8
  // vertices and 12 indices, or four triangles.
  EXPECT_EQ(terrain->colliderStats, (MeshStats{28, 108}));
}

TEST_F(LevelTerrainItemsTest, ACopyRegeneratesItsOwnMeshes) {
  BeginAuthoring();
  auto* original = Make<LevelTerrain>();
  const int vertices = original->meshForRenderer->GetVertexCount();
  GameObject* copied = engine::Instantiate(original->GetGameObject(), root->GetTransform(), true);
  auto* copy = copied->GetComponent<LevelTerrain>();
  ASSERT_NE(copy, nullptr);
  // A longer backbone gives another number of vertices, so a mesh still shared with the original
  // would give itself away in the original's count.
  copy->backbone->SetZScale(10);
  copy->Refresh();
  EXPECT_NE(copy->meshForRenderer, original->meshForRenderer);
  EXPECT_NE(copy->meshForRenderer->GetVertexCount(), vertices);
  EXPECT_EQ(original->meshForRenderer->GetVertexCount(), vertices)
      << "the original keeps its shape";
  EXPECT_EQ(copy->levelObject()->GetTransform()->GetParent(), copied->GetTransform());
  // The field and the component have to name the same mesh on both sides, or a piece would show
  // one shape and bake another.
  EXPECT_EQ(copy->levelObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
            copy->meshForRenderer);
  EXPECT_EQ(original->levelObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh(),
            original->meshForRenderer);
}

// A fold is only warned about: the piece is still generated, and the same warning comes again when
// it is baked.
TEST_F(LevelTerrainItemsTest, SettingsThatFoldThePieceAreWarnedAboutAgainInTheBake) {
  BeginAuthoring();
  struct Case {
    const char* what;
    bool link;
    float width;  // edge width or link widthIn
    float widthOut;
    float radius;
    std::vector<std::string> warnings;
  };
  // An edge needs a width of at least two radii, so 2 with radius 1 passes and 1.5 does not. A
  // link has to narrow by at least four radii: 5 to 1 is exactly 4 and passes, while 8 to 5 is 3
  // and does not. A link that widens gets the widening warning alone. The two cases with a small
  // corner satisfy the width rule, 4 against 0.6 and 1 against 0.8, so only the margin of 0.4 is
  // reported.
  const std::vector<Case> cases = {
      {"the default edge", false, 4, 0, 1, {}},
      {"an edge exactly two radii wide", false, 2, 0, 1, {}},
      {"an edge narrower than two radii",
       false,
       1.5f,
       0,
       1,
       {"width 1.5 is narrower than its two corner radii (2)"}},
      {"an edge with a corner inside the margin",
       false,
       4,
       0,
       0.3f,
       {"corner radius 0.3 is below the 0.4 m margin"}},
      {"the default link", true, 5, 1, 1, {}},
      {"a link narrowing by less than four radii",
       true,
       8,
       5,
       1,
       {"it narrows by 3, less than its four corner radii (4)"}},
      {"a link widening", true, 1, 5, 1, {"it widens from 1 to 5; a link only narrows"}},
      {"a link with a corner inside the margin",
       true,
       5,
       4,
       0.2f,
       {"corner radius 0.2 is below the 0.4 m margin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Edge and link share this base, so the radius, the refresh and the bake below are written
    // once. Only the widths differ and are set in the branches.
    LevelTerrainCap* piece = nullptr;
    if (c.link) {
      auto* link = Make<LevelTerrainLink>();
      link->widthIn = c.width;
      link->widthOut = c.widthOut;
      piece = link;
    } else {
      auto* edge = Make<LevelTerrainEdge>();
      edge->width = c.width;
      piece = edge;
    }
    piece->cornerRadius = c.radius;
    const std::string name = c.link ? "LevelTerrainLink: '" : "LevelTerrainEdge: '";
    {
      // Lives in its own block so that it ends before the capture for the bake begins, which keeps
      // the warnings of the two steps apart.
      LogCapture log;
      piece->Refresh();
      // The exact number also catches a warning that was not expected; for the pieces that fit it
      // has to be zero.
      EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings.size());
      for (const std::string& warning : c.warnings) {
        EXPECT_TRUE(
            log.Contains(LogLevel::Warning, name + piece->GetName() + "' folds: " + warning))
            << warning;
      }
      EXPECT_GT(piece->meshStats.vertices, 0) << "generated all the same";
    }
    LogCapture bake;
    // Read before the bake, after which the piece no longer exists.
    const std::string pieceName = piece->GetName();
    piece->PrepareForGame();
    for (const std::string& warning : c.warnings) {
      EXPECT_TRUE(bake.Contains(LogLevel::Warning, name + pieceName + "' folds: " + warning));
    }
  }
}

// A bake turns the level object into the runtime piece and removes the item around it. The table
// covers the nine types and adds looks and designers' tags, since these decide the name, the extra
// components and the level's lists.
TEST_F(LevelTerrainItemsTest, EveryVariantBakesIntoItsRuntimePiece) {
  BeginAuthoring();
  struct Case {
    MakePiece make;
    TerrainAppearance appearance;
    std::string tag;  // set by the designer on the item
    std::string runtimeName;
    bool scrollingTop;
    float fadeTime;  // 0: no fading part
  };
  // The plain slab's name ends in its look, or in the bare number when the value has no name, as
  // with 42. The other types have fixed names. A scrolling top comes only with slabs here: the
  // edge with Ramp and the link with Arrows get none.
  const std::vector<Case> cases = {
      {Piece<LevelTerrain>(), TerrainAppearance::Ramp, "HardcoreSection", "Terrain Ramp", true, 0},
      {Piece<LevelTerrain>(), TerrainAppearance::Test2, "", "Terrain Test2", true, 0},
      {Piece<LevelTerrain>(), TerrainAppearance::BonusNew, "BonusPortalPlatform",
       "Terrain BonusNew", false, 0},
      {Piece<LevelTerrain>(), static_cast<TerrainAppearance>(42), "", "Terrain 42", false, 0},
      {Piece<LevelTerrainSlippery>(), TerrainAppearance::Arrows, "", "TerrainSlippery", true, 0},
      {Piece<LevelTerrainTemporary>(), TerrainAppearance::Normal, "HardcoreSection",
       "TerrainTemporary", false, 3.5f},
      {Piece<LevelTerrainEdge>(), TerrainAppearance::Ramp, "BonusPortalPlatform", "TerrainEdge",
       false, 0},
      {Piece<LevelTerrainSlipperyEdge>(), TerrainAppearance::Normal, "", "TerrainSlipperyEdge",
       false, 0},
      {Piece<LevelTerrainTemporaryEdge>(), TerrainAppearance::Normal, "", "TerrainTemporaryEdge",
       false, 1},
      {Piece<LevelTerrainLink>(), TerrainAppearance::Arrows, "HardcoreSection", "TerrainLink",
       false, 0},
      {Piece<LevelTerrainSlipperyLink>(), TerrainAppearance::Normal, "", "TerrainSlipperyLink",
       false, 0},
      {Piece<LevelTerrainTemporaryLink>(), TerrainAppearance::Normal, "BonusPortalPlatform",
       "TerrainTemporaryLink", false, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runtimeName);
    LevelMeshItem* item = c.make(*this);
    if (!c.tag.empty()) item->GetGameObject()->SetTag(c.tag);
    // The table holds base pointers, and the look and the fade time are declared further down. A
    // cast that does not fit gives null and is skipped, so each piece receives just the settings
    // it has.
    if (auto* slab = dynamic_cast<LevelTerrain*>(item)) slab->appearance = c.appearance;
    if (auto* cap = dynamic_cast<LevelTerrainCap*>(item)) cap->appearance = c.appearance;
    if (auto* t = dynamic_cast<LevelTerrainTemporary*>(item)) t->fadeTime = c.fadeTime;
    if (auto* t = dynamic_cast<LevelTerrainTemporaryEdge*>(item)) t->fadeTime = c.fadeTime;
    if (auto* t = dynamic_cast<LevelTerrainTemporaryLink*>(item)) t->fadeTime = c.fadeTime;
    // The settings were changed after the piece was made, so it is generated again before the
    // meshes are noted.
    item->Refresh();
    // Read from the item and not from the table, because a slippery piece carries its own tag
    // where the table has none.
    const std::string itemTag = item->GetGameObject()->GetTag();
    // The object, the meshes and the list sizes are noted now. The item is gone after the bake,
    // and the level's lists keep growing from case to case, so only the difference counts.
    GameObject* object = item->levelObject();
    const auto meshes = std::make_pair(item->meshForRenderer, item->meshForCollider);
    const size_t platforms = level->bonusLevelPortalPlatform.size();
    const size_t entries = level->hardcoreSectionEntry.size();

    GameObject* itemObject = item->GetGameObject();
    item->PrepareForGame();
    EXPECT_FALSE(itemObject->IsAlive()) << "the item is gone at once";
    ASSERT_TRUE(object->IsAlive());
    EXPECT_EQ(object->GetName(), c.runtimeName);
    // The object used to be a child of the item and has to be moved out before the item is
    // destroyed, or it would go with it.
    EXPECT_EQ(object->GetTransform()->GetParent(), root->GetTransform());
    EXPECT_TRUE(object->IsStatic());
    EXPECT_EQ(object->GetLayer(), Layers::TerrainStatic);
    // Only Slippery survives on the runtime object. A designer's tag is used up in the bake: it
    // puts the object into one of the level's lists and the object itself ends as Untagged.
    EXPECT_EQ(object->GetTag(), itemTag == "Slippery" ? "Slippery" : "Untagged");
    // The same mesh object as before, so nothing was generated again between the last refresh and
    // the bake.
    EXPECT_EQ(object->GetComponent<engine::MeshFilter>()->GetSharedMesh(), meshes.first);
    EXPECT_EQ(object->GetComponent<engine::MeshCollider>()->GetSharedMesh(), meshes.second);

    const auto* renderer = object->GetComponent<engine::MeshRenderer>();
    const auto* terrain = object->GetComponent<Terrain>();
    ASSERT_NE(terrain, nullptr);
    EXPECT_EQ(terrain->level.Get(), level);
    EXPECT_EQ(terrain->theRenderer.Get(), renderer);
    EXPECT_EQ(terrain->appearance, c.appearance);
    const auto* ramp = object->GetComponent<RampTerrain>();
    // Presence is compared with the expectation first, so a missing component fails here and the
    // block below is skipped without a null access.
    EXPECT_EQ(ramp != nullptr, c.scrollingTop);
    if (ramp) {
      EXPECT_EQ(ramp->renderer.Get(), renderer);
    }
    const auto* fading = object->GetComponent<TemporaryTerrain>();
    // A fade time of zero in the table means that the component must be absent, so the temporary
    // cases all use a positive time.
    EXPECT_EQ(fading != nullptr, c.fadeTime > 0);
    if (fading) {
      EXPECT_EQ(fading->fadeTime, c.fadeTime);
      EXPECT_EQ(fading->level.Get(), level);
    }

    // Neither list may change for a piece without a tag, and a tagged piece may add to its own
    // list only, once.
    EXPECT_EQ(level->bonusLevelPortalPlatform.size(),
              platforms + (c.tag == "BonusPortalPlatform" ? 1 : 0));
    EXPECT_EQ(level->hardcoreSectionEntry.size(), entries + (c.tag == "HardcoreSection" ? 1 : 0));
    if (!c.tag.empty()) {
      const auto& list = c.tag == "HardcoreSection" ? level->hardcoreSectionEntry
                                                    : level->bonusLevelPortalPlatform;
      // The list has to hold the level object that lives on, not the item that was destroyed.
      EXPECT_EQ(list.back().Get(), object);
    }
  }
}

// Through the root: a course whose pieces fit bakes clean; a folded piece makes the bake report
// its warning, so no folded piece ships.
TEST_F(LevelTerrainItemsTest, AFoldedPieceFailsTheLevelsBake) {
  BeginAuthoring();
  auto* ground = Make<LevelTerrain>();
  auto* link = Hang<LevelTerrainLink>(ground, 1, 0);
  // 4 - 0 = 4 is exactly four corner radii of 1, so the link just fits and bakes without a
  // warning.
  link->widthIn = 4;
  link->widthOut = 0;
  auto* narrow = Hang<LevelTerrain>(link, 1, 0);
  Hang<LevelTerrainEdge>(narrow, 1, 0);
  LevelController* controller = LevelController::parentLevel();
  // The link's widths were set after it was hung, so the course has to be refreshed before its
  // bake.
  controller->Refresh(false);
  // An empty text means that the bake had nothing to report.
  EXPECT_EQ(controller->PrepareForGame(), "");
  // Slab, link, slab and edge each leave one runtime piece under the root.
  EXPECT_EQ(root->GetComponentsInChildren<Terrain>().size(), 4u);

  auto* folded = Make<LevelTerrainLink>();
  // With the default outer width of 1 this link narrows by 3 - 1 = 2, less than its four radii.
  folded->widthIn = 3;
  controller->Refresh(false);
  // The second bake finds only the new link still to be turned into a runtime piece, as the items
  // of the first are gone.
  const std::string problems = controller->PrepareForGame();
  // Looks for the start of the message only, as the returned text may hold more around it.
  EXPECT_NE(
      problems.find("'" + std::string("Terrain Link ") + Id(*folded) + "' folds: it narrows by 2"),
      std::string::npos)
      << problems;
}

}  // namespace
}  // namespace game::testing
