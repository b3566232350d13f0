// Templates as JSON documents and as code builders: the tree, its fields and references, and the
// errors that name the file, object and field.
#include <gtest/gtest.h>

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

namespace engine {
namespace {

// A component with one field of each kind the template reader has to fill: numbers, text, a
// vector, references to an object, a component, a transform and a template, and a list of
// references. The field awakened is left out of Fields, so no document can set it and it counts
// only real Awake calls.
struct Spinner : Component {
  float speed = 1;
  int turns = 0;
  std::string label;
  Vector3 axis{0, 1, 0};
  Ref<GameObject> target;
  Ref<Spinner> partner;
  Ref<Transform> pivot;
  Ref<GameObject> spawn;
  std::vector<Ref<GameObject>> marks;
  int awakened = 0;
  void Awake() override { ++awakened; }
  // The strings are the keys used in documents, and a key not listed here is an error for a
  // component. A new member that documents should set needs an entry.
  static constexpr auto Fields() {
    return std::make_tuple(Field("speed", &Spinner::speed), Field("turns", &Spinner::turns),
                           Field("label", &Spinner::label), Field("axis", &Spinner::axis),
                           Field("target", &Spinner::target), Field("partner", &Spinner::partner),
                           Field("pivot", &Spinner::pivot), Field("spawn", &Spinner::spawn),
                           Field("marks", &Spinner::marks));
  }
};

// Its own field "type" shares the entry key that names the component.
struct Marker : Component {
  // Differs from zero so that a test can tell an untouched default from a cleared value.
  int type = 7;
  int size = 0;
  static constexpr auto Fields() {
    return std::make_tuple(Field("type", &Marker::type), Field("size", &Marker::size));
  }
};

// The main sample document. A "ref" is a path from the root, with an empty path meaning the root
// itself, and "index" counts from 0 among components of the wanted type, so index 1 on Frame is
// its second Spinner. The root's Spinner refers to objects listed after it, so references can be
// resolved only once the whole tree exists. The two mesh children cover a mesh from a side file
// and one written inline.
constexpr const char* GATE = R"({
  "format": 1,
  "root": {
    "name": "FinishGate", "tag": "Finish", "layer": "Obstacle",
    "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
    "components": [
      {"type": "Spinner", "speed": 2.5, "turns": 3, "label": "gate", "axis": {"x": 1, "y": 0, "z": 0},
       "target": {"ref": "Frame/Light"}, "partner": {"ref": "Frame", "index": 1},
       "pivot": {"ref": ""}, "spawn": {"template": "Prefabs/Coin"},
       "marks": [{"ref": "Frame"}, null]}
    ],
    "children": [
      {"name": "Frame", "active": false, "components": [
        {"type": "Spinner", "speed": 4},
        {"type": "Spinner", "enabled": false, "speed": 5}
      ], "children": [{"name": "Light", "static": true}]},
      {"name": "Floor", "components": [{"type": "MeshFilter", "mesh": {"file": "floor.mesh"}}]},
      {"name": "Ramp", "components": [{"type": "MeshFilter", "mesh": {
        "vertices": [0, 0, 0, 0, 0, 1, 1, 0, 0], "submeshes": [{"indices": [0, 1, 2]}]}}]}
    ]
  }
})";

// The tag lets a test recognize the loaded coin through a reference to it.
constexpr const char* COIN = R"({"format": 1, "root": {"name": "Coin", "tag": "Collectable"}})";

// Each test gets its own engine and content folder. Component types and layer names are registered
// by name, and the documents use those names.
class Templates : public ::testing::Test {
 protected:
  // Has to happen before any load: an unregistered component type or an unnamed layer makes the
  // whole document fail.
  void SetUp() override {
    Resources::RegisterComponent<Spinner>();
    Resources::RegisterComponent<Marker>();
    LayerMask::SetLayerName(5, "Obstacle");
  }
  // Layer names are reached through static calls and not through the engine member, so they are
  // reset here to keep the name from reaching other tests.
  void TearDown() override { LayerMask::ResetNames(); }

