// The designers' helpers: the theme editor and its watchers writing a retuned material back into
// the theme and re-applying it to every watched part, the flat sky, the mesh combiner's entries
// and materials, the icon tables and the authoring-only marker. The scene runs as the level
// tools' headless pass (engine quit, authoring mode on) unless a test says otherwise.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "src/authoring/IconManager.h"
#include "src/authoring/LTHelperLevelPart.h"
#include "src/authoring/LevelCombineMeshesHandler.h"
#include "src/authoring/LevelThemeEditor.h"
#include "src/authoring/SelectParent.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/Level.h"
#include "src/level/Pipe.h"
#include "src/level/Terrain.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Material;
using engine::Vector3;

// Each call makes a new material, so two with the same name are still different objects. The tests
// compare pointers where identity matters and names where the origin of a material matters.
std::shared_ptr<Material> Named(const std::string& name) {
  auto material = std::make_shared<Material>();
  material->name = name;
  return material;
}

std::shared_ptr<MaterialsTerrain> TerrainSet(const std::string& prefix) {
  auto set = std::make_shared<MaterialsTerrain>();
  set->sides = Named(prefix + " sides");
  set->topSides = Named(prefix + " topSides");
  set->top = Named(prefix + " top");
  set->bottom = Named(prefix + " bottom");
  return set;
}

// Gives each test an engine, a theme and a level whose object also carries the theme editor.
// Authoring mode, render settings, the flat sky material and the combiner's material list are
// static and outlive a test, so the destructor puts them back; otherwise one test's values would
// reach the next.
class EditorHelpersTest : public ::testing::Test {
 protected:
  EditorHelpersTest() : engine(std::make_unique<engine::Engine>()) {
    engine->RequestQuit();
    engine::Application::SetAuthoringMode(true);
    engine::RenderSettings::Reset();
    theme = std::make_shared<LevelTheme>();
    // The theme holds two terrain sets and a pipe and nothing else. Tests rely on the gaps: the
    // checkers set must be absent, and the platform sets are added where they are needed.
    theme->terrainNormal = TerrainSet("normal");
    theme->terrainSlippery = TerrainSet("slippery");
    theme->pipe = std::make_shared<MaterialsPipe>();
    theme->pipe->main = Named("pipe");
    GameObject* levelObject = GameObject::Create("level");
    level = levelObject->AddComponent<Level>();
    editor = levelObject->AddComponent<LevelThemeEditor>();
    // The editor is given its level and theme but is not fired, so the level's own theme is still
    // null when a test begins.
    editor->currentLevel = engine::Ref<Level>(level);
    editor->currentTheme = theme;
  }
  ~EditorHelpersTest() override {
    engine::Application::SetAuthoringMode(false);
    engine::RenderSettings::Reset();
    // The static holders let go of their materials before the engine is destroyed.
    LevelThemeEditor::flatWhiteSkyboxMaterial = nullptr;
    LevelCombineMeshesHandler::combinedMaterials.clear();
    engine.reset();
  }

  // A terrain part showing the theme, watched.
  LTHelperTerrain* WatchedTerrain(const std::string& name, const std::string& tag = "Untagged") {
    // The order matters. The tag selects the terrain set, so it is set before the theme is
    // applied, and the part needs its renderer by then. Init comes last, so the watcher starts
    // from the themed materials and does not take them for a designer's edit.
    GameObject* go = GameObject::Create(name);
    go->SetTag(tag);
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    auto* part = go->AddComponent<Terrain>();
    part->theRenderer = engine::Ref<engine::Renderer>(renderer);
    part->OnLevelThemeChanged(theme);
    auto* watcher = go->AddComponent<LTHelperTerrain>();
    watcher->Init(part, editor);
    return watcher;
  }

  std::unique_ptr<engine::Engine> engine;
  std::shared_ptr<LevelTheme> theme;
  // Plain pointers to components on the level object. The fixture does not delete them, and they
  // must not be used once the engine is gone.
  Level* level = nullptr;
  LevelThemeEditor* editor = nullptr;
};

