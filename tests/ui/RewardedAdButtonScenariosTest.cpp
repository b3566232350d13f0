// The rewarded button on a live interface: the badge following the skip-ticket flag, the button
// following the ad manager without it, one impression per appearance (only once the interface
// has loaded) and one click after it with its log line; the badge's pop-in and idle loop; the 3D
// ticket's flight and its screen-to-plane conversion.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/LogCapture.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiCoreComponents.h"
#include "engine/ui/UiEventComponents.h"
#include "engine/ui/UiTextComponents.h"
#include "src/services/upper/AdController.h"
#include "src/services/upper/ServicesUpperComponents.h"
#include "src/ui/RewardedAdButton.h"
#include "src/ui/RewardedAdTicket.h"
#include "src/ui/RewardedAdTicketAni.h"
#include "src/ui/UI.h"
#include "src/ui/UIButton.h"
#include "tests/ui/UiHarness.h"

namespace game {
namespace {

using testing::UiHarness;
using Report = std::pair<AdPlacement, RVButtonAction>;

// Runs the rewarded button, its ticket badge and the 3D ticket through harness frames and checks
// what they show and report. The button's state comes from static switches for the ticket, the
// loaded interface and ad readiness, which RewardedButtonTest sets before each test and resets
// after it so that none leaks into the next. Reports arrive through a static event and are
// collected in `raised` in the order they came. The first one of an appearance needs an earlier
// hide, a loaded interface, a usable button and a frame. The badge loop and the ticket's flight
// are sampled at fixed times in 10 ms frames, with turns read as degrees about z.
float Roll(const engine::Quaternion& rotation) {
  return glm::degrees(glm::eulerAngles(rotation).z);
}

// A rewarded button for the keys placement with its badge, an ad manager whose fill the test
// switches (its developer switch makes every ad ready), and the reports the buttons raise.
class RewardedButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UI::isLoaded = true;
    RewardedAdButton::rewardedAdTicketAvailable = false;
    AdController::debugYESADS = false;
    engine::UiCoreComponents::Register();
    engine::UiEventComponents::Register();
    engine::UiTextComponents::Register();
    ServicesUpperComponents::Register();
    // The manager exists before any button is made, and the developer switch alone decides whether
    // it has an ad.
    engine::GameObject::Create("ADController")->AddComponent<AdController>();
    button = MakeButton("ButtonKeys", true);
    reports = RewardedAdButton::OnRVButtonAction().Add(
        [this](AdPlacement placement, RVButtonAction action) {
          raised.emplace_back(placement, action);
        });
  }
  void TearDown() override {
    // The listener captures `this` and the event is static, so it must come off before the fixture
    // goes away.
    RewardedAdButton::OnRVButtonAction().Remove(reports);
    AdController::debugYESADS = false;
    RewardedAdButton::rewardedAdTicketAvailable = false;
    UI::isLoaded = false;
  }

  RewardedAdButton* MakeButton(const std::string& name, bool withBadge, bool force = false) {
    auto* rect = ui.Rect(name, ui.Root(), {400, 160}, {0, -300});
    engine::GameObject* object = rect->GetGameObject();
    // The object stays inactive while it is put together, so the placement, the force flag and the
    // badge child are all in place before the button first becomes active.
    object->SetActive(false);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    object->AddComponent<UIButton>();
    if (withBadge) {
      auto* badge = ui.Rect("Badge", rect, {80, 80}, {180, 60});
      badge->GetGameObject()->AddComponent<engine::Image>();
      badge->GetGameObject()->AddComponent<RewardedAdTicket>();
    }
    auto* rewarded = object->AddComponent<RewardedAdButton>();
    rewarded->adPlacement = AdPlacement::Get_Keys_RV;
    rewarded->forceAvailable = force;
    object->SetActive(true);
    // In the game the settling pass hides every element once before anyone sees it; until
    // then a button reports nothing.
    object->SetActive(false);
    object->SetActive(true);
    return rewarded;
  }
  static bool Interactable(const RewardedAdButton* b) { return b->button->interactable(); }
  static bool BadgeShown(const RewardedAdButton* b) {
    // A button made without a badge has no ticket, so the pointer is checked first and such a
    // button counts as showing none.
    return b->ticket && b->ticket->ticketImage->IsEnabled();
  }
  void Click(RewardedAdButton* b) { ui.TapOn(b->button->rectTransform()); }