  // The finish gate with the coin it spawns and the floor mesh its Floor child reads.
  void WriteGate() {
    folder.Write("Prefabs/_Level/FinishGate.object.json", GATE);
    folder.Write("Prefabs/Coin.object.json", COIN);
    Mesh mesh("floor");
    // Four vertices, against three in the inline Ramp mesh, so the vertex count shows which source
    // a mesh came from.
    std::vector<Vector3> vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {1, 0, 1}};
    mesh.SetVertices(vertices);
    std::vector<uint32_t> triangles = {0, 1, 2, 2, 1, 3};
    mesh.SetTriangles(triangles, 0);
    // The file goes into the folder of FinishGate's document because a mesh "file" is looked up
    // there, not from the resource root.
    ASSERT_TRUE(MeshFile::Write(mesh, folder.Path() / "Prefabs/_Level/floor.mesh"));
  }

  // The folder is declared after the engine and so is destroyed before it.
  Engine engine;
  testing::ResourceFolder folder;
};

TEST_F(Templates, DocumentBuildsTheTreeWithFieldsAndReferences) {
  // A fatal failure inside the helper only returns from the helper; this wrapper makes it end the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(WriteGate());

  GameObject* gate = Resources::LoadTemplate("Prefabs/_Level/FinishGate");
  ASSERT_NE(gate, nullptr);
  // Templates live in the engine's dormant scene, apart from live objects.
  EXPECT_EQ(gate->GetScene(), &engine.GetDormantScene());
  EXPECT_EQ(gate->GetName(), "FinishGate");
  EXPECT_EQ(gate->GetTag(), "Finish");
  // The document says "Obstacle", which SetUp bound to layer 5.
  EXPECT_EQ(gate->GetLayer(), 5);
  EXPECT_EQ(gate->GetTransform()->GetLocalPosition(), Vector3(1, 2, 3));
  // Angles are compared with a tolerance because the rotation may not come back exactly as
  // written.
  EXPECT_NEAR(gate->GetTransform()->GetLocalEulerAngles().y, 90, 1e-3);
  EXPECT_EQ(gate->GetTransform()->GetLocalScale(), Vector3(2, 2, 2));

  auto* spinner = gate->GetComponent<Spinner>();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->awakened, 0);  // templates get no callbacks
  EXPECT_FLOAT_EQ(spinner->speed, 2.5f);
  EXPECT_EQ(spinner->turns, 3);
  EXPECT_EQ(spinner->label, "gate");
  EXPECT_EQ(spinner->axis, Vector3(1, 0, 0));
  Transform* frame = gate->GetTransform()->Find("Frame");
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(spinner->target.Get(), frame->Find("Light")->GetGameObject());
  EXPECT_TRUE(frame->Find("Light")->GetGameObject()->IsStatic());
  auto frameSpinners = frame->GetGameObject()->GetComponents<Spinner>();
  ASSERT_EQ(frameSpinners.size(), 2u);
  // Index 1 picks the second Spinner, the one with speed 5 that is also disabled; being disabled
  // does not hide a component from references.
  EXPECT_EQ(spinner->partner.Get(), frameSpinners[1]);
  EXPECT_FALSE(frameSpinners[1]->IsEnabled());
  EXPECT_FLOAT_EQ(frameSpinners[1]->speed, 5);
  // The same empty path would give the root object for a Ref<GameObject>; the field's type decides
  // what is taken from the object found.
  EXPECT_EQ(spinner->pivot.Get(), gate->GetTransform());
  ASSERT_TRUE(spinner->spawn);
  EXPECT_EQ(spinner->spawn->GetTag(), "Collectable");
  // The null entry stays as an empty reference, so the later positions in a list keep their
  // meaning.
  ASSERT_EQ(spinner->marks.size(), 2u);
  EXPECT_EQ(spinner->marks[0].Get(), frame->GetGameObject());
  EXPECT_FALSE(spinner->marks[1]);

  auto* floor = gate->GetTransform()->Find("Floor")->GetComponent<MeshFilter>();
  ASSERT_TRUE(floor && floor->GetSharedMesh());
  EXPECT_EQ(floor->GetSharedMesh()->GetVertexCount(), 4);
  auto* ramp = gate->GetTransform()->Find("Ramp")->GetComponent<MeshFilter>();
  ASSERT_TRUE(ramp && ramp->GetSharedMesh());
  // GetTriangles returns vertex indices, so 3 entries make one triangle.
  EXPECT_EQ(ramp->GetSharedMesh()->GetTriangles(0).size(), 3u);

  // Loaded once, then served from the cache.
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/_Level/FinishGate"), gate);
}

