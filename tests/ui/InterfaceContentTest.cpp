// The interface pieces as content has them: every template of the registry's widgets, streams,
// keys, glasses and picture tables loads without a complaint and comes up wired; the ball icons
// (one per skin, in the icon-order table's order) and the world previews (one per world) are in
// the content folder and are what the tables hand out.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/foundation/Environment.h"
#include "src/foundation/ResourceHandler.h"
#include "src/foundation/Single.h"
#include "src/ui/CoinParticles.h"
#include "src/ui/EnvironmentSprites.h"
#include "src/ui/LUTGlassesFX.h"
#include "src/ui/SphereSprites.h"
#include "src/ui/StarsDisplay.h"
#include "src/ui/UIConfettiParticles.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Loads the real interface templates through the engine's resource system and checks the live
// copies, so a renamed asset, an unregistered component or a lost reference fails here. The
// fixture registers the component types first; Load then fetches a template, puts a copy under the
// harness root and switches it on unless told not to. Each test opens a log capture before its
// first load and ends by reading the counts. The second test also compares the sprite tables with
// the skins and worlds they stand for.
class InterfaceContentTest : public testing::UiHarnessTest {
 protected:
  InterfaceContentTest() {
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    engine::EffectComponents::Register();
    UiComponents::Register();
    // The program registers cameras and renderers with its own list.
    engine::Resources::RegisterComponent<engine::Camera>();
    engine::Resources::RegisterComponent<engine::MeshRenderer>();
  }
  // The template cache is shared by the whole process, so it is emptied after each test. A derived
  // destructor runs before its base's, which means the harness is still up when the cached
  // templates go.
  ~InterfaceContentTest() override { engine::Resources::ClearCache(); }

  // A copy as the template has it (the streams and the glasses are off until shown), or
  // switched on.
  engine::GameObject* Load(const std::string& path, bool activate = true) {
    engine::GameObject* prototype = engine::Resources::LoadTemplate(path);
    // An ASSERT cannot be used in a function that returns a value, so a missing template is
    // recorded here and null goes back to the caller.
    EXPECT_NE(prototype, nullptr) << path;
    if (!prototype) return nullptr;
    engine::GameObject* copy = engine::Instantiate(prototype, ui.Root()->GetTransform(), false);
    if (activate) copy->SetActive(true);
    return copy;
  }
};

