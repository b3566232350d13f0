// The cover and no-connection overlay: its two roles on one canvas, the close button's delay and
// appearance on real time, and the template "Prefabs/AdControllerUI" it is made from.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "src/services/upper/AdControllerUI.h"
#include "tests/services/upper/AdsFixture.h"

namespace game {
namespace {

using testing::AdsFixture;
using View = AdControllerUI::ViewType;

// Each test opens the overlay through ShowUnderAdView or ShowNoConnectionView, moves time with
// RunFor and reads the outcome from CurrentOpenView, IsCloseButtonShown and the canvas. In both
// Show calls the flag opens (true) or hides (false) that role, followed by the close button's
// action and its delay in seconds.
class AdControllerUITest : public AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Overlay() comes from the base fixture, so the base set-up has to run first. The pointer is
    // only borrowed; nothing here deletes it.
    ui = &Overlay();
  }
  bool CanvasShown() const { return ui->canvas->GetGameObject()->IsActiveInHierarchy(); }
  bool Shown(const engine::Ref<engine::GameObject>& object) const {
    return object->IsActiveInHierarchy();
  }
  // Reads x alone, which stands for the whole scale as long as the button is scaled evenly.
  float ButtonScale() const {
    return ui->buttonClose->GetGameObject()->GetTransform()->GetLocalScale().x;
  }
  // Runs the action with a count of how often each ran.
  std::function<void()> Count(int& runs) {
    // The lambda keeps a reference, so the counter must outlive every call of the action. The
    // tests use locals and close the overlay inside the same body.
    return [&runs] { ++runs; };
  }

  AdControllerUI* ui = nullptr;
};

TEST_F(AdControllerUITest, TheTemplateCoversTheInterfaceWithOneCanvasForBothRoles) {
  EXPECT_EQ(ui->GetGameObject()->GetName(), "AdControllerUI");
  ASSERT_TRUE(ui->canvas);
  EXPECT_GE(ui->canvas->sortingOrder, 30000);
  EXPECT_TRUE(ui->canvas->IsOverlay());
  // An assertion rather than an expectation, because the lines below dereference these references.
  ASSERT_TRUE(ui->buttonClose && ui->loadingDots && ui->captionUnderAd && ui->captionNoConnection);
  auto* circle = ui->buttonClose->GetGameObject()->GetComponent<engine::Image>();
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->GetSprite(), engine::Resources::LoadSprite("Atlas/circle"));
  auto* cross = ui->buttonClose->GetTransform()
                    ->Find("Cross")
                    ->GetGameObject()
                    ->GetComponent<engine::Image>();
  EXPECT_EQ(cross->GetSprite(), engine::Resources::LoadSprite("Atlas/cross"));
  EXPECT_FLOAT_EQ(ui->closeButtonImageAnim.GetLength(), 0.3f);
  // This is the template's own delay, read before any Show call; opening a role replaces it with
  // the delay passed in.
  EXPECT_EQ(ui->closeButtonDelay, 4);
  EXPECT_FALSE(CanvasShown());
  EXPECT_EQ(ui->CurrentOpenView(), View::none);

  // Each role shows its own caption; the loading indicator belongs to the cover's.
  ui->ShowUnderAdView(true, nullptr, 5);
  EXPECT_TRUE(CanvasShown());
  EXPECT_TRUE(Shown(ui->captionUnderAd));
  EXPECT_TRUE(Shown(ui->loadingDots));
  EXPECT_FALSE(Shown(ui->captionNoConnection));
  // Opened with no hide in between, so the switch itself has to turn off the cover's caption.
  ui->ShowNoConnectionView(true, nullptr, 3);
  EXPECT_FALSE(Shown(ui->captionUnderAd));
  EXPECT_TRUE(Shown(ui->captionNoConnection));
  const auto* title = ui->captionNoConnection->GetTransform()->Find("Title");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetGameObject()->GetComponent<engine::Label>()->GetText(),
            "No internet connection");
}