TEST_F(Templates, AFieldNamedTypeLeavesTheEntryKeyToTheComponentType) {
  // The entry's "type" picks the component and is not also stored in the field of that name, which
  // would fail anyway since it holds text and the field is an int.
  folder.Write("Prefabs/Marker.object.json",
               R"({"format": 1, "root": {"name": "M", "components": [)"
               R"({"type": "Marker", "size": 3}]}})");
  GameObject* marker = Resources::LoadTemplate("Prefabs/Marker");
  ASSERT_NE(marker, nullptr);
  ASSERT_NE(marker->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(marker->GetComponent<Marker>()->type, 7) << "keeps its default";
  EXPECT_EQ(marker->GetComponent<Marker>()->size, 3);
}

TEST_F(Templates, InstancesComeAliveWithReferencesIntoTheCopy) {
  ASSERT_NO_FATAL_FAILURE(WriteGate());
  GameObject* gate = Resources::LoadTemplate("Prefabs/_Level/FinishGate");
  ASSERT_NE(gate, nullptr);
  GameObject* copy = Instantiate(gate);
  auto* spinner = copy->GetComponent<Spinner>();
  // Awake has already run when Instantiate returns, while the template's own Spinner stayed at 0.
  EXPECT_EQ(spinner->awakened, 1);
  Transform* frame = copy->GetTransform()->Find("Frame");
  // References within the tree are moved to the copy's own objects. Had they been copied as they
  // are, the copy would point at the dormant template.
  EXPECT_EQ(spinner->target.Get(), frame->Find("Light")->GetGameObject());
  EXPECT_EQ(spinner->pivot.Get(), copy->GetTransform());
  // The template reference stays on the template.
  EXPECT_EQ(spinner->spawn.Get(), Resources::LoadTemplate("Prefabs/Coin"));
  // The inactive child wakes when activated.
  auto frameSpinners = frame->GetGameObject()->GetComponents<Spinner>();
  // Frame is inactive in the document, so instantiating the gate leaves its components asleep.
  EXPECT_EQ(frameSpinners[0]->awakened, 0);
  frame->GetGameObject()->SetActive(true);
  EXPECT_EQ(frameSpinners[0]->awakened, 1);
  EXPECT_EQ(frameSpinners[1]->awakened, 1);  // disabled components still wake
}

TEST_F(Templates, CodeBuildersMakeTemplatesToo) {
  // The builder receives a root that already exists and is named after the last part of the path.
  // The child is created in the root's scene so that the whole template stays in one scene.
  Resources::RegisterTemplate("Prefabs/Built/Box", [](GameObject& root) {
    root.SetTag("PushBox");
    GameObject* child = GameObject::Create("Lid", root.GetScene());
    child->GetTransform()->SetParent(root.GetTransform(), false);
    child->AddComponent<Spinner>()->speed = 9;
  });
  GameObject* box = Resources::LoadTemplate("Prefabs/Built/Box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetName(), "Box");
  EXPECT_EQ(box->GetTag(), "PushBox");
  GameObject* copy = Instantiate(box);
  // The value set by the builder is carried over to the instance, just like a value read from a
  // document.
  EXPECT_FLOAT_EQ(copy->GetComponentInChildren<Spinner>()->speed, 9);
}

TEST_F(Templates, MissingTemplatesLoadAsNoneQuietly) {
  LogCapture log;
  // A template that does not exist is an ordinary answer, a null without an error, so callers may
  // probe for one. The error count is checked before the next load, which does log.
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Nothing"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // A path that climbs out with ".." is refused as a path, and that is reported as an error.
  EXPECT_EQ(Resources::LoadTemplate("../etc/passwd"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "not a resource path"));
}

TEST_F(Templates, MalformedDocumentsNameFileObjectAndField) {
  // The expected text is a fragment that the log has to contain. Most fragments give the object's
  // path, the component's index and type, and the field, in that order, as in "A/B: components[0]
  // (Spiner)".
  struct Case {
    const char* name;
    std::string document;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"typo in a type",
       R"({"format": 1, "root": {"name": "A", "children": [{"name": "B", "components": [{"type": "Spiner"}]}]}})",
       "A/B: components[0] (Spiner): unknown component type 'Spiner'"},
      {"unknown field",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "Spinner", "sped": 2}]}})",
       "A: components[0] (Spinner).sped: unknown field of Spinner"},
      {"wrong field type",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "Spinner", "turns": "many"}]}})",
       "A: components[0] (Spinner).turns: expected"},
      {"missing reference",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "Spinner", "target": {"ref": "Nope"}}]}})",
       "A: components[0] (Spinner).target: no object 'Nope'"},
      {"component reference out of range",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "Spinner", "partner": {"ref": "", "index": 3}}]}})",
       "has no component #3 of type Spinner"},
      {"unknown object key", R"({"format": 1, "root": {"name": "A", "colour": "red"}})",
       "A: colour: unknown key"},
      {"unknown layer", R"({"format": 1, "root": {"name": "A", "layer": "Lava"}})",
       "A: layer: no layer is named 'Lava'"},
      {"bad position", R"({"format": 1, "root": {"name": "A", "position": [1, 2]}})",
       "A: position: expected [x, y, z]"},
      {"nameless child", R"({"format": 1, "root": {"name": "A", "children": [{}]}})",
       "A: name: every object needs a name"},
      {"wrong format", R"({"format": 2, "root": {"name": "A"}})", "format: expected format 1"},
      {"side file outside the folder",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "MeshFilter", "mesh": {"file": "../x.mesh"}}]}})",
       "must lie beside it"},
      {"missing side file",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "MeshFilter", "mesh": {"file": "gone.mesh"}}]}})",
       "A: components[0] (MeshFilter).mesh: mesh file 'gone.mesh'"},
      {"broken JSON", R"({"format": 1, "root": {"name": )", "parse error"},
      // A slab of 1e38 m once kept the physics preparing its collider for minutes.
      {"absurd inline mesh",
       R"({"format": 1, "root": {"name": "A", "components": [{"type": "MeshFilter", "mesh": {
         "vertices": [0, 0, 0, 0, 0, 1e38, 4, 0, 0], "submeshes": [{"indices": [0, 1, 2]}]}}]}})",
       "A: components[0] (MeshFilter).mesh: inline mesh: vertex 1 lies beyond 100000 m from the "
       "origin"},
  };
  // The same path is rewritten for every case, so the cases differ only in their text.
  for (const Case& c : cases) {
    folder.Write("Prefabs/Bad.object.json", c.document);
    // Clears what earlier loads left, so the text just written is what gets read.
    Resources::ClearCache();
    // Counted after the cache is cleared, because clearing may itself remove templates.
    size_t before = engine.GetDormantScene().ObjectCount();
    // A new capture for each case, so a message from an earlier case cannot satisfy this one.
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bad"), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Bad.object.json")) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected))
        << c.name << "\n"
        << (log.Entries().empty() ? std::string("no log") : log.Entries()[0].message);
    // Nothing half-built is left behind.
    EXPECT_EQ(engine.GetDormantScene().ObjectCount(), before) << c.name;
  }
}

