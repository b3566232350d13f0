// The campaign window's sound relay: an emitter announced while the window's levels exist gets
// its sounds from the start-up's controller; once the window is emptied nobody hands it on.
#include <gtest/gtest.h>

#include <filesystem>

#include "SourceDir.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "src/foundation/Layers.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/level/Level.h"
#include "src/level/LevelComponents.h"
#include "src/level/LevelManager.h"
#include "src/level/SoundEmitter.h"
#include "src/services/sound/SoundComponents.h"
#include "src/services/sound/SoundController.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

// The shipped content with the campaign fixtures, the level's and the sound library's
// registrations, a started controller and a manager holding it.
class LevelManagerSoundTest : public testing::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // The dummy driver is chosen before this method first asks for the audio system.
    engine::testing::PreferDummyAudioDriver();
    engine::Audio::System().UseFrameClock();
    const std::filesystem::path content = temp.Path() / "content";
    const auto merge = std::filesystem::copy_options::recursive |
                       std::filesystem::copy_options::overwrite_existing;
    // The shipped content goes in first and the fixtures over it, so where both have a file the
    // fixture wins. Working on a copy under the temporary directory leaves the shipped folder
    // unchanged.
    std::filesystem::copy(VANTU_CONTENT_DIR, content, merge);
    std::filesystem::copy(std::filesystem::path(VANTU_SOURCE_DIR) / "tests/fixtures/LevelPrefabs",
                          content / "LevelPrefabs", merge);
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(content);
    engine::Resources::ClearCache();
    // Singles left by an earlier test are dropped before the controller and the manager are made;
    // a reset after that point would undo this setup.
    Singles::ResetForTests();
    Layers::RegisterNames();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::Resources::RegisterComponent<engine::Skybox>();
    engine::EffectComponents::Register();
    engine::PhysicsComponents::Register();
    engine::UiCoreComponents::Register();
    LevelComponents::Register();
    SoundComponents::Register();
    // The controller must exist before the manager's Init, which receives it; the emitters' sounds
    // in the test depend on that link.
    controller = SoundController::Init();
    manager = ResourceHandler::LoadLevelManager();
    manager->Init(controller, nullptr);
  }
  // Runs against the order of SetUp: the singles go while the test's content is still the root,
  // then the old root returns, and the base fixture, which set up first, is torn down last.
  void TearDown() override {
    Singles::ResetForTests();
    engine::Resources::SetRoot(previousRoot);
    engine::Resources::ClearCache();
    ServicesFixture::TearDown();
  }

  // Creates a new object with an emitter and initialises it. The type is set before Init, so it is
  // already in place when the emitter announces itself. Callers read emitterSoundsHolder
  // afterwards: non-null means that a controller took the emitter on.
  SoundEmitter* Announce(const char* name) {
    auto* emitter = engine::GameObject::Create(name)->AddComponent<SoundEmitter>();
    emitter->type = SoundEmitterType::PushBox;
    emitter->Init(true, false);
    return emitter;
  }

  // Kept from SetUp for TearDown to restore. The two pointers below are borrowed: the fixture does
  // not delete them.
  std::filesystem::path previousRoot;
  SoundController* controller = nullptr;
  LevelManager* manager = nullptr;
};

TEST_F(LevelManagerSoundTest, EmittersSoundWhileTheWindowHoldsLevels) {
  bool loaded = false;
  manager->SetCurrentLevelID(1);
  manager->LoadLevels([&loaded] { loaded = true; });
  // Runs frames until the callback reports, at most 30, so a load that does not finish fails the
  // assertion below instead of hanging the test.
  for (int i = 0; i < 30 && !loaded; ++i) Frames(1);
  ASSERT_TRUE(loaded);
  EXPECT_NE(Announce("Crate")->emitterSoundsHolder, nullptr) << "handed to the controller";

  manager->UnloadAllLevels();
  Frames(2);
  // A new emitter is needed here, as the first one already has its holder from before the unload.
  // Both go through the same Announce, so the emptied window is what makes the difference.
  EXPECT_EQ(Announce("Late crate")->emitterSoundsHolder, nullptr) << "no level relays it";
}

}  // namespace
}  // namespace game