  UiHarness ui;
  RewardedAdButton* button = nullptr;
  std::vector<Report> raised;
  engine::EventToken reports;
};

TEST_F(RewardedButtonTest, SpendingTheLastTicketDropsTheBadgeAndFollowsTheAdManager) {
  RewardedAdButton::rewardedAdTicketAvailable = true;
  // Long enough for the badge's pop-in to have begun and its image to be on.
  ui.Seconds(0.5);
  EXPECT_TRUE(button->isActiveTicket);
  EXPECT_TRUE(BadgeShown(button));
  EXPECT_TRUE(Interactable(button)) << "the ticket pays: no ad needed";

  RewardedAdButton::rewardedAdTicketAvailable = false;
  // The flag is a plain static with no event behind it. The button looks at it while frames run,
  // so one frame is enough for it to notice.
  ui.Frames(1);
  EXPECT_FALSE(button->isActiveTicket);
  EXPECT_FALSE(BadgeShown(button));
  EXPECT_FALSE(Interactable(button)) << "no ad ready";

  AdController::debugYESADS = true;
  ui.Frames(1);
  EXPECT_TRUE(Interactable(button)) << "an ad is ready";
}

TEST_F(RewardedButtonTest, ATicketGrantedWhileShownPopsTheBadgeInAndEnablesTheButton) {
  ui.Frames(2);
  // Neither ticket nor ad is there at first, so the button starts unusable and the change below
  // can only come from the flag.
  ASSERT_FALSE(Interactable(button));
  RewardedAdButton::rewardedAdTicketAvailable = true;
  ui.Frames(1);
  EXPECT_TRUE(button->isActiveTicket);
  EXPECT_TRUE(Interactable(button)) << "with no ad ready";
  // The button is usable on the next frame, while the badge gets time for its animation before it
  // is checked.
  ui.Seconds(0.5);
  EXPECT_TRUE(BadgeShown(button));
}

TEST_F(RewardedButtonTest, ForceAvailableIsAlwaysUsableAndNeverShowsTheBadge) {
  // It gets a badge on purpose, so that the badge staying off is the work of the force flag and
  // not of a missing child.
  RewardedAdButton* forced = MakeButton("ButtonForced", true, true);
  RewardedAdButton::rewardedAdTicketAvailable = true;
  ui.Seconds(0.5);
  EXPECT_FALSE(forced->isActiveTicket);
  EXPECT_FALSE(BadgeShown(forced));
  EXPECT_TRUE(Interactable(forced));
  RewardedAdButton::rewardedAdTicketAvailable = false;
  ui.Frames(2);
  EXPECT_TRUE(Interactable(forced));
}

TEST_F(RewardedButtonTest, OneImpressionAndOneClickPerAppearance) {
  engine::LogCapture log;
  AdController::debugYESADS = true;
  ui.Frames(1);
  // The impression is raised once the button becomes usable, not when it is merely visible: no ad
  // was ready until the switch above.
  ASSERT_EQ(raised, (std::vector<Report>{{AdPlacement::Get_Keys_RV, RVButtonAction::Impression}}));
  EXPECT_TRUE(log.Contains("Ad Placement IMPRESSION : Get_Keys_RV"));
  ui.Frames(5);
  EXPECT_EQ(raised.size(), 1u) << "once per appearance";

  // Two taps in one appearance give one report. The allowance is renewed only when the button is
  // hidden and shown again.
  Click(button);
  Click(button);
  ASSERT_EQ(raised.size(), 2u) << "a second click is not reported";
  EXPECT_EQ(raised[1], Report(AdPlacement::Get_Keys_RV, RVButtonAction::ClickAd));
  EXPECT_TRUE(log.Contains("Ad Placement CLICK-AD : Get_Keys_RV"));

  // Hidden and shown again: a new appearance, paid with a ticket this time.
  button->GetGameObject()->SetActive(false);
  ui.Frames(1);
  // Ads are still switched on here, so both ways of paying are open. The report below says
  // ClickTicket, which shows that the ticket goes first.
  RewardedAdButton::rewardedAdTicketAvailable = true;
  button->GetGameObject()->SetActive(true);
  ui.Frames(1);
  ASSERT_EQ(raised.size(), 3u);
  EXPECT_EQ(raised[2], Report(AdPlacement::Get_Keys_RV, RVButtonAction::Impression));
  Click(button);
  ASSERT_EQ(raised.size(), 4u);
  EXPECT_EQ(raised[3], Report(AdPlacement::Get_Keys_RV, RVButtonAction::ClickTicket));
  EXPECT_TRUE(log.Contains("Ad Placement CLICK-TICKET : Get_Keys_RV"));
}