// A tree deeper than any made by hand is refused with its depth, whether it comes as text (where
// the JSON reader stops it) or as a document built some other way.
TEST_F(Templates, DeepTreesAreRefusedNotRecursedInto) {
  // "root": {"name": "n", "children": [{"name": "n", ...}]} levels deep, built in place.
  const auto chain = [](int levels) {
    // The root counts as level 1, which is why the loop starts at 1: for levels = 3 it adds two
    // children, one inside the other.
    nlohmann::ordered_json document = {{"format", 1}, {"root", {{"name", "n"}}}};
    // The pointer stays valid because each step adds only below the node it points to and never
    // touches the containers above it.
    nlohmann::ordered_json* node = &document["root"];
    for (int level = 1; level < levels; ++level) {
      (*node)["children"] = nlohmann::ordered_json::array();
      (*node)["children"].push_back({{"name", "n"}});
      node = &(*node)["children"][0];
    }
    return document;
  };
  const size_t before = engine.GetDormantScene().ObjectCount();
  // One depth far past the limit and one just past it, so both a runaway recursion and a limit
  // that is off by one would be noticed.
  for (int levels : {5000, TemplateReader::MAX_DEPTH + 1}) {
    SCOPED_TRACE(levels);
    std::string error;
    // Uses the reader directly on a document already in memory, so the depth check of the JSON
    // text reader plays no part and the template reader has to stop by itself.
    TemplateReader reader(folder.Path() / "Deep.object.json", engine.GetDormantScene());
    EXPECT_EQ(reader.Read(chain(levels), error), nullptr);
    EXPECT_NE(error.find("children: objects nested deeper than " +
                         std::to_string(TemplateReader::MAX_DEPTH) + " levels"),
              std::string::npos)
        << error;
    EXPECT_EQ(engine.GetDormantScene().ObjectCount(), before);
  }
  {
    std::string error;
    TemplateReader reader(folder.Path() / "Deep.object.json", engine.GetDormantScene());
    // Exactly MAX_DEPTH levels must still build, which together with the loop above pins the limit
    // to one value.
    GameObject* root = reader.Read(chain(TemplateReader::MAX_DEPTH), error);
    ASSERT_NE(root, nullptr) << error;
    // Removes the tree at once, because the loop below again compares the scene's object count
    // with before.
    DestroyImmediate(root);
  }

  for (int levels : {5000, TemplateReader::MAX_DEPTH + 1}) {
    SCOPED_TRACE(levels);
    // Writes the text from the outside in: levels - 1 openings, the innermost object, then as many
    // closings. For levels = 2 the root is {"name": "n", "children": [{"name": "n"}]}. The last
    // brace, added on writing, closes the document.
    std::string text = R"({"format": 1, "root": )";
    for (int level = 1; level < levels; ++level) text += R"({"name": "n", "children": [)";
    text += R"({"name": "n"})";
    for (int level = 1; level < levels; ++level) text += "]}";
    folder.Write("Prefabs/Deep.object.json", text + "}");
    // Both passes use one path, so nothing from the earlier text may be reused.
    Resources::ClearCache();
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Deep"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Prefabs/Deep.object.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nested deeper than"));
    EXPECT_EQ(engine.GetDormantScene().ObjectCount(), before);
  }
}