TEST_F(InterfaceContentTest, EveryTemplateLoadsWired) {
  engine::LogCapture log;
  for (const char* stream :
       {"CoinParticlesBig", "TicketParticlesBig", "CoinParticlesSmall", "RVTicketParticlesSmall"}) {
    engine::GameObject* object = Load(std::string("Prefabs/UI/") + stream);
    ASSERT_NE(object, nullptr);
    auto* particles = object->GetComponent<CoinParticles>();
    ASSERT_NE(particles, nullptr) << stream;
    EXPECT_TRUE(particles->initialized) << stream;
    EXPECT_TRUE(particles->particleSystem->useUnscaledTime) << stream << " halts while paused";
    // Load has just switched the copy on, so a system that played on awake would emit at once;
    // these streams must wait for Show.
    EXPECT_FALSE(particles->particleSystem->playOnAwake) << stream;
    EXPECT_NE(particles->particleSystem->GetSharedMaterial()->GetTexture("_MainTex"), nullptr);
  }
  engine::GameObject* confetti = Load("Prefabs/UI/ConfettiParticles");
  ASSERT_NE(confetti, nullptr);
  EXPECT_TRUE(confetti->GetComponent<UIConfettiParticles>()->initialized);

  // Never switched on before their first show, as in the registry.
  engine::RectTransform* from = ui.Rect("From", nullptr, {50, 50}, {-200, -400});
  engine::RectTransform* to = ui.Rect("To", nullptr, {50, 50}, {300, 700});
  engine::GameObject* coins = Load("Prefabs/UI/CoinParticlesBig", false);
  ASSERT_FALSE(coins->IsActiveSelf());
  auto* stream = coins->GetComponent<CoinParticles>();
  // Both ends are set before Show, since the particles need somewhere to start and somewhere to
  // fly to.
  stream->source = from;
  stream->target = to;
  stream->Show(5);
  EXPECT_TRUE(coins->IsActiveSelf());
  // No frame has run since Show(5), so just the first of the five particles is out.
  EXPECT_EQ(stream->particleSystem->GetParticleCount(), 1);
  engine::GameObject* burst = Load("Prefabs/UI/ConfettiParticles", false);
  burst->GetComponent<UIConfettiParticles>()->Show(from);
  EXPECT_TRUE(burst->IsActiveSelf());
  ui.Frames(3);
  EXPECT_GT(burst->GetComponent<engine::ParticleSystem>()->GetParticleCount(), 10);

  engine::GameObject* keys = Load("Prefabs/UI/DisplayKeys");
  ASSERT_NE(keys, nullptr);
  auto* display = keys->GetComponent<StarsDisplay>();
  ASSERT_EQ(display->StarCount(), 3);
  // Stars count from 1, so with two of three set the third is the one whose interpolation must
  // read 0.
  display->SetNumberOfStars(2);
  EXPECT_EQ(display->GetStar(1)->imageMaterial->ShaderName(), Star::SHADER);
  EXPECT_FLOAT_EQ(display->GetStar(3)->imageMaterial->GetFloat(Star::INTERPOLATION, -1), 0);
  EXPECT_NE(display->GetStar(1)->GetTransform()->GetParent(), nullptr);

  engine::GameObject* glassesFX = Load("Prefabs/UI/LUTGlassesFX");
  ASSERT_NE(glassesFX, nullptr);
  auto* fx = glassesFX->GetComponent<LUTGlassesFX>();
  ASSERT_TRUE(fx->glasses);
  ASSERT_TRUE(fx->theCamera);
  // The reference must point at the copy's own child. One still aimed at the template would pass
  // the null check above but fail this parent check.
  EXPECT_EQ(fx->glasses->GetGameObject()->GetTransform()->GetParent(), glassesFX->GetTransform());
  EXPECT_GE(fx->glassesColors.size(), 1u);
  // Road trips count from 1, so trip 1 reads entry 0 of the colour table.
  fx->SetColor(1);
  EXPECT_EQ(fx->glasses->materialRims->GetColor("_Color"), fx->glassesColors[0].rims);
  fx->Show(true);
  EXPECT_TRUE(fx->glasses->isShowingRims());
  EXPECT_TRUE(fx->glasses->rimL->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(fx->glasses->main->GetSharedMaterials().size(), 2u);

  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(InterfaceContentTest, TheTablesHandOutOneIconPerSkinAndOnePreviewPerWorld) {
  engine::LogCapture log;
  // The copy has to be in the scene before the tables are asked: both of them are reached through
  // instance() from here on.
  ASSERT_NE(Load("Prefabs/UI/InterfaceSprites"), nullptr);
  ASSERT_NE(SphereSprites::instance(), nullptr);
  ASSERT_EQ(SphereSprites::instance()->spritesSpheres.size(), SphereSprites::ICON_COUNT);
  for (VantuSphereModels skin : SphereSprites::spheresSpritesProgression()) {
    const auto icon = SphereSprites::GetSprite(skin);
    ASSERT_NE(icon, nullptr) << VantuSphereModelsName(skin);
    // The size check cannot notice two swapped icons; comparing each icon's name with its skin's
    // does.
    EXPECT_EQ(icon->name, VantuSphereModelsName(skin));
    ASSERT_NE(icon->texture, nullptr);
    EXPECT_EQ(icon->texture->Width(), 128);
    EXPECT_EQ(icon->texture->Height(), 128);
    // The ball in the middle, the corners clear.
    EXPECT_EQ(icon->texture->GetPixel(64, 64).a, 255) << VantuSphereModelsName(skin);
    EXPECT_EQ(icon->texture->GetPixel(1, 1).a, 0) << VantuSphereModelsName(skin);
  }
  // Worlds are numbered from 1 without gaps, and the first id that fails to load ends the count:
  // if 1 to 3 load and 4 does not, worlds is 3. That last probe happens under the log capture, so
  // asking for a world past the end must not log an error.
  int worlds = 0;
  while (ResourceHandler::LoadEnvironment(worlds + 1)) ++worlds;
  ASSERT_GT(worlds, 0);
  ASSERT_EQ(static_cast<int>(EnvironmentSprites::instance()->spritesEnvironments.size()), worlds);
  for (int id = 1; id <= worlds; ++id) {
    const auto preview = EnvironmentSprites::GetSprite(id);
    ASSERT_NE(preview, nullptr) << id;
    // Its top row is the sky's top colour.
    const auto sky = ResourceHandler::LoadEnvironment(id)->skybox;
    const engine::Color top = sky->GetColor("_TopColor");
    const engine::Color drawn =
        preview->texture->GetPixel(10, preview->texture->Height() - 1).ToColor();
    // The preview holds 8-bit channels, so the match is loose: 0.03 is between 7 and 8 steps out
    // of 255.
    EXPECT_NEAR(drawn.r, top.r, 0.03f) << id;
    EXPECT_NEAR(drawn.b, top.b, 0.03f) << id;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
