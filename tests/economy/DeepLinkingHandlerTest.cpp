// Launch links: which texts count, and the one handler that keeps a pending link.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/LocalLinkService.h"
#include "engine/platform/PlatformServices.h"
#include "src/economy/DeepLinkingHandler.h"
#include "tests/economy/SaveDataFixture.h"

namespace game {
namespace {

using engine::LogLevel;
using Param = DeepLinkingHandler::Param;

// Checks which parameter a launch link yields, what is logged, and which link stays pending.
// ExtractParameter is static and is tested alone from a table; the fixture further down runs the
// component inside an Engine. There the link service is put in place before the component is
// added, because the handler takes the launch link at that moment, and later links arrive by
// raising the service's event. An accepted link is both kept in the handler and raised through the
// static OnDeepLinkActivated, which the fixture records.
TEST(DeepLinkingHandler, OnlyTheTextBetweenTheFirstTwoQuestionMarksCounts) {
  struct Case {
    const char* link;
    Param param;
  };
  const Case cases[] = {
      {"vantusphere://open?earthday", Param::earthday},
      {"vantusphere://open?epicrace", Param::epicrace},
      {"vantusphere://open?epicrace?utm=mail", Param::epicrace},
      {"vantusphere://open?earthday2", Param::unknown},
      {"vantusphere://open?EarthDay", Param::unknown},
      {"vantusphere://open?", Param::unknown},
      {"vantusphere://open??earthday", Param::unknown},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    EXPECT_EQ(DeepLinkingHandler::ExtractParameter(c.link), c.param) << c.link;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Deep Linking: parameter unknown"),
              c.param == Param::unknown)
        << c.link;
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << c.link;
  }
  engine::LogCapture log;
  // Without a question mark there is nothing to extract, which logs an error on top of the
  // warning. An empty or unfamiliar parameter gives the warning alone.
  EXPECT_EQ(DeepLinkingHandler::ExtractParameter("vantusphere://open/earthday"), Param::unknown);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Deep Linking: error extracting parameter"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Deep Linking: parameter unknown"));
}

class DeepLinkingHandlerRun : public SaveDataFixture {
 protected:
  void SetUp() override {
    SaveDataFixture::SetUp();
    token = DeepLinkingHandler::OnDeepLinkActivated.Add([this](Param p) { raised.push_back(p); });
  }
  void TearDown() override {
    // The event is static and its callback holds this fixture's address, so it must be removed
    // before the fixture goes; a later raise would otherwise write into a destroyed vector.
    DeepLinkingHandler::OnDeepLinkActivated.Remove(token);
    SaveDataFixture::TearDown();
  }
  // Call this before adding the component. An empty link stands for a launch without one.
  void UseLaunchLink(const std::string& link) {
    auto& services = engine::PlatformServices::Get();
    services.SetLinks(std::make_unique<engine::LocalLinkService>(services.Context(), link));
  }
  std::vector<Param> raised;
  engine::EventToken token;
};

TEST_F(DeepLinkingHandlerRun, TheLaunchLinkIsPendingUntilReset) {
  engine::Engine engine;
  UseLaunchLink("vantusphere://open?earthday");
  // No frame is run here: the launch link is already handled when AddComponent returns.
  auto* handler = engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinkingHandler>();
  EXPECT_EQ(DeepLinkingHandler::instance(), handler);
  EXPECT_EQ(raised, std::vector<Param>{Param::earthday});
  EXPECT_TRUE(handler->isDeepLinkActivated);
  EXPECT_EQ(handler->deeplinkURL, "vantusphere://open?earthday");
  handler->ResetDeepLinkActivation();
  EXPECT_FALSE(handler->isDeepLinkActivated);
  EXPECT_EQ(handler->deeplinkParam, Param::unknown);
  EXPECT_EQ(handler->deeplinkURL, "");
}

TEST_F(DeepLinkingHandlerRun, LinksArrivingLaterAreHandledAndUnknownOnesKeepThePendingOne) {
  engine::Engine engine;
  UseLaunchLink("");
  auto* handler = engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinkingHandler>();
  EXPECT_TRUE(raised.empty());
  engine::LinkService& links = engine::PlatformServices::Get().Links();
  links.OnLinkActivated.Raise("vantusphere://open?epicrace");
  // An unknown link raises nothing and leaves the earlier one pending, so a stray link cannot wipe
  // out one the game has yet to act on.
  links.OnLinkActivated.Raise("vantusphere://open?nothing");
  EXPECT_EQ(raised, std::vector<Param>{Param::epicrace});
  EXPECT_EQ(handler->deeplinkParam, Param::epicrace);
  EXPECT_EQ(handler->deeplinkURL, "vantusphere://open?epicrace");
}

TEST_F(DeepLinkingHandlerRun, ALaterHandlerRemovesItselfAndTheFirstKeepsItsLink) {
  engine::Engine engine;
  UseLaunchLink("vantusphere://open?earthday");
  auto* first = engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinkingHandler>();
  // Held as a Ref because it reads as false once the object is destroyed, which a raw pointer
  // could not show.
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("DeepLinks2");
  second->AddComponent<DeepLinkingHandler>();
  // The later handler's removal is checked after a frame has run.
  engine.RunFrame();
  EXPECT_FALSE(second);
  EXPECT_EQ(DeepLinkingHandler::instance(), first);
  EXPECT_TRUE(first->isDeepLinkActivated);
  // Still one: the second handler did not raise the same launch link again.
  EXPECT_EQ(raised.size(), 1u);
  // The survivor alone hears later links.
  engine::PlatformServices::Get().Links().OnLinkActivated.Raise("vantusphere://open?epicrace");
  EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace game