TEST_F(EditorHelpersTest, ThemeEditorPutsItsThemeOnTheLevelOnlyWithBoth) {
  int raised = 0;
  editor->OnLevelThemeChanged.Add([&raised] { ++raised; });

  // Each half is taken away in turn. Without a level, or without a theme, firing must neither
  // raise the event nor touch the level.
  editor->currentLevel = engine::Ref<Level>(nullptr);
  editor->FireOnLevelThemeChanged();
  EXPECT_EQ(raised, 0);

  editor->currentLevel = engine::Ref<Level>(level);
  editor->currentTheme = nullptr;
  editor->FireOnLevelThemeChanged();
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(level->levelTheme, nullptr);

  editor->currentTheme = theme;
  editor->FireOnLevelThemeChanged();
  // The count is 1 in total, which also confirms that the two incomplete attempts raised nothing.
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(level->levelTheme, theme);
}

TEST_F(EditorHelpersTest, RetunedTerrainMaterialGoesIntoTheThemeAndOntoEveryWatchedPart) {
  // Four watchers share one editor: two parts use the normal set, one the slippery set and one the
  // pipe material. A single edit can then be checked both for where it must arrive and for where
  // it must not.
  LTHelperTerrain* edited = WatchedTerrain("edited");
  LTHelperTerrain* other = WatchedTerrain("other");
  LTHelperTerrain* slippery = WatchedTerrain("slippery", "Slippery");
  GameObject* pipeObject = GameObject::Create("pipe");
  auto* pipeRenderer = pipeObject->AddComponent<engine::MeshRenderer>();
  auto* pipe = pipeObject->AddComponent<Pipe>();
  auto* pipeWatcher = pipeObject->AddComponent<LTHelperPipe>();
  pipeWatcher->Init(pipe, editor);
  // Init stores the part it is given and finds the renderer by itself; the test never assigns one
  // to the pipe or its watcher.
  EXPECT_EQ(pipeWatcher->target.Get(), pipe);
  EXPECT_EQ(pipeWatcher->theRenderer.Get(), pipeRenderer);
  EXPECT_EQ(slippery->GetMaterialsTerrain(), theme->terrainSlippery);
  EXPECT_EQ(other->GetMaterialsTerrain(), theme->terrainNormal);

  // Nothing changed: nothing written, nothing re-applied.
  for (LTHelperTerrain* watcher : {edited, other, slippery}) watcher->Update();
  pipeWatcher->Update();
  EXPECT_EQ(theme->terrainNormal->topSides->name, "normal topSides");

  // The designer drops a new material into slot 1 (top sides) of one piece.
  const auto retuned = Named("retuned");
  engine::Renderer* renderer = edited->theRenderer.Get();
  // This is a local copy of the list, so changing an entry has no effect on the renderer until
  // SetSharedMaterials hands the list back.
  std::vector<std::shared_ptr<Material>> materials = renderer->GetSharedMaterials();
  materials[1] = retuned;
  renderer->SetSharedMaterials(materials);
  // Someone retunes the pipe in the same frame: it is seen on its watcher's own turn.
  pipeRenderer->SetSharedMaterial(Named("pipe retuned"));
  // One Update carries the whole chain. The watcher finds slot 1 different from the material it
  // noted, writes it into the theme's normal set and has the editor announce the theme, which puts
  // it on the level and back onto the watched parts.
  edited->Update();

  EXPECT_EQ(theme->terrainNormal->topSides, retuned);
  EXPECT_EQ(edited->topSides, retuned);
  EXPECT_EQ(other->theRenderer->GetSharedMaterials()[1], retuned) << "re-applied at once";
  EXPECT_EQ(other->topSides, retuned) << "and noted, so it is no edit of its own";
  // The slippery part was re-applied too, but from its own set, so the edit to the normal set does
  // not show on it.
  EXPECT_EQ(slippery->theRenderer->GetSharedMaterials()[1], theme->terrainSlippery->topSides);
  EXPECT_EQ(theme->pipe->main->name, "pipe") << "the re-applied theme overwrote the pipe's edit";
  EXPECT_EQ(pipeRenderer->GetSharedMaterial(), theme->pipe->main);
  EXPECT_EQ(level->levelTheme, theme);

  // The others see no edit afterwards.
  const auto before = theme->terrainNormal->top;
  // Had the re-applied material not been noted as the current one, these Updates would take it for
  // a fresh edit and write to the theme again.
  other->Update();
  pipeWatcher->Update();
  EXPECT_EQ(theme->terrainNormal->top, before);
  EXPECT_EQ(theme->pipe->main->name, "pipe");
}

