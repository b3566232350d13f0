// The offer, notice, lock and consent windows and the ball button as content has them: every
// template loads wired, each button reaches its callback (hiding the window first where it
// should), the late secondary buttons on unscaled time, the reward details and captions, the
// privacy page setting, and the no-network lock's window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/UrlOpener.h"
#include "engine/resources/Resources.h"
#include "src/economy/NoNetManager.h"
#include "src/foundation/GameConfig.h"
#include "src/foundation/Localization.h"
#include "src/ui/ConsentErrorWindow.h"
#include "src/ui/ConsentWindow.h"
#include "src/ui/HelpChangeSphereWindow.h"
#include "src/ui/ScreenContinue.h"
#include "src/ui/ScreenNoInternet.h"
#include "src/ui/ScreenNoInternetLock.h"
#include "src/ui/ScreenNoTickets.h"
#include "src/ui/ScreenOEConsent.h"
#include "src/ui/ScreenOEReward.h"
#include "src/ui/ScreenRVTicketFree.h"
#include "src/ui/ScreenRVTicketOffer.h"
#include "src/ui/SelectSphereWindow.h"
#include "src/ui/SphereDisplay.h"
#include "src/ui/UI.h"
#include "tests/ui/InterfaceTemplateComponents.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

// Loads the real window prefabs onto a test canvas and checks that their buttons, captions and
// timing behave as the game's flows expect. Load gives a hidden copy, a test installs callbacks
// and shows it, and Click raises the button's event directly. A window's isVisible flag changes as
// soon as Show or Hide is called, while its object is switched off later, after the transition, so
// tests let time pass before checking the object. The last tests cover the no-network hook and the
// UI registry that binds the windows by field name.
class OfferWindowsTest : public testing::UiHarnessTest {
 protected:
  OfferWindowsTest() { testing::RegisterInterfaceTemplateComponents(); }
  ~OfferWindowsTest() override { engine::Resources::ClearCache(); }

  // A copy on the canvas, hidden as its owner leaves it before the first show.
  template <class T>
  T* Load(const std::string& name) {
    const engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/UI/" + name);
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(original, ui.Root()->GetTransform());
    // Gives the new copy two frames to start up before its component and visible state are read.
    ui.Frames(2);
    T* window = copy->GetComponent<T>();
    // A prefab may be saved as visible, so the copy is hidden here and every test starts from the
    // same state.
    if (window && window->isVisible) window->Hide(true);
    return window;
  }

  // Asks for both the flag and an object active in the hierarchy, since either can be true without
  // the other during a transition or under an inactive parent. A null item counts as not shown.
  static bool Shown(const UIItem* item) {
    return item && item->isVisible && item->GetGameObject()->IsActiveInHierarchy();
  }
  // Raises the inner button's event without any pointer input, so layout, overlap and raycasts
  // play no part in these tests.
  static void Click(UIButton* button) { button->button->onClick.Raise(); }
};