TEST_F(RewardedButtonTest, NothingIsReportedBeforeTheInterfaceHasLoadedOrBeforeTheImpression) {
  UI::isLoaded = false;
  int ownerClicks = 0;
  // The address of the counter serves as the listener's owner key, and the callback stands in for
  // the screen that owns the button.
  button->button->AddListener(&ownerClicks, [&] { ++ownerClicks; });
  AdController::debugYESADS = true;
  ui.Frames(3);
  // Being usable does not depend on the interface having loaded; only the reports wait for that.
  EXPECT_TRUE(Interactable(button));
  EXPECT_TRUE(raised.empty()) << "not loaded yet";
  Click(button);
  EXPECT_TRUE(raised.empty()) << "a click before the impression is not reported";
  EXPECT_EQ(ownerClicks, 1) << "the owner's callback still runs";

  UI::isLoaded = true;
  // Already usable, so nothing changes state, but the appearance's impression is still due.
  ui.Frames(1);
  ASSERT_EQ(raised.size(), 1u);
  EXPECT_EQ(raised[0].second, RVButtonAction::Impression);
  Click(button);
  // The tap made before the impression did not use up the appearance's one click report, so this
  // one still counts.
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(RewardedButtonTest, AButtonNeverHiddenSinceItWasMadeReportsNothing) {
  // Built by hand and not through MakeButton, which hides each button once. This one has been
  // active from the start.
  auto* rect = ui.Rect("Fresh", ui.Root(), {400, 160}, {0, 300});
  rect->GetGameObject()->AddComponent<engine::Image>();
  rect->GetGameObject()->AddComponent<engine::Button>();
  rect->GetGameObject()->AddComponent<UIButton>();
  auto* fresh = rect->GetGameObject()->AddComponent<RewardedAdButton>();
  fresh->adPlacement = AdPlacement::DefaultRewardedVideo;
  AdController::debugYESADS = true;
  ui.Frames(2);
  EXPECT_TRUE(Interactable(fresh));
  // The fixture's own button raises its impression during the same frames, so the check filters by
  // placement and does not expect an empty list.
  for (const Report& r : raised) EXPECT_NE(r.first, AdPlacement::DefaultRewardedVideo);
}

TEST_F(RewardedButtonTest, AButtonWithoutABadgeFollowsTheAdManagerOnly) {
  RewardedAdButton* plain = MakeButton("ButtonPlain", false);
  RewardedAdButton::rewardedAdTicketAvailable = true;
  ui.Frames(2);
  // With no badge to show, the ticket flag is ignored altogether: the button neither counts as
  // ticket-paid nor becomes usable until an ad is ready.
  EXPECT_FALSE(plain->isActiveTicket);
  EXPECT_FALSE(Interactable(plain));
  AdController::debugYESADS = true;
  ui.Frames(1);
  EXPECT_TRUE(Interactable(plain));
}

TEST_F(RewardedButtonTest, TheBadgePopsInRestsThenLoopsEvery2Point1Seconds) {
  // The sample times below are as fine as 0.05 s, so frames of 10 ms are used to land close to
  // each of them.
  ui.SetFrameDelta(0.01);
  // On its own: a button would switch it by the flag every frame.
  auto* rect = ui.Rect("Badge", ui.Root(), {80, 80});
  rect->GetGameObject()->AddComponent<engine::Image>();
  RewardedAdTicket* badge = rect->GetGameObject()->AddComponent<RewardedAdTicket>();
  engine::Transform* t = badge->GetTransform();
  // A disabled image counts as fully transparent, whatever alpha its colour still holds, because
  // nothing is drawn.
  auto alpha = [&] {
    return badge->ticketImage->IsEnabled() ? badge->ticketImage->GetColor().a : 0.0f;
  };

  badge->StartShowAnimation(0.2f);
  // The badge is collapsed and switched off in the call itself, so nothing shows during the delay
  // of 0.2 s.
  EXPECT_FLOAT_EQ(t->GetLocalScale().x, 0);
  EXPECT_FALSE(badge->ticketImage->IsEnabled());
  struct Point {
    double at;
    // A negative scale means it is not checked: at 0.25 s the badge is growing fast and a single
    // frame would shift the value too much.
    float scale;
    float alpha;
    float roll;
  };
  // Seconds from the call: the pop-in from 0.2 s (0.25 s up to 2, 0.15 s down to 1, alpha in
  // 0.1 s), a 1 s rest, then the loop from 1.6 s: 0.3 s still, 0.1 s legs to 8, -8, 6, -6, 4 and
  // 0 degrees with the breath 1 to 1.1 over 0.3 s and back, and 1.2 s still.
  const Point points[] = {
      {0.15, 0, 0, 0},      {0.25, -1, 0.5f, 0},   {0.45, 2, 1, 0},      {0.6, 1, 1, 0},
      {1.5, 1, 1, 0},       {1.9, 1, 1, 0},        {2.0, 1.0333f, 1, 8}, {2.1, 1.0667f, 1, -8},
      {2.2, 1.1f, 1, 6},    {2.35, 1.05f, 1, -1},  {2.5, 1, 1, 0},       {3.7, 1, 1, 0},
      {4.1, 1.0333f, 1, 8}, {4.2, 1.0667f, 1, -8},
  };
  double now = 0;
  // At 2.0 s the first leg has ended at 8 degrees and a third of the breath is done, giving
  // 1.0333. At 2.35 s the roll is half way from -6 to 4, so -1, and the breath half way back, so
  // 1.05. One loop lasts 0.3 + 0.6 + 1.2 = 2.1 s, which is why the values of 2.0 and 2.1 s return
  // at 4.1 and 4.2 s.
  for (const Point& p : points) {
    // The table holds times from the call while Seconds takes a step, so only the difference is
    // run: 0.15 s first, then 0.1 s.
    ui.Seconds(p.at - now);
    now = p.at;
    if (p.scale >= 0) {
      EXPECT_NEAR(t->GetLocalScale().x, p.scale, 0.02f) << "t " << p.at;
    }
    EXPECT_NEAR(alpha(), p.alpha, 0.06f) << "t " << p.at;
    EXPECT_NEAR(Roll(t->GetLocalRotation()), p.roll, 0.4f) << "t " << p.at;
  }
  // The last sample left the badge mid-loop at a scale of 1.0667 and a roll of -8, so there is a
  // real pose to undo.
  badge->SetActive(false, 0);
  EXPECT_FLOAT_EQ(t->GetLocalScale().x, 1) << "the loop's pose is put back";
  EXPECT_NEAR(Roll(t->GetLocalRotation()), 0, 1e-3);
  EXPECT_FALSE(badge->ticketImage->IsEnabled());
  // A tween that survived the switch-off would turn the image back on or move it within this
  // second.
  ui.Seconds(1);
  EXPECT_FALSE(badge->ticketImage->IsEnabled());
}

// The 3D ticket, seen by a camera 10 units in front of the z = 0 plane.
class TicketFlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = engine::GameObject::Create("RVTicketAni");
    cameraObject = engine::GameObject::Create("RVTicketCamera");
    cameraObject->GetTransform()->SetParent(root->GetTransform(), false);
    // The camera keeps its default direction along +z, so from z = -10 it faces the plane squarely
    // and its axis meets it at the origin.
    cameraObject->GetTransform()->SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<engine::Camera>();
    ticketObject = engine::GameObject::Create("Ticket");
    ticketObject->GetTransform()->SetParent(root->GetTransform(), false);
    ani = root->AddComponent<RewardedAdTicketAni>();
    ani->theCamera = camera;
    ani->ticket = ticketObject;
    // Both halves get this one material object and the snapped part another, so three renderers
    // share two materials.
    auto material = std::make_shared<engine::Material>();
    material->SetColor("_Color", {0.2f, 0.7f, 0.95f, 1});
    auto snapMaterial = std::make_shared<engine::Material>();
    snapMaterial->SetColor("_Color", {0.9f, 0.95f, 1, 1});
    ani->ticketL = Part("TicketL", material);
    ani->ticketR = Part("TicketR", material);
    ani->ticketSnap = Part("TicketSnap", snapMaterial);
  }
  engine::Renderer* Part(const std::string& name, std::shared_ptr<engine::Material> material) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->GetTransform()->SetParent(ticketObject->GetTransform(), false);
    auto* renderer = part->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
  }
  engine::Vector3 Position() const { return ticketObject->GetTransform()->GetPosition(); }
  // Index 0 is the material of the two halves and index 1 that of the snapped part. The list is
  // empty until the ticket has been initialised.
  float Alpha(size_t material) const { return ani->materials[material]->GetColor("_Color").a; }

  UiHarness ui;
  engine::GameObject* root = nullptr;
  engine::GameObject* cameraObject = nullptr;
  engine::GameObject* ticketObject = nullptr;
  engine::Camera* camera = nullptr;
  RewardedAdTicketAni* ani = nullptr;
};