TEST_F(EditorHelpersTest, WatchersStayStillWithoutAThemeASetOrTheAuthoringPass) {
  LTHelperTerrain* watcher = WatchedTerrain("piece");
  engine::Renderer* renderer = watcher->theRenderer.Get();
  const auto original = theme->terrainNormal->top;
  // Puts a new material into slot 2, the top, and leaves the other slots as they are.
  auto edit = [&](const std::string& name) {
    std::vector<std::shared_ptr<Material>> materials = renderer->GetSharedMaterials();
    materials[2] = Named(name);
    renderer->SetSharedMaterials(materials);
  };

  // This one edit stays on the renderer through the next three Updates, each held back by a
  // different condition. The last Update, with all conditions met, must still find it, which is
  // why the theme ends up with a material named "no theme".
  edit("no theme");
  editor->currentTheme = nullptr;
  watcher->Update();
  // The watcher must not note the new material while it cannot write it. If it did, the edit would
  // look old by the time a theme is back, and would be lost.
  EXPECT_EQ(watcher->top, original);

  editor->currentTheme = theme;
  watcher->terrain->appearance = TerrainAppearance::Checkers;  // a set this theme lacks
  watcher->Update();
  EXPECT_EQ(watcher->top, original);

  watcher->terrain->appearance = TerrainAppearance::Normal;
  // Theme and set are both in place again, so authoring mode alone now keeps the edit out of the
  // theme.
  engine::Application::SetAuthoringMode(false);
  watcher->Update();
  EXPECT_EQ(theme->terrainNormal->top, original);

  engine::Application::SetAuthoringMode(true);
  watcher->Update();
  EXPECT_EQ(theme->terrainNormal->top->name, "no theme");

  // A destroyed watcher no longer hears the editor.
  LTHelperTerrain* gone = WatchedTerrain("gone");
  const size_t listeners = editor->OnLevelThemeChanged.Count();
  // DestroyImmediate acts within the call, so the count can be read straight away. A listener left
  // behind would have the editor call into a destroyed component.
  engine::DestroyImmediate(gone->GetGameObject());
  EXPECT_EQ(editor->OnLevelThemeChanged.Count(), listeners - 1);
}

TEST_F(EditorHelpersTest, PlatformWatchersTakeTheirSlots) {
  // Both sets start with no materials, so a slot that is still null afterwards was not written.
  theme->movingPlatform = std::make_shared<MaterialsMovingPlatform>();
  theme->balancePlatform = std::make_shared<MaterialsBalancePlatform>();
  GameObject* go = GameObject::Create("platforms");
  auto* platform = go->AddComponent<engine::MeshRenderer>();
  // The slot order is details, bottom, top, and the names repeat it so that a mixed-up slot shows
  // in the checks.
  platform->SetSharedMaterials({Named("details"), Named("bottom"), Named("top")});
  auto* moving = go->AddComponent<LTHelperMovingPlatform>();
  moving->theRenderer = engine::Ref<engine::Renderer>(platform);
  // No part is passed, so the watcher works from the renderer assigned just before. That
  // assignment has to come first, because Init reads the current materials from it.
  moving->Init(nullptr, editor);
  EXPECT_EQ(moving->bottom->name, "bottom");

  GameObject* nutObject = GameObject::Create("nut");
  auto* nut = nutObject->AddComponent<engine::MeshRenderer>();
  nut->SetSharedMaterial(Named("nut"));
  auto* balance = go->AddComponent<LTHelperBalancePlatform>();
  balance->rendererPlatfrom = engine::Ref<engine::Renderer>(platform);
  balance->rendererNutMoving1 = engine::Ref<engine::Renderer>(nut);
  balance->Init(nullptr, editor);
  // Both watchers read the same platform renderer, but slot 1 is the bottom for the moving
  // platform and the middle for the balance platform.
  EXPECT_EQ(balance->middle->name, "bottom") << "slot 1 of the platform";
  EXPECT_EQ(balance->nut->name, "nut");
  auto* unset = GameObject::Create("unset")->AddComponent<LTHelperMovingPlatform>();
  EXPECT_EQ(unset->theRenderer_top(), nullptr) << "no renderer, no material";

  std::vector<std::shared_ptr<Material>> slots = platform->GetSharedMaterials();
  slots[2] = Named("new top");
  platform->SetSharedMaterials(slots);
  // Slot 2 alone differs from what Init noted, so the top is written and the details stay null.
  moving->Update();
  EXPECT_EQ(theme->movingPlatform->top->name, "new top");
  EXPECT_EQ(theme->movingPlatform->details, nullptr) << "unchanged slots are not written";
  nut->SetSharedMaterial(Named("new nut"));
  balance->Update();
  EXPECT_EQ(theme->balancePlatform->nut->name, "new nut");
}

