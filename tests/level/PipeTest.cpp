// Level tubes follow the world: the theme's pipe look, the one Christmas material while the
// Christmas world is shown and the theme's look again after it, also across theme changes, level
// resets and a pipe that was switched off while the world changed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "src/foundation/LevelTheme.h"
#include "src/level/EnvironmentSetter.h"
#include "src/level/Pipe.h"
#include "tests/level/WorldScene.h"

namespace game::testing {
namespace {

// Checks which material a pipe's renderer shows as EnvironmentSetter switches worlds, with 806 as
// the Christmas world and 1, 2, 3 and 7 as ordinary ones. All but one test load a one-pipe level
// through PlayLevelWithAPipe, which also stores the level that ThemeLook reads. An enabled pipe
// shows a world change as soon as SetUpEnvironment returns, while one that was disabled during the
// change is checked after the next ResetLevel.
const char* const THEME = "Prefabs/_Level/Themes/LevelTheme_01";

class PipeTest : public WorldScene {
 public:
  // Returns null when the level fails to load, so callers assert the result before going on to use
  // the level member.
  Pipe* PlayLevelWithAPipe() {
    const Json tube = {{"name", "Tube"},
                       {"components",
                        {{{"type", "MeshFilter"}, {"mesh", {{"resource", "Meshes/TerrainBlock"}}}},
                         {{"type", "MeshRenderer"},
                          {"materials", {{{"resource", "Prefabs/_Level/Materials/Rail"}}}}},
                         {{"type", "Pipe"}, {"level", Ref(".")}, {"theRenderer", Ref("Tube")}}}}};
    WriteLevel("tubes", {{"pointStart", Pose({0, 0, 0})}, {"levelTheme", {{"resource", THEME}}}},
               Json::array({tube}));
    level = LoadAndInit("tubes");
    if (!level || !RunUntilLoaded(*level)) return nullptr;
    PlayOwnersOrder(*level);
    return level->GetGameObject()->GetComponentInChildren<Pipe>();
  }

  static std::shared_ptr<engine::Material> Shown(const Pipe& pipe) {
    return pipe.theRenderer->GetSharedMaterial();
  }
  // Dereferences level and its theme, so it may be called only after PlayLevelWithAPipe has
  // returned a pipe.
  std::shared_ptr<engine::Material> ThemeLook() const { return level->levelTheme->pipe->main; }

  Level* level = nullptr;
};

TEST_F(PipeTest, PipesWearTheChristmasMaterialInTheChristmasWorldAndTheThemeOutsideIt) {
  Pipe* pipe = PlayLevelWithAPipe();
  ASSERT_NE(pipe, nullptr);
  const std::shared_ptr<engine::Material> christmass = Pipe::materialChristmass();
  ASSERT_NE(christmass, nullptr);
  EXPECT_EQ(christmass, engine::Resources::LoadMaterial("Materials/Pipe_christmass"));
  // Materials are compared by pointer. If both looks were the same object, the checks after each
  // world switch would pass without any switch happening.
  EXPECT_NE(christmass, ThemeLook());
  EXPECT_EQ(Shown(*pipe), ThemeLook());

  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(806);
  EXPECT_EQ(Shown(*pipe), christmass);
  setter->SetUpEnvironment(2);
  EXPECT_EQ(Shown(*pipe), ThemeLook());
  // The reset has to happen in the Christmas world, because a reset that merely reapplied the
  // theme would go unnoticed in an ordinary one.
  setter->SetUpEnvironment(806);
  level->ResetLevel();
  EXPECT_EQ(Shown(*pipe), christmass) << "a reset keeps the world's look";
}

TEST_F(PipeTest, ANewThemeShowsAtOnceOutsideChristmasAndAfterIt) {
  Pipe* pipe = PlayLevelWithAPipe();
  ASSERT_NE(pipe, nullptr);
  // Copying the theme copies its shared pointers, so the copy needs a MaterialsPipe of its own.
  // Writing main through the copied pointer would change the level's current theme as well.
  auto other = std::make_shared<LevelTheme>(*level->levelTheme);
  other->pipe = std::make_shared<MaterialsPipe>();
  other->pipe->main = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Rail");

  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(806);
  level->SetTheme(other);
  EXPECT_EQ(Shown(*pipe), Pipe::materialChristmass()) << "still Christmas";
  setter->SetUpEnvironment(1);
  EXPECT_EQ(Shown(*pipe), other->pipe->main);
  // The theme set during Christmas must also end up in initMaterial, not just on the renderer.
  EXPECT_EQ(pipe->initMaterial, other->pipe->main);
}

TEST_F(PipeTest, ASwitchedOffPipeMissesTheChangeAndCatchesUpAtTheNextReset) {
  // The world is set before the level exists, so the pipe must find the Christmas look while
  // loading instead of hearing about a change.
  EnvironmentSetter::instance()->SetUpEnvironment(806);
  Pipe* pipe = PlayLevelWithAPipe();
  ASSERT_NE(pipe, nullptr);
  EXPECT_EQ(Shown(*pipe), Pipe::materialChristmass()) << "a level played in Christmas";

  pipe->SetEnabled(false);
  EnvironmentSetter::instance()->SetUpEnvironment(3);
  EXPECT_EQ(Shown(*pipe), Pipe::materialChristmass()) << "not listening while off";
  pipe->SetEnabled(true);
  level->ResetLevel();
  EXPECT_EQ(Shown(*pipe), ThemeLook());
}

TEST_F(PipeTest, APipeOfNoLevelYetGoesBackToItsAuthoredLookAfterChristmas) {
  engine::GameObject* tube = engine::GameObject::Create("Gate Pipe");
  auto* renderer = tube->AddComponent<engine::MeshRenderer>();
  const auto authored = engine::Resources::LoadMaterial("Prefabs/_Level/Materials/Rail");
  renderer->SetSharedMaterial(authored);
  // Neither level nor theRenderer is assigned here, yet the pipe has to change the renderer on its
  // own object and remember the material it was given above.
  auto* pipe = tube->AddComponent<Pipe>();
  EnvironmentSetter* setter = EnvironmentSetter::instance();
  setter->SetUpEnvironment(806);
  EXPECT_EQ(renderer->GetSharedMaterial(), Pipe::materialChristmass());
  setter->SetUpEnvironment(7);
  EXPECT_EQ(renderer->GetSharedMaterial(), authored);

  // Bound to a level later, in Christmas: its init keeps the look from before Christmas.
  setter->SetUpEnvironment(806);
  // The renderer shows the Christmas material at this moment. If init took that as the look to
  // restore, switching to world 7 would leave the pipe in Christmas dress.
  pipe->OnLevelInit();
  setter->SetUpEnvironment(7);
  EXPECT_EQ(renderer->GetSharedMaterial(), authored);
}

TEST_F(PipeTest, WithoutTheChristmasMaterialPipesKeepTheirThemeLook) {
  // The file is removed before the level and its pipe are created, so the pipe cannot have picked
  // up the material earlier.
  std::filesystem::remove(folder.Path() / "Materials/Pipe_christmass.material.json");
  Pipe* pipe = PlayLevelWithAPipe();
  ASSERT_NE(pipe, nullptr);
  EnvironmentSetter::instance()->SetUpEnvironment(806);
  EXPECT_TRUE(log.Contains("Materials/Pipe_christmass"));
  EXPECT_EQ(Shown(*pipe), ThemeLook());
}

}  // namespace
}  // namespace game::testing
