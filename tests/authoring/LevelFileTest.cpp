// The level authoring file: written, read and written again it gives the same bytes; each kind of
// bad file is refused with the file, item and field; loading builds the scene the editor would
// have saved (fields before the creation hooks, links by id, a disagreeing children list left for
// the root's repair, the refresh) with the authoring mode on only while it runs; the ids handed
// out while a level is loaded are pinned to its name. The tool's own run (exit codes, old output
// kept, two bakes alike) is app/tools/levelbake/LevelbakeRun.cmake.
#include <gtest/gtest.h>

#include <cstdlib>

#include "SourceDir.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Files.h"
#include "src/authoring/AuthoringComponents.h"
#include "src/authoring/LevelBaker.h"
#include "src/authoring/LevelController.h"
#include "src/authoring/LevelFile.h"
#include "src/authoring/LevelTerrain.h"
#include "src/foundation/Single.h"
#include "src/foundation/Utils.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"

namespace game {
namespace {

const std::string DEMO = std::string(VANTU_SOURCE_DIR) + "/levels/examples/bake-demo.level.json";

// Two terrain pieces, the second hung on the end of the first.
constexpr const char* SMALL = R"({"format": 1, "name": "002_v01", "level": {"prefix": "test"},
  "items": [
    {"id": 1, "type": "LevelTerrain", "name": "A", "children": [2],
     "settings": {"appearance": "Ramp", "backbone": {"zScale": 6, "widthInitial": 4}}},
    {"id": 2, "type": "LevelTerrain", "name": "B", "anchor": {"parent": 1, "surface": 1},
     "pivot": {"point": [0.25, 0.5]}, "settings": {"backbone": {"zScale": 4}}}
  ]})";

// The level tools' pass: an engine that has quit, the real content, the program's components.
class LevelFileTest : public ::testing::Test {
 protected:
  LevelFileTest() {
    Singles::ResetForTests();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::PhysicsComponents::Register();
    LevelComponents::Register();
    AuthoringComponents::Register();
    engine.RequestQuit();
  }
  ~LevelFileTest() override {
    LevelFile::End();
    Singles::ResetForTests();
  }

  static LevelFileDocument Read(const std::string& text) {
    LevelFile::ReadResult read = LevelFile::Read(text, "t.level.json");
    EXPECT_TRUE(read.document) << read.error;
    return read.document ? *read.document : LevelFileDocument{};
  }

  engine::Engine engine;
};

TEST_F(LevelFileTest, WrittenReadAndWrittenAgainGivesTheSameBytes) {
  for (const std::string& text : {std::string(SMALL), *engine::Files::ReadAllText(DEMO)}) {
    const std::string first = LevelFile::Write(Read(text));
    const std::string second = LevelFile::Write(Read(first));
    EXPECT_EQ(first, second);
  }
  // Field order, every key written, the float's own shortest text.
  LevelFileDocument document = Read(SMALL);
  document.items[0].offsetPosition = engine::Vector3(0.1f, 1e-7f, -3.25f);
  const std::string text = LevelFile::Write(document);
  EXPECT_NE(text.find("\"offsetPosition\": [\n                0.1,\n                1e-07,\n"
                      "                -3.25\n"),
            std::string::npos)
      << text;
  const size_t id = text.find("\"id\": 1");
  const size_t settings = text.find("\"settings\"");
  const size_t appearance = text.find("\"appearance\": \"Ramp\"");
  EXPECT_TRUE(id < settings && settings < appearance);
  EXPECT_EQ(Read(text).items[0].offsetPosition, engine::Vector3(0.1f, 1e-7f, -3.25f));
}