// A second open in the same role does not restart the countdown. The first open at 0 s asks for 5
// s and the second at 2 s asks for 1 s; the field reads 1, yet the button is still hidden at 4.9 s
// and appears by 5.1 s. A restarted countdown would have shown it at 3 s.
TEST_F(AdControllerUITest, ReopeningInTheSameRoleSwapsOnlyTheAction) {
  int first = 0;
  int second = 0;
  ui->ShowUnderAdView(true, Count(first), 5);
  RunFor(2);
  ui->ShowUnderAdView(true, Count(second), 1);
  EXPECT_EQ(ui->closeButtonDelay, 1);
  RunFor(2.9);  // 4.9 s after the first open
  EXPECT_FALSE(ui->IsCloseButtonShown());
  RunFor(0.2);
  EXPECT_TRUE(ui->IsCloseButtonShown());
  ui->OnButtonClose();
  // The replaced action is dropped without being run.
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(ui->CurrentOpenView(), View::none);
  EXPECT_FALSE(CanvasShown());
}

// Changing role does restart the countdown. The notice opens at 4 s with a 3 s delay, so its
// button is due at 7 s: hidden at 6.9 s, shown at 7.1 s.
TEST_F(AdControllerUITest, TheOtherRoleTakesTheCanvasOverWithAFreshDelay) {
  int cover = 0;
  int notice = 0;
  ui->ShowUnderAdView(true, Count(cover), 5);
  RunFor(4);
  ui->ShowNoConnectionView(true, Count(notice), 3);
  EXPECT_EQ(ui->CurrentOpenView(), View::noConnection);
  RunFor(2.9);  // past the cover's 5 s
  EXPECT_FALSE(ui->IsCloseButtonShown());
  RunFor(0.2);
  EXPECT_TRUE(ui->IsCloseButtonShown());
  // And back: the button hides again until the new delay passed.
  ui->ShowUnderAdView(true, Count(cover), 1);
  EXPECT_FALSE(ui->IsCloseButtonShown());
  RunFor(1.1);
  EXPECT_TRUE(ui->IsCloseButtonShown());
  ui->OnButtonClose();
  // Both cover openings share this counter, so 1 also proves that the first cover's action did not
  // run when the notice took over.
  EXPECT_EQ(cover, 1);
  EXPECT_EQ(notice, 0);
}

TEST_F(AdControllerUITest, AHideForTheOtherRoleLeavesTheOverlayOpen) {
  ui->ShowUnderAdView(true, nullptr, 5);
  // A hide acts only if its role is the one that is open, so a late hide from one user of the
  // canvas can't close the other's view.
  ui->ShowNoConnectionView(false, nullptr, 0);
  EXPECT_EQ(ui->CurrentOpenView(), View::underAd);
  EXPECT_TRUE(CanvasShown());
  ui->ShowUnderAdView(false, nullptr, 0);
  EXPECT_EQ(ui->CurrentOpenView(), View::none);
  EXPECT_FALSE(CanvasShown());
  // A hidden overlay's timer is gone with it.
  RunFor(6);
  ui->ShowNoConnectionView(true, nullptr, 3);
  // The 6 s run is longer than the cover's 5 s delay, so a timer that survived the hide would have
  // left the button showing here.
  EXPECT_FALSE(ui->IsCloseButtonShown());
}

// With a time scale of 0 game time stands still while RunFor still advances real time, so a delay
// or animation tied to game time would never get anywhere here.
TEST_F(AdControllerUITest, TheCloseButtonAppearsAndPopsOnRealTimeWhileTheGameIsPaused) {
  engine::Time::SetTimeScale(0);
  ui->ShowNoConnectionView(true, nullptr, 3);
  RunFor(2.95);
  EXPECT_FALSE(ui->IsCloseButtonShown());
  RunFor(0.1);
  ASSERT_TRUE(ui->IsCloseButtonShown());
  // The 0.3 s scale pop: from nothing past full size and back to it.
  EXPECT_LT(ButtonScale(), 0.2f);
  // The button is due at 3 s and the clock now reads 3.05 s. The next samples fall about 0.2 s,
  // 0.25 s and 0.45 s into the pop, the last one beyond its 0.3 s length, where the scale must
  // have settled at exactly 1.
  RunFor(0.15);
  const float growing = ButtonScale();
  EXPECT_GT(growing, 0.5f);
  RunFor(0.05);
  EXPECT_GT(ButtonScale(), 1.05f);
  RunFor(0.2);
  EXPECT_FLOAT_EQ(ButtonScale(), 1);
  EXPECT_EQ(engine::Time::GameTime(), 0);
}

