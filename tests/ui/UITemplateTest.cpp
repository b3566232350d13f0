// The interface registry's template as the game loads it: every field it binds, the settling
// pass over its held elements, and the 3D ticket's parts and animator.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/effects/EffectComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/ui/UI.h"
#include "src/ui/UIWindowManager.h"
#include "src/ui/UiComponents.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Gives each test a fresh copy of the interface template. UI::isLoaded is static and outlives a
// test, so it is cleared before and after: a flag left set would make the next registry look
// loaded before its Init.
class UITemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template names its components by type, so the types have to be registered before Load
    // reads it.
    testing::RegisterInterfaceTemplateComponents();
    UI::isLoaded = false;
  }
  void TearDown() override { UI::isLoaded = false; }

  // Instantiates a copy and leaves the loaded template untouched, then gives the copy the
  // registry's object name. Returns null when the template cannot be loaded, so callers assert on
  // the result before using it.
  UI* Load() {
    const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original);
    copy->SetName(std::string(UI::OBJECT_NAME));
    return copy->GetComponent<UI>();
  }

  testing::UiHarness ui;
};

// Checks the bindings first, straight after loading, and then the state that Init and the frames
// after it leave behind. The order matters: Init starts the settling that hides the counters and
// switches off the overlay and the ticket.
TEST_F(UITemplateTest, TheTemplateBindsTheRegistrysSharedPartsAndSettles) {
  // Opened before Load, so that errors logged while the fields are being bound are counted too.
  // The same capture is read again at the end to cover the settling.
  engine::LogCapture log;
  UI* registry = Load();
  ASSERT_NE(registry, nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  EXPECT_TRUE(registry->uiMainCamera);
  EXPECT_TRUE(registry->uiOnTopCamera);
  ASSERT_TRUE(registry->canvasMain);
  EXPECT_EQ(registry->canvasMain->worldCamera.Get(), registry->uiMainCamera.Get());
  EXPECT_EQ(registry->canvasMainRT.Get(), registry->canvasMain->GetRectTransform());
  EXPECT_TRUE(registry->eventSystem);
  EXPECT_TRUE(registry->blackScreen);
  EXPECT_TRUE(registry->loadingText && registry->loadingDots && registry->lockScreenImage);
  EXPECT_TRUE(registry->overlay);
  ASSERT_TRUE(registry->displayCoins);
  ASSERT_TRUE(registry->displayRVTickets);
  EXPECT_TRUE(registry->displayRVTickets->isTicket);
  EXPECT_TRUE(registry->rewardedAdTicketAni);
  EXPECT_TRUE(registry->miniGameBonusBoxes) << "the bonus level's box game";
  // The pieces nested from their own templates.
  EXPECT_TRUE(registry->displayKeys);
  EXPECT_TRUE(registry->coinParticlesBig && registry->ticketParticlesBig &&
              registry->coinParticlesSmall && registry->rvTicketParticlesSmall);
  EXPECT_TRUE(registry->confettiParticles);
  EXPECT_TRUE(registry->lutGlassesFX);
  EXPECT_EQ(registry->buttonDebug.Get(), nullptr) << "the developer button may be absent";
  ASSERT_NE(UIWindowManager::Instance(), nullptr);
  EXPECT_EQ(UIWindowManager::Instance()->underlay->GetGameObject()->GetName(), "Underlay");

  int loaded = 0;
  // Added before Init so the announcement cannot be missed. The count must be exactly 1 after ten
  // frames, which also rules out a repeated call.
  registry->AddOnLoaded([&] { ++loaded; });
  registry->Init();
  EXPECT_FALSE(registry->waitOneFrameAndDeactivates.empty()) << "the counters are held back";
  // The held elements are let go over frames and not inside Init, so the hidden state can be
  // checked only after some have passed.
  ui.Frames(10);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(UI::isLoaded);
  EXPECT_FALSE(registry->displayCoins->isVisible) << "settled: hidden until a screen shows it";
  EXPECT_FALSE(registry->displayRVTickets->isVisible);
  EXPECT_FALSE(registry->displayKeys->isVisible);
  EXPECT_FALSE(registry->blackScreen->blackScreen->IsEnabled()) << "clear after start-up";
  EXPECT_TRUE(registry->eventSystem->IsEnabled());
  EXPECT_FALSE(registry->overlay->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(registry->rewardedAdTicketAni->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Follows one ticket from the counter to its end: placed at the counter's icon, whole at first,
// torn by 0.65 seconds, and its object inactive by 1.65.
TEST_F(UITemplateTest, TheSkipTicketFliesFromTheCounterAndTearsOnTheWay) {
  UI* registry = Load();
  ASSERT_NE(registry, nullptr);
  registry->Init();
  // Lets the settling finish first, since it switches the ticket's object off and would otherwise
  // cut into the flight.
  ui.Frames(10);
  RewardedAdTicketAni* ticket = registry->rewardedAdTicketAni.Get();
  ASSERT_TRUE(ticket->animator && ticket->ticketL && ticket->ticketR && ticket->ticketSnap);

  // Settling leaves the counter hidden, so it is shown before a ticket is spent and before its
  // icon's position is read.
  registry->SetActiveDisplayRVTickets(true, 2, true);
  registry->ConsumeRVTicket(1, nullptr);
  EXPECT_TRUE(ticket->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(ticket->theCamera->IsActiveAndEnabled());
  // The flight starts where the counter's icon is on the screen.
  const engine::Vector3 icon =
      registry->GetScreenPoint(registry->displayRVTickets->GetTransform()->GetChild(0));
  EXPECT_NEAR(ticket->fromScreenPosition.x, icon.x, 0.5f);
  EXPECT_NEAR(ticket->fromScreenPosition.y, icon.y, 0.5f);
  // Screen y grows upwards here, so the top tenth begins at 0.9 of the height.
  EXPECT_GT(icon.y, testing::UiHarness::HEIGHT * 0.9f) << "the counter sits at the top";
  EXPECT_FALSE(ticket->animator->GetBool("snap"));
  ui.Seconds(0.65);
  EXPECT_TRUE(ticket->animator->GetBool("snap"));
  ui.Seconds(1);
  EXPECT_FALSE(ticket->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(ticket->materials.size(), 2u);
}

}  // namespace
}  // namespace game
