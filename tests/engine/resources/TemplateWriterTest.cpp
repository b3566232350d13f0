// The template writer against the reader: a tree written and read back is the same tree (names,
// settings, fields, references by path into same-named siblings, meshes beside the document) and
// writes the same bytes again, indented or compact; trees the reader could not rebuild are refused,
// naming the spot. Also the content roots: the first root that has a resource's file wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "ResourceFolder.h"
#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Scene.h"
#include "engine/math/Quat.h"
#include "engine/mesh/MeshFile.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateReader.h"
#include "engine/resources/TemplateWriter.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

// One member for each kind of value the round trip has to carry: a number, references to an
// object, a component and a template, a list and a material. "target" and "spawn" have the same
// type on purpose, since a reference into the tree and one to a template must be written
// differently.
struct Beacon : Component {
  float weight = 1;
  Ref<GameObject> target;
  Ref<Beacon> partner;
  Ref<GameObject> spawn;
  std::vector<Ref<GameObject>> marks;
  std::shared_ptr<Material> look;
  // These strings are the keys in the document. NthReferencesThatNameNoObjectAreErrors writes
  // "target" by hand, so renaming that key here means changing its JSON too.
  static constexpr auto Fields() {
    return std::make_tuple(Field("weight", &Beacon::weight), Field("target", &Beacon::target),
                           Field("partner", &Beacon::partner), Field("spawn", &Beacon::spawn),
                           Field("marks", &Beacon::marks), Field("look", &Beacon::look));
  }
};

// Known to the engine but not to templates.
struct EditorOnly : Component {};

class TemplateWriting : public ::testing::Test {
 protected:
  // Runs before Level(), which uses layer 9 and loads Coin and Pipe by path. EditorOnly is not
  // registered, and the first refusal case depends on that.
  void SetUp() override {
    Resources::RegisterComponent<Beacon>();
    Resources::RegisterBuiltInComponents();
    LayerMask::SetLayerName(9, "Terrain Static");
    folder.Write("Prefabs/Coin.object.json",
                 R"({"format": 1, "root": {"name": "Coin", "tag": "Collectable"}})");
    folder.Write("Materials/Pipe.material.json", R"({"shader": "Standard"})");
  }
  // Layer names are shared by the whole process, so without the reset "Terrain Static" would still
  // be set in the next test.
  void TearDown() override { LayerMask::ResetNames(); }