TEST_F(OfferWindowsTest, EveryWindowLoadsWithItsButtonsWired) {
  // Opened before the loads, so that errors and warnings logged while the prefabs are created and
  // hidden are counted too.
  engine::LogCapture log;
  const std::vector<std::string> names = {
      "ScreenRVTicketOffer",  "ScreenRVTicketFree", "ScreenNoTickets",        "ScreenNoInternet",
      "ScreenNoInternetLock", "ScreenOEConsent",    "ScreenOEReward",         "ScreenContinue",
      "ConsentWindow",        "ConsentErrorWindow", "HelpChangeSphereWindow", "SelectSphereWindow"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    UIWindow* window = Load<UIWindow>(name);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shTransition) << "windows open and close with a transition";
  }
  EXPECT_NE(engine::Resources::LoadTemplate("Prefabs/UI/SphereDisplay"), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << "no missing widget";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(OfferWindowsTest, EachButtonCallsItsCallbackAndTheHidingOnesCloseTheWindowFirst) {
  struct Case {
    std::string name;
    // Installs the callback (which records whether the window was still shown) and returns the
    // button that raises it.
    std::function<UIButton*(UIWindow*, std::function<void()>)> wire;
    // True where the window must already be hidden when its callback runs. In this table that
    // holds for ScreenNoInternet and SelectSphereWindow; the others stay visible until their owner
    // closes them.
    bool hidesFirst;
  };
  const std::vector<Case> cases = {
      {"ScreenRVTicketOffer",
       [](UIWindow* w, std::function<void()> f) {
         // The cast is unchecked, so the type here must match the prefab named in the same row.
         auto* s = static_cast<ScreenRVTicketOffer*>(w);
         // This window takes the exit action first and the claim action second, while
         // ScreenNoTickets and ScreenOEReward take claim first. The other slot is left empty, so a
         // button wired to the wrong action gives a count of 0.
         s->SetActions(nullptr, f);
         return s->buttonClaim.Get();
       },
       false},
      {"ScreenRVTicketOffer",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenRVTicketOffer*>(w);
         s->SetActions(f, nullptr);
         return s->buttonExit.Get();
       },
       false},
      {"ScreenRVTicketFree",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenRVTicketFree*>(w);
         s->SetActions(f);
         return s->buttonClaim.Get();
       },
       false},
      {"ScreenNoTickets",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenNoTickets*>(w);
         s->SetActions(f, nullptr);
         return s->buttonClaim.Get();
       },
       false},
      {"ScreenNoTickets",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenNoTickets*>(w);
         s->SetActions(nullptr, f);
         return s->buttonBack.Get();
       },
       false},
      {"ScreenNoInternet",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenNoInternet*>(w);
         // Sets the public member directly, where the other rows go through SetActions or
         // SetListeners.
         s->OnContinue = f;
         return s->buttonContinue.Get();
       },
       true},
      {"ScreenOEConsent",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenOEConsent*>(w);
         s->SetActions(f);
         return s->buttonContinue.Get();
       },
       false},
      {"ScreenOEReward",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenOEReward*>(w);
         s->SetActions(f, nullptr);
         return s->buttonClaim.Get();
       },
       false},
      {"ScreenOEReward",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenOEReward*>(w);
         s->SetActions(nullptr, f);
         return s->buttonContinue.Get();
       },
       false},
      {"ScreenContinue",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ScreenContinue*>(w);
         s->SetActions(f);
         return s->buttonContinue.Get();
       },
       false},
      {"ConsentWindow",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<ConsentWindow*>(w);
         s->SetListeners(f);
         return s->buttonOk.Get();
       },
       false},
      {"HelpChangeSphereWindow",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<HelpChangeSphereWindow*>(w);
         s->SetListeners(f);
         return s->buttonOk.Get();
       },
       false},
      {"SelectSphereWindow",
       [](UIWindow* w, std::function<void()> f) {
         auto* s = static_cast<SelectSphereWindow*>(w);
         s->SetListeners(f);
         return s->buttonClose.Get();
       },
       true},
  };
  for (const Case& c : cases) {
    UIWindow* window = Load<UIWindow>(c.name);
    ASSERT_NE(window, nullptr) << c.name;
    int calls = 0;
    bool shownWhenCalled = false;
    // The callback samples isVisible at the moment it runs, which is what separates hiding first
    // from hiding afterwards. It refers to locals of this loop pass, and wiring nullptr further
    // down replaces it before they go out of scope.
    UIButton* button = c.wire(window, [&] {
      ++calls;
      shownWhenCalled = window->isVisible;
    });
    ASSERT_NE(button, nullptr) << c.name;
    SCOPED_TRACE(c.name + " " + button->GetName());
    window->Show(true);
    Click(button);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(shownWhenCalled, !c.hidesFirst);
    EXPECT_EQ(window->isVisible, !c.hidesFirst) << "the owner closes the others";
    // Unset: nothing is called, nothing breaks.
    c.wire(window, nullptr);
    // The hiding windows closed on the first click, so the window is shown again to make the
    // second click a fair try.
    window->Show(true);
    Click(button);
    EXPECT_EQ(calls, 1);
    // Removes the copy so that windows from earlier cases do not pile up on the canvas.
    engine::Destroy(window->GetGameObject());
  }
}

// Hiding belongs to the button itself and must not depend on a callback being set.
TEST_F(OfferWindowsTest, NoInternetContinueWithoutACallbackOnlyHides) {
  auto* window = Load<ScreenNoInternet>("ScreenNoInternet");
  ASSERT_NE(window, nullptr);
  // Fails the test if it is called, which proves that assigning OnContinue replaces the action
  // given here.
  window->SetActions([] { FAIL() << "replaced"; });
  window->OnContinue = nullptr;
  window->Show(true);
  Click(window->buttonContinue.Get());
  EXPECT_FALSE(window->isVisible);
  // The flag drops on the click, but the object goes inactive only once the closing transition has
  // had time to end.
  ui.Seconds(1);
  EXPECT_FALSE(window->GetGameObject()->IsActiveSelf());
}

