// Every shipped template that carries particles draws them with a sprite: an untextured particle
// shows as a solid square of its colour (the white squares once thrown at every respawn).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderLibrary.h"
#include "engine/render/Skybox.h"
#include "engine/resources/Resources.h"
#include "src/foundation/Layers.h"
#include "src/foundation/Single.h"
#include "src/level/LevelComponents.h"
#include "src/services/sound/ParticleEffect.h"

namespace game {
namespace {

// Loads shipped templates straight from the content directory. The engine member is built before
// the constructor body runs, so the registrations there find it in place.
class EffectContentTest : public ::testing::Test {
 public:
  EffectContentTest() {
    Singles::ResetForTests();
    Layers::RegisterNames();
    // The loader has to know the component types a template names before the first LoadTemplate,
    // so all registrations come ahead of the tests.
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::Light>();
    engine::Resources::RegisterComponent<engine::Skybox>();
    engine::EffectComponents::Register();
    engine::PhysicsComponents::Register();
    LevelComponents::Register();
    ParticleEffect::Register();
    // Saved before the switch so the destructor can put the roots back. The cache is cleared after
    // each change of roots, or nearly so on the way out, so that content cached under one set does
    // not serve the other.
    previousRoots = engine::Resources::Roots();
    engine::Resources::SetRoots({VANTU_CONTENT_DIR});
    engine::Resources::ClearCache();
  }
  ~EffectContentTest() override {
    engine::Resources::ClearCache();
    engine::Resources::SetRoots(previousRoots);
    Singles::ResetForTests();
  }

  // Resource paths of the effect and level-part templates whose documents name a particle system.
  static std::vector<std::string> ParticleTemplates() {
    // Candidates are picked by searching the document text, which avoids loading templates without
    // particles. The quotes are part of the search, so a longer name that merely contains
    // ParticleSystem does not match.
    std::vector<std::string> paths;
    const std::filesystem::path root(VANTU_CONTENT_DIR);
    for (const char* folder : {"Fx", "Prefabs/_Level"}) {
      for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
        const std::string file = entry.path().filename().string();
        if (!file.ends_with(".object.json")) continue;
        std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
        // Cuts the 12 characters of ".object.json", so "Fx/Spark.object.json" becomes "Fx/Spark",
        // the form LoadTemplate takes; LoadText wants ".object" put back.
        relative.resize(relative.size() - std::string(".object.json").size());
        const std::optional<std::string> text = engine::Resources::LoadText(relative + ".object");
        if (text && text->find("\"ParticleSystem\"") != std::string::npos)
          paths.push_back(relative);
      }
    }
    return paths;
  }

  engine::Engine engine;
  engine::LogCapture log;
  std::vector<std::filesystem::path> previousRoots;
};

TEST_F(EffectContentTest, EveryParticleMaterialHasASpriteAndAParticleShader) {
  // Counted across all templates, because the loops would pass without checking anything if the
  // search found no template. The minimum at the end catches that.
  int systems = 0;
  for (const std::string& path : ParticleTemplates()) {
    // Cleared for each template, so the error count at the bottom of the loop belongs to this path
    // alone.
    log.Clear();
    engine::GameObject* root = engine::Resources::LoadTemplate(path);
    ASSERT_NE(root, nullptr) << path << " does not load";
    for (const auto* system : root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      ++systems;
      const std::string at = path + ": " + system->GetGameObject()->GetName();
      const auto material = system->GetSharedMaterial();
      // An assertion, since the next checks dereference the material. Those are expectations, so
      // one run names each template with a missing sprite or a wrong shader.
      ASSERT_NE(material, nullptr) << at;
      EXPECT_NE(material->GetTexture("_MainTex"), nullptr) << at << ": " << material->name;
      // The prefix alone would accept a misspelt particle shader, and existence alone would accept
      // a shader not meant for particles; both must hold.
      EXPECT_TRUE(material->ShaderName().starts_with("Particles/") &&
                  engine::ShaderLibrary::Exists(material->ShaderName()))
          << at << ": shader '" << material->ShaderName() << "'";
    }
    // A template can load and still log an error on the way, which a non-null root would not
    // reveal.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << path;
  }
  // The pooled effects (hit, puff, pickup, explosion, confetti) and the spawnpoint's rays.
  EXPECT_GE(systems, 20);
}

}  // namespace
}  // namespace game
