// Copies of every obstacle item made by the authoring tools: a copy keeps every setting of the
// original, and reshaping it regenerates meshes of its own, leaving the original as it was.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelFile.h"
#include "src/foundation/Layers.h"
#include "src/level/LevelComponents.h"
#include "tests/authoring/items/ObstacleItemScene.h"

namespace game::testing {
namespace {

using engine::GameObject;

// Checks obstacle items by duplicating them: each listed item is built, given settings and
// refreshed, then copied with Instantiate, and the copy alone is given other settings. Shapes
// takes a snapshot of the meshes under an object, and the verdict comes from comparing snapshots
// taken before and after the copy is reshaped. The order matters: the original must be refreshed
// before its snapshot, and the settings of the two are compared before the copy gets its own.
class ObstacleCopiesTest : public ObstacleItemScene {
 public:
  // What each of the item's filters shows: the mesh, its vertices and uvs as they are now, and
  // the scale it is drawn at.
  struct Shape {
    const engine::Mesh* mesh = nullptr;
    std::vector<engine::Vector3> vertices;
    std::vector<engine::Vector2> uvs;
    engine::Vector3 scale{1, 1, 1};
    // The mesh is compared by address and the rest by value, so a filter given another mesh object
    // counts as changed even if its vertices are equal.
    bool operator==(const Shape&) const = default;
  };
  static std::vector<Shape> Shapes(const GameObject& item) {
    std::vector<Shape> shapes;
    for (const engine::MeshFilter* filter :
         item.GetComponentsInChildren<engine::MeshFilter>(true)) {
      const auto& mesh = filter->GetSharedMesh();
      // A filter without a mesh adds no entry, so one that loses its mesh shortens the list and
      // still makes the comparison fail.
      if (!mesh) continue;
      // Vertices are copied into the snapshot, so a later edit of the same mesh in place cannot
      // change what was recorded.
      Shape shape{mesh.get(),
                  mesh->GetVertices(),
                  {},
                  filter->GetGameObject()->GetTransform()->GetLossyScale()};
      mesh->GetUVs(0, shape.uvs);
      shapes.push_back(std::move(shape));
    }
    return shapes;
  }
};

TEST_F(ObstacleCopiesTest, ACopyKeepsItsSettingsAndReshapesOnlyItself) {
  BeginAuthoring();
  struct Case {
    std::string type;
    // True loads the item's template and looks the component up with find; false starts from a
    // bare object and lets add attach it.
    bool templated;
    // Applied to the original first, then `reshape` to the copy.
    nlohmann::ordered_json settings;
    nlohmann::ordered_json reshape;
  };
  const std::vector<Case> cases = {
      {"LevelMovingPlatform", false, {{"platformWidth", 5}}, {{"platformWidth", 7}}},
      {"LevelPushBox", false, {{"size", {1.5, 1.5, 1.5}}}, {{"size", {2.5, 1, 1}}}},
      {"LevelPushSmallBoxes", false, {{"size", {2, 1, 1}}}, {{"size", {3, 2, 1}}}},
      {"LevelSpeedBump", false, {{"length", 6}}, {{"length", 9}}},
      {"LevelHammer", false, {{"hammerLength", 3}}, {{"hammerLength", 5}}},
      {"LevelBalancePlatform", true, {{"platformWidth", 3}}, {{"platformWidth", 6}}},
      {"LevelHingePlatform", true, {{"platformWidth", 2}}, {{"platformWidth", 4}}},
      {"LevelConveyor", true, {{"width", 3}}, {{"width", 7}}},
      {"LevelRoadblock", true, {{"size", 3}}, {{"size", 6}}},
      {"LevelTrampoline", true, {{"size", 2}}, {{"size", 3}}},
      {"LevelPushBall", true, {{"size", 1.5}}, {{"size", 2}}},
      {"LevelObjectSpawner", true, {{"size", 1.5}}, {{"size", 2}}},
      {"LevelProjectileSpawner", true, {{"length", 6}}, {{"length", 10}}},
  };
  for (const Case& c : cases) {
    const LevelFile::ItemType* type = LevelFile::FindItemType(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    LevelItem* original = nullptr;
    if (c.templated) {
      const GameObject* source = engine::Resources::LoadTemplate("Prefabs/_Authoring/" + c.type);
      ASSERT_NE(source, nullptr) << c.type;
      original = type->find(*engine::Instantiate(source, root->GetTransform()));
    } else {
      GameObject* object = GameObject::Create(c.type);
      object->GetTransform()->SetParent(root->GetTransform());
      original = type->add(*object);
    }
    ASSERT_NE(original, nullptr) << c.type;
    std::string error;
    ASSERT_TRUE(type->readSettings(*original, c.settings, error)) << c.type << ": " << error;
    original->Refresh();
    const auto before = Shapes(*original->GetGameObject());
    // With no shapes at all, the last check would compare two empty lists and prove nothing.
    ASSERT_FALSE(before.empty()) << c.type;

    GameObject* copied = engine::Instantiate(original->GetGameObject(), root->GetTransform());
    LevelItem* copy = type->find(*copied);
    ASSERT_NE(copy, nullptr) << c.type;
    EXPECT_EQ(LevelFile::SettingsOf(*copy), LevelFile::SettingsOf(*original)) << c.type;
    // For LevelMovingPlatform the original stays at width 5 while the copy goes to 7; a mesh
    // shared by both would show up in the original's snapshot.
    ASSERT_TRUE(type->readSettings(*copy, c.reshape, error)) << c.type << ": " << error;
    copy->Refresh();
    EXPECT_NE(Shapes(*copied), before) << c.type << ": the copy did not change shape";
    EXPECT_EQ(Shapes(*original->GetGameObject()), before) << c.type << ": the original changed";
  }
}

}  // namespace
}  // namespace game::testing