TEST_F(OfferWindowsTest, TheConsentErrorOkHidesTheWindowAndCallsNothingElse) {
  auto* window = Load<ConsentErrorWindow>("ConsentErrorWindow");
  ASSERT_NE(window, nullptr);
  window->Show(true);
  // No listener is installed, so the window's own handling of OK has to do the hiding.
  Click(window->buttonOk.Get());
  EXPECT_FALSE(window->isVisible);
}

// The late back or continue button, on the two windows that have one.
class LateButtonTest : public OfferWindowsTest, public ::testing::WithParamInterface<int> {
 protected:
  UIWindow* window = nullptr;
  UIButton* late = nullptr;

  void SetUp() override {
    // Parameter 0 stands for ScreenNoTickets and 1 for ScreenOEReward, and the suite's name
    // generator below must keep to the same order.
    if (GetParam() == 0) {
      auto* w = Load<ScreenNoTickets>("ScreenNoTickets");
      window = w;
      // Guards against a prefab that failed to load, so the assertions below report it and no null
      // pointer is followed. A fatal failure in SetUp also keeps the test body from running.
      late = w ? w->buttonBack.Get() : nullptr;
    } else {
      auto* w = Load<ScreenOEReward>("ScreenOEReward");
      window = w;
      late = w ? w->buttonContinue.Get() : nullptr;
    }
    ASSERT_NE(window, nullptr);
    ASSERT_NE(late, nullptr);
  }
};

TEST_P(LateButtonTest, TheSecondaryButtonAppearsAfterTheDelayOfUnscaledTimeEvenWhilePaused) {
  // The waits below are chosen around a delay of 2 s: the button is still hidden after about 1.9 s
  // and visible after about 2.1 s. If the setting changes, this assertion points at the cause.
  ASSERT_FLOAT_EQ(GameConfig::NOTHANKSDELAY, 2);
  // Stops scaled time altogether, so a delay counted in scaled time would not end and the button
  // would stay hidden.
  ui.SetTimeScale(0);
  window->Show(false);
  ui.Frames(1);
  EXPECT_FALSE(late->isVisible) << "hidden at once";
  ui.Seconds(1.9);
  EXPECT_FALSE(late->isVisible);
  ui.Seconds(0.2);
  EXPECT_TRUE(late->isVisible) << "time scale 0 does not hold it back";
  ui.Seconds(0.5);
  // Half a second more lets the button finish appearing, after which its object must be active as
  // well as flagged visible.
  EXPECT_TRUE(Shown(late));
}

TEST_P(LateButtonTest, AHideInsideTheDelayCancelsItAndTheNextShowStartsAnew) {
  // Counting from here, the window is shown at 0 s, hidden at 1 s and shown again at 1.5 s. A
  // first delay left running would reveal the button at 2 s, so finding it hidden at 3 s proves
  // the cancel; the second delay ends at 3.5 s and the check at 3.6 s finds it visible.
  window->Show(false);
  ui.Seconds(1);
  window->Hide(false);
  ui.Seconds(0.5);
  window->Show(false);
  // 1.5 s after the first show's delay would have ended: still hidden.
  ui.Seconds(1.5);
  EXPECT_FALSE(late->isVisible);
  ui.Seconds(0.6);
  EXPECT_TRUE(late->isVisible) << "2 s after the second show";

  window->Hide(true);
  // Waits longer than the delay, so a timer that outlived the Hide would have fired by now.
  ui.Seconds(3);
  EXPECT_FALSE(Shown(window));
  window->Show(true);
  // The button was visible when the window closed, so Show has to hide it again and not just start
  // the delay.
  EXPECT_FALSE(late->isVisible) << "every show restarts the late button";
}

INSTANTIATE_TEST_SUITE_P(NoTicketsAndOEReward, LateButtonTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& param) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must differ within the suite.
                           return std::string(param.param == 0 ? "NoTickets" : "OEReward");
                         });