TEST_F(LevelFileTest, BadFilesAreRefusedNamingTheFileItemAndField) {
  struct Case {
    const char* what;
    std::string text;
    const char* error;
  };
  auto items = [](const std::string& list) {
    return R"({"format": 1, "name": "002_v01", "items": [)" + list + "]}";
  };
  const std::string terrain = R"({"id": 1, "type": "LevelTerrain")";
  const std::vector<Case> cases = {
      {"not JSON", R"({"format": 1,)", "t.level.json: "},
      {"another format", R"({"format": 2, "name": "002_v01", "items": []})",
       "t.level.json: (document).format: expected format 1"},
      {"unknown top key", R"({"format": 1, "name": "002_v01", "items": [], "theme": 2})",
       "t.level.json: (document).theme: unknown key"},
      {"no items", R"({"format": 1, "name": "002_v01"})", "(document).items: missing"},
      {"a name that is no level name", R"({"format": 1, "name": "level one", "items": []})",
       "(document).name: expected <id>_v<version>"},
      {"four collectable groups",
       R"({"format": 1, "name": "002_v01", "controller": {"collectableGroupsTypes":
         ["coin", "coin", "coin", "coin"]}, "items": []})",
       "(document).controller: one entry per collectable group (5)"},
      {"unknown level field",
       R"({"format": 1, "name": "002_v01", "level": {"theme": 1}, "items": []})",
       "(document).level.theme: unknown field"},
      {"unknown look",
       R"({"format": 1, "name": "002_v01", "level": {"skinWalls": "Glass"}, "items": []})",
       "(document).level.skinWalls: unknown value 'Glass' of obstacle look"},
      {"no id", items(R"({"type": "LevelTerrain"})"), "items[0].id: missing"},
      {"id 0", items(R"({"id": 0, "type": "LevelTerrain"})"),
       "items[0] (id 0).id: ids are positive"},
      {"dangling child", items(terrain + R"(, "children": [1, 9]})"),
       "items[0] (id 1).children[1]: no item has the id 9"},
      {"zero rotation", items(terrain + R"(, "offsetRotation": [0, 0, 0, 0]})"),
       "items[0] (id 1).offsetRotation: a quaternion of length 0"},
      {"a wrong kind of value", items(terrain + R"(, "settings": {"backbone": {"zScale": "4"}}})"),
       "items[0] (id 1).settings.backbone.zScale: expected a number"},
      {"an unknown backbone field", items(terrain + R"(, "settings": {"backbone": {"z": 4}}})"),
       "items[0] (id 1).settings.backbone.z: unknown field"},
  };
  for (const Case& c : cases) {
    LevelFile::ReadResult read = LevelFile::Read(c.text, "t.level.json");
    EXPECT_FALSE(read.document) << c.what;
    EXPECT_NE(read.error.find(c.error), std::string::npos) << c.what << "\n" << read.error;
  }
}

TEST_F(LevelFileTest, LoadingBuildsTheSavedSceneAndRefreshesIt) {
  LevelFileDocument document = Read(SMALL);
  LevelFile::Loaded loaded = LevelFile::Build(document);
  ASSERT_TRUE(loaded.controller) << loaded.error;
  EXPECT_FALSE(engine::Application::IsAuthoringMode()) << "on only while loading";
  engine::Transform* root = loaded.controller->GetTransform();
  EXPECT_EQ(root->GetGameObject()->GetName(), "LEVEL");
  EXPECT_EQ(loaded.level->id, 2);
  EXPECT_EQ(loaded.level->version, 1);
  EXPECT_EQ(loaded.level->prefix, "test");

  auto* a = engine::GameObject::Find("LEVEL/Terrain 1")->GetComponent<LevelTerrain>();
  auto* b = engine::GameObject::Find("LEVEL/Terrain 2")->GetComponent<LevelTerrain>();
  ASSERT_TRUE(a && b) << "the refresh names the pieces by id";
  EXPECT_EQ(a->instanceId, 1);
  EXPECT_EQ(a->appearance, TerrainAppearance::Ramp);
  EXPECT_EQ(b->anchorParent.Get(), a);
  ASSERT_EQ(a->anchoredChildren.size(), 1u);
  EXPECT_EQ(a->anchoredChildren[0].Get(), b);
  // The saved pivot point, not the one Init puts on a new item.
  EXPECT_EQ(b->pivotSurfacePoint, engine::Vector2(0.25f, 0.5f));
  // Settings were in place before the creation hooks: the first mesh is the 6 m one.
  const auto mesh = a->levelObject()->GetComponent<engine::MeshFilter>()->GetSharedMesh();
  ASSERT_TRUE(mesh);
  EXPECT_NEAR(mesh->GetBounds().Size().z, 6, 0.01f);
  // The second piece starts where the first ends, 6 m along.
  EXPECT_NEAR(b->GetPosition(EditSpace::World).z, 6, 1e-3f);
}