TEST_F(Templates, SelfReferenceIsAnErrorNotARecursion) {
  // The Spinner's "spawn" asks for the very template being loaded. Loading it on demand would
  // start the same load again without end, so the loader has to notice that it is still in
  // progress.
  folder.Write(
      "Prefabs/Loop.object.json",
      R"({"format": 1, "root": {"name": "Loop", "components": [{"type": "Spinner", "spawn": {"template": "Prefabs/Loop"}}]}})");
  LogCapture log;
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Loop"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "refers to itself"));
}

// A screen nested twice in a layout: each copy is named and posed by the layout, keeps its own
// inner references, takes what the layout adds, and the layout may refer into either copy.
TEST_F(Templates, ObjectsMayBeInstancesOfOtherTemplates) {
  // The screen carries one reference of its own, from its Spinner to Title, to show that each
  // nested copy gets a reference to its own Title.
  folder.Write("Prefabs/UI/Shop.object.json", R"({"format": 1, "root": {
    "name": "Shop", "tag": "Window", "position": [0, 5, 0],
    "components": [{"type": "Spinner", "speed": 3, "target": {"ref": "Title"}}],
    "children": [{"name": "Title"}]}})");
  // ShopA changes nothing but the name, so it shows what comes from the template. ShopB overrides
  // the active flag and the position and adds a component and a child. The outer references reach
  // Title, which exists only in the shop's document, and Extra, which exists only in the layout,
  // so they can be resolved only after the copies are built and extended.
  folder.Write("Prefabs/Layout.object.json", R"({"format": 1, "root": {
    "name": "Layout",
    "components": [{"type": "Spinner", "target": {"ref": "Canvas/ShopB/Title"},
                    "marks": [{"ref": "Canvas/ShopA"}, {"ref": "Canvas/ShopB/Extra"}]}],
    "children": [{"name": "Canvas", "children": [
      {"name": "ShopA", "template": "Prefabs/UI/Shop"},
      {"name": "ShopB", "template": "Prefabs/UI/Shop", "active": false, "position": [1, 2, 3],
       "components": [{"type": "Spinner", "speed": 7}], "children": [{"name": "Extra"}]}]}]}})");
  GameObject* layout = Resources::LoadTemplate("Prefabs/Layout");
  ASSERT_NE(layout, nullptr);
  Transform* a = layout->GetTransform()->Find("Canvas/ShopA");
  Transform* b = layout->GetTransform()->Find("Canvas/ShopB");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->GetGameObject()->GetScene(), &engine.GetDormantScene());
  EXPECT_EQ(a->GetGameObject()->GetTag(), "Window");
  EXPECT_EQ(a->GetLocalPosition(), Vector3(0, 5, 0)) << "the template's pose unless overridden";
  EXPECT_TRUE(a->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(b->GetLocalPosition(), Vector3(1, 2, 3));
  EXPECT_FALSE(b->GetGameObject()->IsActiveSelf());
  // Inner references point into each copy, never at the other copy or the template.
  EXPECT_EQ(a->GetComponent<Spinner>()->target.Get(), a->Find("Title")->GetGameObject());
  auto bSpinners = b->GetGameObject()->GetComponents<Spinner>();
  // The template's component comes first and the added one second; an "index" in a reference
  // depends on that order.
  ASSERT_EQ(bSpinners.size(), 2u) << "the layout's component is added to the template's";
  EXPECT_EQ(bSpinners[0]->target.Get(), b->Find("Title")->GetGameObject());
  EXPECT_FLOAT_EQ(bSpinners[1]->speed, 7);
  ASSERT_NE(b->Find("Extra"), nullptr);
  auto* outer = layout->GetComponent<Spinner>();
  EXPECT_EQ(outer->target.Get(), b->Find("Title")->GetGameObject());
  ASSERT_EQ(outer->marks.size(), 2u);
  EXPECT_EQ(outer->marks[0].Get(), a->GetGameObject());
  EXPECT_EQ(outer->marks[1].Get(), b->Find("Extra")->GetGameObject());

  // An instance of the layout wakes the nested screens like any other child.
  GameObject* live = Instantiate(layout);
  Transform* liveA = live->GetTransform()->Find("Canvas/ShopA");
  EXPECT_EQ(liveA->GetComponent<Spinner>()->awakened, 1);
  // The references are moved a second time here, from the nested copy inside the layout to the
  // live copy.
  EXPECT_EQ(liveA->GetComponent<Spinner>()->target.Get(), liveA->Find("Title")->GetGameObject());
}