TEST_F(OfferWindowsTest, TheOfflineRewardShowsTheCoinsAndTheTicketOnlyWhenThereIsOne) {
  auto* window = Load<ScreenOEReward>("ScreenOEReward");
  ASSERT_NE(window, nullptr);
  window->Show(true);
  struct Case {
    int coins, tickets;
    const char* coinsText;
    bool ticketShown;
  };
  // One window goes through all the amounts in turn, so the ticket has to be switched on by a
  // later call and not just set up once.
  for (const Case c :
       {Case{1200, 0, "+1200", false}, Case{1200, 1, "+1200", true}, Case{35, 3, "+35", true}}) {
    SCOPED_TRACE(::testing::Message() << c.coins << " coins, " << c.tickets << " tickets");
    window->SetDetails(c.coins, c.tickets);
    EXPECT_EQ(window->rewardLabel->GetText(), c.coinsText);
    EXPECT_EQ(window->rewardRVTicket->IsActiveSelf(), c.ticketShown);
    if (c.ticketShown) {
      // The ticket label is checked only while the ticket is shown; with 0 tickets its text does
      // not matter.
      EXPECT_EQ(window->rewardRVTicketLabel->GetText(), "+" + std::to_string(c.tickets));
    }
  }
  // The coin icon follows the amount's width at once, with no frame in between.
  window->SetDetails(5, 0);
  const float narrow = window->rewardCoin->GetRectTransform()->GetAnchoredPosition().x;
  window->SetDetails(5000000, 0);
  // Going from "+5" to "+5000000" widens the label, so the coin must move more than 50 units to
  // the left. Since no frame runs in between, SetDetails has to measure the new text itself and
  // not wait for a layout pass.
  EXPECT_LT(window->rewardCoin->GetRectTransform()->GetAnchoredPosition().x, narrow - 50);
}

TEST_F(OfferWindowsTest, CaptionsAreLocalisedOnShowAndKeepTheLayoutTextWithoutATable) {
  auto* reward = Load<ScreenOEReward>("ScreenOEReward");
  auto* consent = Load<ScreenOEConsent>("ScreenOEConsent");
  ASSERT_TRUE(reward && consent);
  // A marker text that no table would supply, so finding it after Show proves that the caption was
  // left alone.
  reward->labelClaim->SetText("layout");
  reward->Show(true);
  EXPECT_EQ(reward->labelClaim->GetText(), "layout");
  reward->Hide(true);

  // The table is created only after the first show, so the captions below change because the
  // second Show reads it.
  auto* texts = engine::GameObject::Create("Localization")->AddComponent<Localization>();
  // The placeholder {0} is filled with the reward's factor, 2, which turns this into "x2 HOLEN".
  // The altered wording shows that the caption comes from the table and not from a fixed text.
  texts->txtClaimXNo = "x{0} HOLEN";
  reward->Show(true);
  consent->Show(true);
  EXPECT_EQ(reward->labelClaim->GetText(), "x2 HOLEN");
  EXPECT_EQ(reward->labelTitle->GetText(), texts->txtYouEarnedCoinsWhileYouWereOffline);
  EXPECT_EQ(reward->labelContinue->GetText(), "NO THANKS");
  EXPECT_EQ(consent->labelTitle->GetText(), "EARN COINS\nWHEN YOU'RE\nNOT PLAYING!");
  EXPECT_EQ(consent->labelContinue->GetText(), "START EARNING!");
}

TEST_F(OfferWindowsTest, TheFreeTicketAmountIsSigned) {
  auto* window = Load<ScreenRVTicketFree>("ScreenRVTicketFree");
  ASSERT_NE(window, nullptr);
  window->SetAmount(3);
  EXPECT_EQ(window->amountLabel->GetText(), "+3");
}

// Stands in for the platform's URL opener: it notes each address and reports success, so no
// browser is started during the test.
class RecordingOpener : public engine::UrlOpener {
 public:
  explicit RecordingOpener(std::vector<std::string>& opened) : opened(opened) {}
  bool OpenUrl(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

 private:
  // A reference to the test's own list, because the opener itself is handed over to the platform
  // services. The list has to be alive whenever OpenUrl is called.
  std::vector<std::string>& opened;
};

TEST_F(OfferWindowsTest, ThePolicyButtonOpensThePrivacyPageSetting) {
  std::vector<std::string> opened;
  engine::PlatformServices& services = engine::PlatformServices::Get();
  // Installed before the first click, so every address the window opens in this test goes into the
  // list.
  services.SetOpener(std::make_unique<RecordingOpener>(opened));
  auto* window = Load<ConsentWindow>("ConsentWindow");
  ASSERT_NE(window, nullptr);
  int oks = 0;
  window->SetListeners([&] { ++oks; });
  window->Show(true);

  Click(window->buttonPolicy.Get());
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], ConsentWindow::DEFAULT_PRIVACY_POLICY_URL);
  EXPECT_NE(opened[0].find(".invalid/"), std::string::npos) << "a placeholder that never resolves";
  EXPECT_EQ(oks, 0) << "reading the policy is not consent";

  // The window is already on screen here, so the new address takes effect only if the button reads
  // the setting on each click.
  window->privacyPolicyUrl = "https://example.org/privacy";
  Click(window->buttonPolicy.Get());
  EXPECT_EQ(opened.back(), "https://example.org/privacy");
  engine::LogCapture log;
  // With no address set, the click must open nothing and log one error. The list therefore stays
  // at two entries, and the capture made just above counts this click alone.
  window->privacyPolicyUrl.clear();
  Click(window->buttonPolicy.Get());
  EXPECT_EQ(opened.size(), 2u);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(OfferWindowsTest, TheBallButtonAnswersOnlyWhileEnabledAndOnceEachClick) {
  const engine::GameObject* original = engine::Resources::LoadTemplate("Prefabs/UI/SphereDisplay");
  ASSERT_NE(original, nullptr);
  auto* display =
      engine::Instantiate(original, ui.Root()->GetTransform())->GetComponent<SphereDisplay>();
  ASSERT_NE(display, nullptr);
  int selected = 0;
  display->SetActions([&] { ++selected; });
  Click(display);
  EXPECT_EQ(selected, 1);
  // Enabled again: the handler is not added twice.
  display->SetEnabled(false);
  // Switching off and on again must leave a single handler. If enabling added a second one, the
  // next click would raise the count from 1 to 3.
  display->SetEnabled(true);
  Click(display);
  EXPECT_EQ(selected, 2);
  display->GetGameObject()->SetActive(false);
  // Raised directly on the inner button, which skips any input check. The count staying at 2 means
  // that the display itself does not answer while its object is inactive.
  display->button->onClick.Raise();
  EXPECT_EQ(selected, 2);
}