TEST_F(LevelFileTest, AChildrenListThatDisagreesIsLeftForTheRootsRepair) {
  // B names A as its parent, but A lists nobody.
  std::string text = SMALL;
  text.replace(text.find(R"("children": [2],)"), 16, "");
  LevelFileDocument document = Read(text);
  ASSERT_TRUE(document.items[0].children.empty());
  engine::LogCapture log;
  LevelFile::Loaded loaded = LevelFile::Build(document);
  ASSERT_TRUE(loaded.controller) << loaded.error;
  std::string lines;
  for (const engine::LogEntry& entry : log.Entries()) lines += entry.message + "\n";
  // The creation hooks have named the pieces by now.
  EXPECT_NE(lines.find("Warning : parent 'Terrain 1' does not know child 'Terrain 2' (fixed)"),
            std::string::npos)
      << lines;
  auto* a = engine::GameObject::Find("LEVEL/Terrain 1")->GetComponent<LevelTerrain>();
  ASSERT_EQ(a->anchoredChildren.size(), 1u);
}

TEST_F(LevelFileTest, IdsHandedOutWhileALevelLoadsArePinnedToItsName) {
  auto idsOf = [&](const std::string& text) {
    LevelFile::Loaded loaded = LevelFile::Build(Read(text));
    EXPECT_TRUE(loaded.controller) << loaded.error;
    std::vector<int64_t> ids = {Utils::GetUniqueID(), Utils::GetUniqueID()};
    engine::DestroyImmediate(loaded.controller->GetGameObject());
    LevelFile::End();
    return ids;
  };
  const std::vector<int64_t> first = idsOf(SMALL);
  Utils::GetUniqueID();  // whatever else the process hands out in between
  const std::vector<int64_t> again = idsOf(SMALL);
  EXPECT_EQ(first, again);
  EXPECT_EQ(first[1], first[0] + 1);
  EXPECT_GT(first[0], 0);
  std::string other = SMALL;
  other.replace(other.find("002_v01"), 7, "003_v01");
  const std::vector<int64_t> third = idsOf(other);
  EXPECT_GE(std::llabs(third[0] - first[0]), 65536) << "levels draw from ranges of their own";
}

TEST_F(LevelFileTest, ARunningEngineIsRefused) {
  engine::Engine running;
  LevelFile::Loaded loaded = LevelFile::Build(Read(SMALL));
  EXPECT_FALSE(loaded.controller);
  EXPECT_EQ(loaded.error, "the authoring pass needs an engine that is not running");
}

TEST_F(LevelFileTest, TheDemoBakesCleanlyWithEveryPieceAndReloadsAlike) {
  LevelFileDocument document = Read(*engine::Files::ReadAllText(DEMO));
  LevelBakeOutput output = LevelBaker::Bake(document);
  ASSERT_TRUE(output.ok()) << output.errors[0];
  EXPECT_EQ(output.resource, "LevelPrefabs/bake_001_v01/bake_001_v01");
  const auto& parts = output.description["parts"];
  EXPECT_EQ(parts["Terrain"], 8);  // six slabs, the link and the cap
  EXPECT_EQ(parts["TemporaryTerrain"], 1);
  EXPECT_EQ(parts["Pipe"], 2);
  EXPECT_EQ(output.description["lists"]["hardcoreSectionEntry"], 1);
  EXPECT_TRUE(output.description["slots"]["mainLight"]);
  EXPECT_FALSE(output.description["poses"]["hardcoreSectionLocation"].is_null());
  EXPECT_FALSE(output.description["poses"]["panoramaPoint"].is_null());
  EXPECT_EQ(engine::GameObject::Find("LEVEL"), nullptr) << "nothing of the level stays";
  EXPECT_EQ(engine::GameObject::Find("bake_001_v01"), nullptr);
  // Two bakes in one run write the same template.
  EXPECT_EQ(LevelBaker::Bake(document).templateText, output.templateText);
}

}  // namespace
}  // namespace game