TEST_F(Templates, NestedInstancesThatCannotBeBuiltFailTheWholeDocument) {
  // Two valid documents that contain each other. Neither names itself, so the loop appears only
  // when the second one asks for the first again.
  folder.Write("Prefabs/Cycle.object.json", R"({"format": 1, "root": {"name": "Cycle",
    "children": [{"name": "Inner", "template": "Prefabs/CycleInner"}]}})");
  folder.Write("Prefabs/CycleInner.object.json", R"({"format": 1, "root": {"name": "CycleInner",
    "children": [{"name": "Back", "template": "Prefabs/Cycle"}]}})");
  struct Case {
    const char* name;
    std::string document;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {"missing template",
       R"({"format": 1, "root": {"name": "A", "children": [{"name": "B", "template": "Prefabs/Gone"}]}})",
       "A/B: template: template 'Prefabs/Gone' is missing or did not load"},
      {"a root instance", R"({"format": 1, "root": {"name": "A", "template": "Prefabs/UI/Shop"}})",
       "A: template: the root cannot be an instance of another template"},
      {"not a path",
       R"({"format": 1, "root": {"name": "A", "children": [{"name": "B", "template": 3}]}})",
       "A/B: template: expected a template path"},
      {"a cycle through another template",
       R"({"format": 1, "root": {"name": "A", "children": [{"name": "B", "template": "Prefabs/Cycle"}]}})",
       "refers to itself"},
      {"a bad field on what the layout adds",
       R"({"format": 1, "root": {"name": "A", "children": [{"name": "B", "template": "Prefabs/UI/Shop",
          "components": [{"type": "Spinner", "turns": "many"}]}]}})",
       "A/B: components[0] (Spinner).turns: expected"},
  };
  // The shop exists, so the root case fails because of its own rule and not for lack of a
  // template, and the last case gets as far as the added component.
  folder.Write("Prefabs/UI/Shop.object.json",
               R"({"format": 1, "root": {"name": "Shop", "components": [{"type": "Spinner"}]}})");
  // Loaded before counting, so its objects are already part of before. Otherwise a case that uses
  // the shop would leave it loaded and the count would rise although the failed document left
  // nothing.
  ASSERT_NE(Resources::LoadTemplate("Prefabs/UI/Shop"), nullptr);
  const size_t before = engine.GetDormantScene().ObjectCount();
  for (const Case& c : cases) {
    // The cache is not cleared here, since that could drop the shop and change the count. Each
    // case still expects its own error, so a failed load must not be remembered.
    folder.Write("Prefabs/Bad.object.json", c.document);
    LogCapture log;
    EXPECT_EQ(Resources::LoadTemplate("Prefabs/Bad"), nullptr) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.expected))
        << c.name << "\n"
        << (log.Entries().empty() ? std::string("no log") : log.Entries().back().message);
    // Nothing half-built is left, nested copies included.
    EXPECT_EQ(engine.GetDormantScene().ObjectCount(), before) << c.name;
  }
}