TEST_F(OfferWindowsTest, TheNoNetworkLockShowsAndHidesTheRegistrysLockWindow) {
  auto* window = Load<ScreenNoInternetLock>("ScreenNoInternetLock");
  ASSERT_NE(window, nullptr);
  // The hook is a static function object that the fixture's constructor fills through
  // RegisterInterfaceTemplateComponents. It is checked first because calling an empty one would
  // throw.
  ASSERT_TRUE(NoNetManager::showLockWindow) << "installed with the interface's components";
  engine::LogCapture log;
  // The hook looks up the registry when it is called, not when it is installed, so a call made
  // before any registry exists must only log a warning.
  NoNetManager::showLockWindow(true);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "no registry yet: logged, nothing shown";
  EXPECT_FALSE(window->isVisible);

  UI* registry = engine::GameObject::Create("UI")->AddComponent<UI>();
  registry->Init();
  // The field is bound by hand, so the hook must act on this very window and no full interface has
  // to be loaded.
  registry->screenNoInternetLock = window;
  NoNetManager::showLockWindow(true);
  EXPECT_TRUE(window->isVisible);
  ui.Seconds(1);
  EXPECT_TRUE(Shown(window));
  NoNetManager::showLockWindow(false);
  EXPECT_FALSE(window->isVisible);
  ui.Seconds(1);
  EXPECT_FALSE(window->GetGameObject()->IsActiveSelf());
}

TEST_F(OfferWindowsTest, TheRegistryBindsTheGarageAndTheWindowsAndSettlesThemHidden) {
  // Started before the template loads, so errors from loading, from binding in Init and from the
  // first frames all count.
  engine::LogCapture log;
  const engine::GameObject* original = engine::Resources::LoadTemplate(UI::TEMPLATE_PATH);
  ASSERT_NE(original, nullptr);
  UI* registry = engine::Instantiate(original)->GetComponent<UI>();
  registry->Init();
  // The registry is given ten frames to finish loading and to settle its windows into their hidden
  // state.
  ui.Frames(10);
  ASSERT_TRUE(UI::isLoaded);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
  for (const char* field :
       {"screenBallsCollection", "screenBallsProgression", "screenRVTicketOffer",
        "screenRVTicketFree", "screenNoTickets", "screenNoInternet", "screenNoInternetLock",
        "screenOEConsent", "screenOEReward"}) {
    SCOPED_TRACE(field);
    // Looks the window up by the name of the registry's field, so these strings must match the
    // field names exactly.
    const UIItem* screen = registry->ElementOf(field);
    ASSERT_NE(screen, nullptr) << "bound";
    EXPECT_FALSE(screen->isVisible) << "hidden until a flow shows it";
    EXPECT_FALSE(screen->GetGameObject()->IsActiveSelf());
  }
  // Both screens have a ballsCollectionGrid field, but only the collection screen has it set. This
  // catches one screen bound to both fields as well as the two being swapped.
  EXPECT_NE(registry->screenBallsCollection.Get(), registry->screenBallsProgression.Get());
  EXPECT_TRUE(registry->screenBallsCollection->ballsCollectionGrid);
  EXPECT_FALSE(registry->screenBallsProgression->ballsCollectionGrid);
}

}  // namespace
}  // namespace game