  // A null parent leaves the object at the top of the live scene, which is how the tests make tree
  // roots and objects outside a tree.
  GameObject* Make(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, &scene());
    if (parent) go->GetTransform()->SetParent(parent->GetTransform(), false);
    return go;
  }
  Scene& scene() { return engine.GetLiveScene(); }

  // A level-like tree: three blocks named alike under the root, the beacon on the root naming
  // the third of them, a second beacon, a template and a material; one mesh on two blocks.
  GameObject* Level() {
    // Child order matters to the tests, which index it: 0 to 2 are the blocks, 3 is the pipe.
    GameObject* root = Make("bake_001_v01", nullptr);
    auto mesh = std::make_shared<Mesh>("Terrain 7");
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}});
    mesh->SetTriangles(std::vector<uint32_t>{0, 1, 2}, 0);
    for (int i = 0; i < 3; ++i) {
      GameObject* block = Make("Terrain Normal", root);
      block->SetLayer(9);
      block->SetStatic(true);
      // Gives z = 0, 4.1 and 8.2 in floats. The test compares them exactly, so the written text
      // has to keep enough digits to restore the same float.
      block->GetTransform()->SetLocalPosition(Vector3(0, 0, 4.1f * static_cast<float>(i)));
      if (i < 2) block->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    }
    GameObject* pipe = Make("Pipe", root);
    pipe->SetActive(false);
    pipe->GetTransform()->SetLocalRotation(Quat::Euler(Vector3(0, 33.3f, 0)));
    pipe->AddComponent<EditorOnly>();
    Beacon* first = root->AddComponent<Beacon>();
    Beacon* second = pipe->AddComponent<Beacon>();
    // A second beacon on the same object, so "partner" below has to say which of two components of
    // one type it means, not just which object.
    pipe->AddComponent<Beacon>()->weight = 3;
    first->weight = 0.1f;
    // Child 2 shares its name with children 0 and 1, so the path alone would fit three objects.
    first->target = Ref<GameObject>(root->GetTransform()->GetChild(2)->GetGameObject());
    first->partner = Ref<Beacon>(pipe->GetComponents<Beacon>()[1]);
    first->spawn = Ref<GameObject>(Resources::LoadTemplate("Prefabs/Coin"));
    // The empty reference at the end must survive as an entry; dropping it would shorten the list
    // to two.
    first->marks = {Ref<GameObject>(root), Ref<GameObject>(pipe), Ref<GameObject>()};
    second->look = Resources::LoadMaterial("Materials/Pipe");
    return root;
  }

  static TemplateWriter::Options LeaveOutEditorOnly() {
    // The cast gives a non-null pointer just for EditorOnly, and that pointer turned into a bool
    // is the answer "leave it out".
    return {.leaveOut = [](const Component& c) { return dynamic_cast<const EditorOnly*>(&c); }};
  }

  // Writes the document and its side meshes under LevelPrefabs/<name>/ and loads it back.
  GameObject* WriteAndLoad(const TemplateWriter::Result& written, const std::string& name) {
    // EXPECT is used because a fatal ASSERT needs a function that returns void. Callers check the
    // returned pointer instead.
    EXPECT_TRUE(written.ok) << written.error;
    const auto dir = folder.Path() / "LevelPrefabs" / name;
    folder.Write(dir / (name + ".object.json"), written.text);
    // The side files go into the document's own folder, as their names carry no folder:
    // Terrain_7.mesh lies beside bake_001_v01.object.json. They must be there before the load
    // below.
    for (const auto& side : written.meshes)
      EXPECT_TRUE(MeshFile::Write(*side.mesh, dir / side.file));
    return Resources::LoadTemplate("LevelPrefabs/" + name + "/" + name);
  }

  Engine engine;
  testing::ResourceFolder folder;
};

TEST_F(TemplateWriting, TreeReadBackIsTheSameTreeAndWritesTheSameBytes) {
  GameObject* original = Level();
  const TemplateWriter::Result written = TemplateWriter::Write(*original, LeaveOutEditorOnly());
  ASSERT_TRUE(written.ok) << written.error;
  // One mesh object, one side file, however many filters show it.
  ASSERT_EQ(written.meshes.size(), 1u);
  // The mesh is named "Terrain 7"; the space becomes an underscore in the file name.
  EXPECT_EQ(written.meshes[0].file, "Terrain_7.mesh");

  GameObject* copy = WriteAndLoad(written, "bake_001_v01");
  ASSERT_NE(copy, nullptr);
  Transform* t = copy->GetTransform();
  ASSERT_EQ(t->GetChildCount(), 4);
  for (int i = 0; i < 3; ++i) {
    const GameObject* block = t->GetChild(i)->GetGameObject();
    EXPECT_EQ(block->GetName(), "Terrain Normal");
    EXPECT_EQ(block->GetLayer(), 9);
    EXPECT_TRUE(block->IsStatic());
    EXPECT_EQ(block->GetTransform()->GetLocalPosition().z, 4.1f * static_cast<float>(i));
  }
  GameObject* pipe = t->GetChild(3)->GetGameObject();
  EXPECT_FALSE(pipe->IsActiveSelf());
  EXPECT_EQ(pipe->GetTransform()->GetLocalRotation(),
            original->GetTransform()->GetChild(3)->GetLocalRotation());
  // The pipe's EditorOnly is gone, while both beacons that were added after it remain.
  EXPECT_EQ(pipe->GetComponents<Beacon>().size(), 2u);

  const Beacon* beacon = copy->GetComponent<Beacon>();
  ASSERT_NE(beacon, nullptr);
  EXPECT_EQ(beacon->weight, 0.1f);
  // This and the next check compare with objects of the copy, so a reference still pointing into
  // the original tree would fail.
  EXPECT_EQ(beacon->target.Get(), t->GetChild(2)->GetGameObject()) << "the third same-named block";
  EXPECT_EQ(beacon->partner.Get(), pipe->GetComponents<Beacon>()[1]);
  EXPECT_EQ(beacon->spawn.Get(), Resources::LoadTemplate("Prefabs/Coin"));
  ASSERT_EQ(beacon->marks.size(), 3u);
  EXPECT_EQ(beacon->marks[0].Get(), copy);
  EXPECT_EQ(beacon->marks[1].Get(), pipe);
  EXPECT_FALSE(beacon->marks[2]);
  EXPECT_EQ(pipe->GetComponent<Beacon>()->look, Resources::LoadMaterial("Materials/Pipe"));
  const auto a = t->GetChild(0)->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh();
  const auto b = t->GetChild(1)->GetGameObject()->GetComponent<MeshFilter>()->GetSharedMesh();
  ASSERT_TRUE(a);
  EXPECT_EQ(a, b) << "one side file reads as one mesh";
  EXPECT_EQ(a->GetVertexCount(), 3);

  // Equal text also covers settings that have no check of their own above, as far as the writer
  // puts them out.
  const TemplateWriter::Result again = TemplateWriter::Write(*copy, LeaveOutEditorOnly());
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.text, written.text);
}