TEST_F(AdControllerUITest, ATapOnTheCloseButtonClosesAndTheDimPanelTakesTheOthers) {
  engine::Screen::Reset();
  int closes = 0;
  ui->ShowUnderAdView(true, Count(closes), 0.5);
  // One second covers the 0.5 s delay and the 0.3 s pop, so the button has its full size when its
  // corners are read below.
  RunFor(1);
  ASSERT_TRUE(ui->IsCloseButtonShown());
  ASSERT_NE(engine::EventSystem::Current(), nullptr);
  // Plays a press and a release through the input system instead of calling OnButtonClose, so the
  // raycast and the event system are tested too.
  const auto tapAt = [this](engine::Vector2 at) {
    engine::InputScript script;
    engine::InputEvent down;
    down.type = engine::InputEventType::MouseDown;
    down.hasPosition = true;
    down.position = at;
    // The release starts as a copy of the press and so keeps its position; only the frame and the
    // type change.
    engine::InputEvent up = down;
    up.frame = 1;
    up.type = engine::InputEventType::MouseUp;
    script.events = {down, up};
    engine::Input::System().PlayScript(script);
    // The events occupy frames 0 and 1, and a third frame follows the release. The canvases are
    // updated before each frame so that the hit test sees the current layout.
    for (int i = 0; i < 3; ++i) {
      engine::Canvas::ForceUpdateCanvases();
      engine.RunFrame();
    }
  };
  // Beside the button: the overlay holds the pointer, the game gets nothing.
  tapAt({100, 100});
  EXPECT_TRUE(engine::EventSystem::Current()->IsPointerOverGameObject());
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(ui->CurrentOpenView(), View::underAd);

  auto* rect = ui->buttonClose->GetGameObject()->GetComponent<engine::RectTransform>();
  const auto corners = rect->GetWorldCorners();
  // Corners 0 and 2 lie diagonally opposite, so their average is the centre: x values of 10 and 30
  // would give 20.
  tapAt({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(ui->CurrentOpenView(), View::none);
}

TEST_F(AdControllerUITest, TheCoversOwnEventSystemLeavesWithItSoALaterOneTakesInput) {
  ui->ShowUnderAdView(
      true, [] {}, 0.5);
  RunFor(1);
  engine::EventSystem* own = engine::EventSystem::Current();
  ASSERT_NE(own, nullptr);
  // With no event system in the scene, the cover put one on its own object.
  ASSERT_EQ(own->GetGameObject(), ui->GetGameObject());
  ui->ShowUnderAdView(false, nullptr, 0);
  RunFor(0.1);
  // Had the cover's system stayed behind, it would still be the current one when the interface
  // brings its own.
  EXPECT_EQ(engine::EventSystem::Current(), nullptr);

  // The interface's system arrives afterwards; a second cover uses it instead of adding one.
  engine::GameObject* interface = engine::GameObject::Create("EventSystem");
  engine::EventSystem* later = interface->AddComponent<engine::EventSystem>();
  ui->ShowUnderAdView(
      true, [] {}, 0.5);
  RunFor(0.1);
  EXPECT_EQ(engine::EventSystem::Current(), later);
  // The choice is made at each opening: a system already exists this time, so none is added.
  EXPECT_EQ(ui->GetGameObject()->GetComponent<engine::EventSystem>(), nullptr);
}

}  // namespace
}  // namespace game