TEST_F(TicketFlightTest, ScreenPointsMeetTheZeroPlaneOrGiveTheOrigin) {
  const engine::Vector3 centre = ani->ConvertOnScreenPosition({540, 960, 0});
  EXPECT_NEAR(glm::length(centre), 0, 1e-4);
  const engine::Vector3 corner = ani->ConvertOnScreenPosition({1080, 1920, 0});
  // At a distance of 10 half the view is 10 * tan(fov / 2) high. With a field of view of 60
  // degrees that would be about 5.77, and the half width, at 1080 / 1920 of it, about 3.25.
  const float halfHeight = 10 * std::tan(glm::radians(camera->fieldOfView / 2));
  EXPECT_NEAR(corner.y, halfHeight, 1e-3);
  EXPECT_NEAR(corner.x, halfHeight * 1080.0f / 1920.0f, 1e-3);
  EXPECT_NEAR(corner.z, 0, 1e-4);
  // Looking away from the plane: the ray never meets it.
  cameraObject->GetTransform()->SetLocalRotation(engine::Quat::Euler(0, 180, 0));
  // The point is off centre on purpose: a ray that did meet the plane would not give the origin,
  // so this value can only be the fallback.
  EXPECT_EQ(ani->ConvertOnScreenPosition({300, 200, 0}), engine::Vector3(0, 0, 0));
}