// The compact form (baked levels) is the same document on one line, and reads back alike.
TEST_F(TemplateWriting, CompactDocumentIsTheIndentedOneOnOneLine) {
  GameObject* original = Level();
  const TemplateWriter::Result indented = TemplateWriter::Write(*original, LeaveOutEditorOnly());
  TemplateWriter::Options compact = LeaveOutEditorOnly();
  compact.pretty = false;
  const TemplateWriter::Result written = TemplateWriter::Write(*original, compact);
  ASSERT_TRUE(indented.ok) << indented.error;
  ASSERT_TRUE(written.ok) << written.error;
  // The first newline has to be the last character, so the document is one line that still ends in
  // a newline.
  EXPECT_EQ(written.text.find('\n'), written.text.size() - 1);
  EXPECT_EQ(written.text.find(": "), std::string::npos);
  // ordered_json keeps keys in the order they were read and compares them in that order, so the
  // two forms must agree on key order as well as on values.
  EXPECT_EQ(nlohmann::ordered_json::parse(written.text),
            nlohmann::ordered_json::parse(indented.text));

  // The file is called bake_002_v01 while the root inside is still bake_001_v01. The equal text
  // below shows that the name comes from the document and not from the path.
  GameObject* copy = WriteAndLoad(written, "bake_002_v01");
  ASSERT_NE(copy, nullptr);
  const TemplateWriter::Result again = TemplateWriter::Write(*copy, LeaveOutEditorOnly());
  ASSERT_TRUE(again.ok) << again.error;
  EXPECT_EQ(again.text, indented.text);
}

TEST_F(TemplateWriting, TreesTheReaderCouldNotRebuildAreRefused) {
  // "spoil" puts a single fault into a fresh root, and "error" is the complete message, including
  // the path of the spot.
  struct Case {
    const char* what;
    std::function<void(GameObject& root)> spoil;
    const char* error;
  };
  const std::vector<Case> cases = {
      {"editor-only component kept", [](GameObject& root) { root.AddComponent<EditorOnly>(); },
       "bake_001_v01: components[0] (EditorOnly): no template may name this component type"},
      {"reference out of the tree",
       [&](GameObject& root) {
         root.AddComponent<Beacon>()->target = Ref<GameObject>(Make("Elsewhere", nullptr));
       },
       "bake_001_v01: components[0] (Beacon): a reference to 'Elsewhere', outside the tree and "
       "no template"},
      {"material made in code",
       [](GameObject& root) { root.AddComponent<Beacon>()->look = std::make_shared<Material>(); },
       "bake_001_v01: components[0] (Beacon): a material made in code has no resource path"},
      {"slash in a name", [&](GameObject& root) { Make("Left/Right", &root); },
       "bake_001_v01/Left/Right: a name with '/' cannot be told from a path"},
  };
  for (const Case& c : cases) {
    // A new root for each case keeps the spoiling component at index 0, as the messages expect.
    // Write then runs with default options, so EditorOnly is not left out.
    GameObject* root = Make("bake_001_v01", nullptr);
    c.spoil(*root);
    const TemplateWriter::Result result = TemplateWriter::Write(*root);
    EXPECT_FALSE(result.ok) << c.what;
    EXPECT_TRUE(result.text.empty()) << c.what;
    EXPECT_EQ(result.error, c.error) << c.what;
    DestroyImmediate(root);
  }
}