TEST_F(EditorHelpersTest, FlatSkyOnlyWithAMaterialToShow) {
  // The values are kept here so that the first Update can be shown to leave the render settings
  // untouched.
  const auto sky = engine::RenderSettings::skybox;
  const auto ambient = engine::RenderSettings::ambientLight;
  editor->useFlatSkybox = true;
  // The flag alone is not enough: with no flat white material to copy, the editor makes no sky and
  // leaves the ambient light alone.
  editor->Update();
  EXPECT_EQ(editor->skyboxMaterial, nullptr);
  EXPECT_EQ(engine::RenderSettings::skybox, sky);
  EXPECT_EQ(engine::RenderSettings::ambientLight, ambient);

  LevelThemeEditor::flatWhiteSkyboxMaterial = Named("flat white");
  editor->flatSkyboxColor = engine::Color(0.2f, 0.4f, 0.6f, 1);
  editor->Update();
  ASSERT_NE(editor->skyboxMaterial, nullptr);
  EXPECT_NE(editor->skyboxMaterial, LevelThemeEditor::flatWhiteSkyboxMaterial) << "its own copy";
  EXPECT_EQ(engine::RenderSettings::skybox, editor->skyboxMaterial);
  EXPECT_EQ(engine::RenderSettings::ambientLight, engine::Color(1, 1, 1, 1));
  EXPECT_EQ(editor->skyboxMaterial->GetColor("_Tint"), engine::Color(0.2f, 0.4f, 0.6f, 1));
  // The tint went onto the editor's copy. Tinting the static material itself would carry the
  // colour over to every later copy.
  EXPECT_FALSE(LevelThemeEditor::flatWhiteSkyboxMaterial->HasProperty("_Tint"));
}

