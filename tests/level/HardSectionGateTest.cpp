// The hardcore detour's gate: its pulse over game time (up with an in-cubic ease, down with an
// out-cubic one, looping), what an intensity shows, its own copy of the body light, and the stop
// when it is switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/effects/LineRenderer.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "src/level/HardSectionGate.h"
#include "tests/level/LevelScene.h"

namespace game::testing {
namespace {

// The body light's colours at intensity 0 and 1; the values between are a straight blend of the
// two.
const engine::Color DARK(0xB1 / 255.0f, 0x32 / 255.0f, 0x0C / 255.0f, 1);
const engine::Color LIT(0xE0 / 255.0f, 0xA7 / 255.0f, 0x71 / 255.0f, 1);

// A gate body drawing a frame and a light material, three light lines, and the gate switched
// off until the test switches it on.
class HardSectionGateTest : public LevelScene {
 protected:
  HardSectionGateTest() {
    engine::GameObject* object = engine::GameObject::Create("HardSectionGate");
    // The object is switched off before the gate is added, so that the gate's switch-on work waits
    // until its renderer and three lines are assigned. A test can still change the materials
    // before that.
    object->SetActive(false);
    auto* body = object->AddComponent<engine::MeshRenderer>();
    frame = std::make_shared<engine::Material>();
    light = std::make_shared<engine::Material>();
    // Slot 0 is the frame and slot 1 the light. The gate replaces only the second, and the tests
    // below rely on this order.
    body->SetSharedMaterials({frame, light});
    gate = object->AddComponent<HardSectionGate>();
    gate->theRenderer = body;
    for (auto* line : {&gate->light1, &gate->light2, &gate->light3}) {
      engine::GameObject* lineObject = engine::GameObject::Create("Light");
      lineObject->GetTransform()->SetParent(object->GetTransform());
      *line = lineObject->AddComponent<engine::LineRenderer>();
    }
  }

  float Width(const engine::Ref<engine::LineRenderer>& line) const { return line->startWidth; }

  // The intensity is compared loosely with the expected value, as frames do not land exactly on
  // the curve. Widths and colour are then compared tightly with the intensity the gate reports, so
  // they must agree with it on any frame.
  void ExpectShows(float v, const std::string& when) const {
    SCOPED_TRACE(when);
    EXPECT_NEAR(gate->Intensity(), v, 0.02f);
    for (const auto* line : {&gate->light1, &gate->light2, &gate->light3}) {
      // The width runs from 1 in the dark to 2.5 when lit; at 0.125 it is 1 + 1.5 * 0.125 =
      // 1.1875.
      EXPECT_NEAR(Width(*line), 1 + 1.5f * gate->Intensity(), 1e-4f);
      EXPECT_NEAR((*line)->endWidth, (*line)->startWidth, 1e-6f);
    }
    const engine::Color shown = gate->materialBodyLight->GetColor("_Color");
    const engine::Color expected = engine::Color::Lerp(DARK, LIT, gate->Intensity());
    EXPECT_NEAR(shown.r, expected.r, 1e-4f);
    EXPECT_NEAR(shown.g, expected.g, 1e-4f);
    EXPECT_NEAR(shown.b, expected.b, 1e-4f);
  }

  std::shared_ptr<engine::Material> frame;
  std::shared_ptr<engine::Material> light;
  HardSectionGate* gate = nullptr;
};

TEST_F(HardSectionGateTest, SwitchedOnItPulsesUpAndDownEndlessly) {
  gate->GetGameObject()->SetActive(true);
  Step(9);  // 0.15 s: halfway up, in-cubic
  // In-cubic at half time gives 0.5³ = 0.125.
  ExpectShows(0.125f, "halfway up");
  Step(9);  // 0.3 s: lit
  ExpectShows(1, "at the top");
  Step(9);  // 0.45 s: halfway down, out-cubic from 1 to 0
  // Out-cubic at half time has covered 1 - 0.5³ = 0.875 of the way from 1 to 0, which again leaves
  // 0.125.
  ExpectShows(0.125f, "halfway down");
  Step(9);
  ExpectShows(0, "dark again");
  // One pulse lasts 36 steps, 18 up and 18 down. Three whole pulses and 18 more steps end at the
  // top again, so a pulse that did not loop would read dark.
  Step(36 * 3 + 18);
  ExpectShows(1, "lit again loops later");
}

TEST_F(HardSectionGateTest, TheBodyLightIsAnOwnCopyMadeOnce) {
  gate->GetGameObject()->SetActive(true);
  ASSERT_NE(gate->materialBodyLight, nullptr);
  const auto& materials = gate->theRenderer->GetSharedMaterials();
  ASSERT_EQ(materials.size(), 2u);
  EXPECT_EQ(materials[0], frame) << "the frame stays shared";
  EXPECT_EQ(materials[1], gate->materialBodyLight);
  EXPECT_NE(gate->materialBodyLight, light);
  Step(18);
  // The shared material was never given a "_Color", so the lookup returns the default passed in,
  // whose alpha is 0. A pulse writing to the shared material would store an opaque colour and fail
  // here.
  EXPECT_EQ(light->GetColor("_Color", engine::Color(0, 0, 0, 0)).a, 0)
      << "the shared light material is left alone";
  const std::shared_ptr<engine::Material> copy = gate->materialBodyLight;
  gate->GetGameObject()->SetActive(false);
  gate->GetGameObject()->SetActive(true);
  // Switching off and on again must reuse the first copy; a copy per switch-on would pile up
  // materials.
  EXPECT_EQ(gate->materialBodyLight, copy);
  EXPECT_EQ(gate->theRenderer->GetSharedMaterials()[1], copy);
}

TEST_F(HardSectionGateTest, SwitchedOffThePulseStopsAndSwitchedOnItStartsFromDark) {
  gate->GetGameObject()->SetActive(true);
  Step(12);
  // 12 of 18 steps up the in-cubic ease, about 0.3, so neither end of the range can be mistaken
  // for a held value.
  const float held = gate->Intensity();
  gate->GetGameObject()->SetActive(false);
  EXPECT_FALSE(gate->aniLights.has_value());
  Step(20);
  // Exact equality is meant: with the animation gone, nothing may write the intensity.
  EXPECT_EQ(gate->Intensity(), held);
  gate->GetGameObject()->SetActive(true);
  Step(1);
  // One step into a fresh pulse gives (1/18)³, about 0.0002, whereas a resumed pulse would carry
  // on from the held value.
  EXPECT_LT(gate->Intensity(), 0.01f) << "a fresh pulse rises from dark";
}

TEST_F(HardSectionGateTest, IntensitiesOutsideTheRangeAreClamped) {
  gate->GetGameObject()->SetActive(true);
  // 3 must show as 1 and -2 as 0; unclamped, they would give widths of 5.5 and -2.
  gate->SetIntensity(3);
  ExpectShows(1, "above");
  gate->SetIntensity(-2);
  ExpectShows(0, "below");
}

TEST_F(HardSectionGateTest, ABodyWithoutALightMaterialStillPulsesItsLines) {
  // The light slot is removed while the gate is still off, so the switch-on meets a body with one
  // material. It must log the error, go on pulsing the lines and leave the list at one entry.
  gate->theRenderer->SetSharedMaterials({frame});
  gate->GetGameObject()->SetActive(true);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no light material"));
  Step(18);
  EXPECT_NEAR(Width(gate->light1), 2.5f, 0.03f);
  EXPECT_EQ(gate->theRenderer->GetSharedMaterials().size(), 1u);
}

}  // namespace
}  // namespace game::testing