// "nth" holds a zero-based count for each name of the path, among siblings of that name. For
// "A/B", [0, 1] would be the second B under the first A; [0, 2] asks for a third B where the
// document has two.
TEST_F(TemplateWriting, NthReferencesThatNameNoObjectAreErrors) {
  struct Case {
    const char* nth;
    const char* error;
  };
  const Case cases[] = {
      {"[0]", "\"nth\" needs one count per name of the path (2)"},
      {"[0, -1]", "\"nth\" holds counts 0, 1, ..."},
      {"[0, 2]", "fewer than 3 named 'B'"},
  };
  for (const Case& c : cases) {
    const std::string document =
        std::string(R"({"format": 1, "root": {"name": "R", "components": [{"type": "Beacon", )") +
        R"("target": {"ref": "A/B", "nth": )" + c.nth +
        R"(}}], "children": [{"name": "A", "children": [{"name": "B"}, {"name": "B"}]}]}})";
    folder.Write("Prefabs/Bad.object.json", document);
    // Opened anew for each case and before the load, so a message from an earlier case cannot
    // satisfy the check.
    LogCapture log;
    // The cases rewrite one path, so nothing kept from an earlier load may answer for the new
    // text.
    Resources::ClearCache();
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bad"), nullptr) << c.nth;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.nth;
  }
}

TEST(ContentRoots, TheFirstRootThatHasTheFileWins) {
  testing::TempFolder build;
  testing::TempFolder source;
  build.Write("LevelPrefabs/a/a.object.json", "{}");
  source.Write("LevelPrefabs/a/a.object.json", "{}");
  source.Write("Settings/b.json", "{}");
  // The roots are shared state. They are put back at the end, and the checks use EXPECT so that a
  // failure does not skip that line.
  const auto previous = Resources::Roots();
  Resources::SetRoots({build.Path(), source.Path()});
  EXPECT_EQ(Resources::FileFor("LevelPrefabs/a/a", ".object.json"),
            build.Path() / "LevelPrefabs/a/a.object.json");
  EXPECT_EQ(Resources::FileFor("Settings/b", ".json"), source.Path() / "Settings/b.json");
  EXPECT_EQ(Resources::FileFor("Settings/c", ".json"), std::nullopt);
  // The single root is the last of the list, the source folder, although lookups try the build
  // folder first.
  EXPECT_EQ(Resources::Root(), source.Path());
  Resources::SetRoots(previous);
}

TEST(ContentRoots, TheEnvironmentFolderReplacesBoth) {
  const auto previous = Resources::Roots();
  const char* before = std::getenv("VANTU_CONTENT_DIR");
  // Copied into a string because setenv and unsetenv may invalidate the pointer that getenv
  // returned.
  const std::string kept = before ? before : "";
  setenv("VANTU_CONTENT_DIR", "/tmp/fixture-content", 1);
  // The variable takes effect through ResetRoots, so each change to it is followed by a reset.
  Resources::ResetRoots();
  EXPECT_EQ(Resources::Roots(), std::vector<std::filesystem::path>{"/tmp/fixture-content"});
  unsetenv("VANTU_CONTENT_DIR");
  Resources::ResetRoots();
  // With the variable unset there are two roots, build before source. VANTU_CONTENT_DIR here is a
  // compile-time macro that shares its name with the environment variable.
  EXPECT_EQ(Resources::Roots(),
            (std::vector<std::filesystem::path>{Resources::BuildRoot(), VANTU_CONTENT_DIR}));
  if (before) setenv("VANTU_CONTENT_DIR", kept.c_str(), 1);
  Resources::SetRoots(previous);
}

}  // namespace
}  // namespace engine