// Two sub-meshes each: a quad split in two triangles, one per sub-mesh.
GameObject* TwoPartQuad(const std::string& name, const Vector3& position, const std::string& first,
                        const std::string& second) {
  GameObject* go = GameObject::Create(name);
  go->GetTransform()->SetPosition(position);
  auto mesh = std::make_shared<engine::Mesh>();
  const std::vector<Vector3> vertices{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
  mesh->SetVertices(vertices);
  mesh->SetSubMeshCount(2);
  const std::vector<uint32_t> a{0, 1, 2};
  const std::vector<uint32_t> b{0, 2, 3};
  mesh->SetTriangles(a, 0);
  mesh->SetTriangles(b, 1);
  go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
  // One material per sub-mesh, in the same order. Two quads asking for "grass" get separate
  // objects that share a name.
  go->AddComponent<engine::MeshRenderer>()->SetSharedMaterials({Named(first), Named(second)});
  return go;
}

TEST_F(EditorHelpersTest, CombinerMakesOneEntryPerSubMesh) {
  const std::vector<GameObject*> objects{TwoPartQuad("left", {0, 0, 0}, "grass", "rock"),
                                         TwoPartQuad("right", {5, 0, 0}, "grass", "sand"),
                                         GameObject::Create("no mesh")};
  // Two quads with two sub-meshes each give 4, and the object without a mesh adds nothing.
  // Materials are counted per slot, so grass counts twice.
  EXPECT_EQ(LevelCombineMeshesHandler::GetSubmeshesCount(objects), 4);
  EXPECT_EQ(LevelCombineMeshesHandler::GetMaterialsCount(objects), 4);

  struct Case {
    bool identical;
    int subMeshes;
    std::vector<std::string> materials;
  };
  // With the flag off, each entry keeps its own sub-mesh and material. With it on, the triangles
  // go into one sub-mesh and the second grass is dropped, although it is a different object from
  // the first, so the match does not rest on the pointer.
  const Case cases[] = {
      {false, 4, {"grass", "rock", "grass", "sand"}},
      {true, 1, {"grass", "rock", "sand"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.identical);
    GameObject* target = GameObject::Create("target");
    // The target is moved off the origin so that vertices left in world space would give wrong
    // positions.
    target->GetTransform()->SetPosition(Vector3(1, 0, 0));
    EXPECT_EQ(LevelCombineMeshesHandler::CombineObjects(objects, target, c.identical), target);
    const engine::Mesh* mesh = target->GetComponent<engine::MeshFilter>()->GetSharedMesh().get();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetSubMeshCount(), c.subMeshes);
    // Four entries of four vertices, with nothing shared between the two halves of a quad. Index
    // 14 is vertex 2 of the last entry: (1, 0, 1) moved by the quad's (5, 0, 0) is (6, 0, 1), and
    // less the target's (1, 0, 0) it is (5, 0, 1).
    EXPECT_EQ(mesh->GetVertexCount(), 16) << "each entry brings its mesh's vertices";
    // Placed in the target's space: the right quad's far corner lies 5 m on, 1 m back.
    EXPECT_EQ(mesh->GetVertices()[14], Vector3(5, 0, 1));
    std::vector<std::string> names;
    for (const auto& m : target->GetComponent<engine::Renderer>()->GetSharedMaterials()) {
      names.push_back(m ? m->name : "none");
    }
    EXPECT_EQ(names, c.materials);
    // The list is static, so it must be empty after a combine or the next one would begin with
    // these materials.
    EXPECT_TRUE(LevelCombineMeshesHandler::combinedMaterials.empty());
  }

  // Without a final object one is made.
  GameObject* made = LevelCombineMeshesHandler::CombineObjects(objects, nullptr, false);
  // The object made here gets its own mesh filter, and the four entries stay apart as in the first
  // case.
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetComponent<engine::MeshFilter>(), nullptr);
  EXPECT_EQ(made->GetComponent<engine::MeshFilter>()->GetSharedMesh()->GetSubMeshCount(), 4);
}

TEST_F(EditorHelpersTest, IconTablesAndTheAuthoringOnlyMarker) {
  GameObject* go = GameObject::Create("marked");
  // No icon comes back in this headless pass, yet the tables must have their full length, 8 labels
  // and 16 large icons.
  EXPECT_EQ(IconManager::SetIcon(go, IconManager::LabelIcon::Purple), nullptr);
  EXPECT_EQ(IconManager::labelIcons.size(), 8u);
  EXPECT_EQ(IconManager::SetIcon(go, IconManager::Icon::DiamondPurple), nullptr);
  EXPECT_EQ(IconManager::largeIcons.size(), 16u);
  // The length of the list follows the last argument, here 3.
  EXPECT_EQ(IconManager::GetTextures("sv_label_", "", 0, 3).size(), 3u);

  // Kept in the authoring pass.
  auto* marker = go->AddComponent<SelectParent>();
  EXPECT_TRUE(SelectParent::isActive);
  EXPECT_EQ(go->GetComponent<SelectParent>(), marker);
}

// Runs without the fixture, because it needs authoring mode off and an engine that has not been
// asked to quit.
TEST(SelectParent, ARunningGameStripsIt) {
  engine::Engine game;
  GameObject* played = GameObject::Create("played");
  played->AddComponent<SelectParent>();
  // The marker is gone once a frame has run; the object that carried it is still there to be
  // asked.
  game.RunFrame();
  EXPECT_EQ(played->GetComponent<SelectParent>(), nullptr);
}

}  // namespace
}  // namespace game