TEST_F(TicketFlightTest, TheFlightEndsAtTheUpperMiddleWhateverTheResolutionThenFadesAndGoesOff) {
  struct Size {
    int width;
    int height;
  };
  ui.SetFrameDelta(0.01);
  // Portrait, landscape and a taller portrait. The end point is a share of the screen, so a
  // position fixed in pixels or world units would fail in at least one of them.
  for (const Size size : {Size{1080, 1920}, Size{1920, 1080}, Size{720, 1600}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    engine::Screen::SetSize(size.width, size.height);
    // Screen y counts upwards, so this start point lies 100 pixels in from the left and 100 below
    // the top edge.
    const engine::Vector3 counter(100, size.height - 100.0f, 0);
    ani->SetFromScreenPosition(counter);
    ani->Show();
    EXPECT_TRUE(root->IsActiveSelf());
    EXPECT_TRUE(cameraObject->IsActiveSelf());
    const engine::Vector3 from = ani->ConvertOnScreenPosition(counter);
    // For 1080x1920 this is the pixel (540, 1632), put through the same conversion that the ticket
    // uses.
    const engine::Vector3 to =
        ani->ConvertOnScreenPosition({size.width * 0.5f, size.height * 0.85f, 0});
    // No frame has run since Show, so Show itself must set the starting position, size and tilt.
    // Otherwise the ticket would flash at its old place.
    EXPECT_NEAR(glm::distance(Position(), from), 0, 1e-3);
    EXPECT_NEAR(ticketObject->GetTransform()->GetLocalScale().x, 0.04f, 1e-4);
    EXPECT_NEAR(Roll(ticketObject->GetTransform()->GetRotation()), -62, 0.1f);
    ui.Seconds(0.5);
    EXPECT_NEAR(glm::distance(Position(), to), 0, 1e-2) << "at the end point after 0.5 s";
    EXPECT_NEAR(ticketObject->GetTransform()->GetLocalScale().x, 0.15f, 1e-3);
    // An angle read back from a rotation cannot tell -360 from 0. Adding 720 keeps the remainder
    // positive, and a full turn then comes out near 0.
    EXPECT_NEAR(std::fmod(Roll(ticketObject->GetTransform()->GetRotation()) + 720, 360.0f), 0, 0.5f)
        << "turned to -360 degrees";
    ui.Seconds(0.35);  // 0.85 s
    // The ticket rests at its end point first: at 0.85 s it is still opaque.
    EXPECT_NEAR(Alpha(0), 1, 1e-3);
    ui.Seconds(0.2);  // 1.05 s: half way through the fade
    EXPECT_NEAR(Alpha(0), 0.5f, 0.05f);
    EXPECT_NEAR(Alpha(1), 0.5f, 0.05f) << "the snapped part fades too";
    ui.Seconds(0.4);  // 1.45 s
    EXPECT_TRUE(root->IsActiveSelf());
    // 0.5 + 0.35 + 0.2 + 0.4 + 0.07 makes 1.52 s, just past the end, while the check before it was
    // made at 1.45 s.
    ui.Seconds(0.07);
    EXPECT_FALSE(root->IsActiveSelf()) << "off at 1.5 s";
    EXPECT_FALSE(cameraObject->IsActiveSelf());
  }
  // The screen size is static and would otherwise stay at the last resolution of the loop for the
  // tests that follow.
  engine::Screen::SetSize(UiHarness::WIDTH, UiHarness::HEIGHT);
}

TEST_F(TicketFlightTest, BothHalvesShareOneMaterialAndTheSnappedPartKeepsItsOwn) {
  ani->Init();
  // Three renderers but two entries: the material shared by the halves is listed once, so a single
  // change of alpha reaches both of them.
  ASSERT_EQ(ani->materials.size(), 2u);
  EXPECT_EQ(ani->ticketL->GetSharedMaterial(), ani->materials[0]);
  EXPECT_EQ(ani->ticketR->GetSharedMaterial(), ani->materials[0]);
  EXPECT_EQ(ani->ticketSnap->GetSharedMaterial(), ani->materials[1]);
  // The main colour comes from the material of the halves, whose green is 0.7; the snapped part's
  // is 0.95.
  EXPECT_FLOAT_EQ(ani->ticketMainColor.g, 0.7f);
  ani->SetAlpha(0.25f);
  EXPECT_FLOAT_EQ(Alpha(1), 0.25f);
  // The snapped part's green drops from 0.95 to 0.7, so SetAlpha writes the whole colour and not
  // just the alpha.
  EXPECT_FLOAT_EQ(ani->materials[1]->GetColor("_Color").g, 0.7f)
      << "every part takes the main colour with the alpha";
  // Values outside 0..1 stay at the ends.
  ani->startPosition = {0, 0, 0};
  ani->finalPosition = {2, 4, 0};
  // Without the limit 1.5 would overshoot to (3, 6, 0), and -1 below would land on (-2, -4, 0).
  ani->SetPosition(1.5f);
  EXPECT_EQ(Position(), engine::Vector3(2, 4, 0));
  ani->SetPosition(-1);
  EXPECT_EQ(Position(), engine::Vector3(0, 0, 0));
}

}  // namespace
}  // namespace game