TEST_F(Templates, UnloadKeepsOnlyTemplatesSomeoneRefersTo) {
  folder.Write("Prefabs/Coin.object.json", COIN);
  folder.Write("Prefabs/Key.object.json", R"({"format": 1, "root": {"name": "Key"}})");
  // A Ref held outside the cache counts as use; the template for Key gets the same start and then
  // loses its Ref.
  Ref<GameObject> held = Resources::LoadTemplate("Prefabs/Coin");
  Ref<GameObject> dropped = Resources::LoadTemplate("Prefabs/Key");
  GameObject* droppedRaw = dropped.Get();
  dropped.Reset();
  // The id is read while the object still exists; after the unload the raw pointer must not be
  // followed.
  int droppedId = droppedRaw->GetInstanceID();
  Resources::UnloadUnusedAssets();
  EXPECT_TRUE(held);
  bool stillThere = false;
  // Searches by id among the remaining roots, because the template's own pointer can no longer be
  // asked.
  for (GameObject* root : engine.GetDormantScene().GetRootObjects()) {
    stillThere = stillThere || root->GetInstanceID() == droppedId;
  }
  EXPECT_FALSE(stillThere);
  // The held template is still the cached one, so the load returns that object and does not build
  // another.
  EXPECT_EQ(Resources::LoadTemplate("Prefabs/Coin"), held.Get());
  // Reloads after being unloaded.
  EXPECT_NE(Resources::LoadTemplate("Prefabs/Key"), nullptr);
}

}  // namespace
}  // namespace engine
