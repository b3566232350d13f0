/*
 * Drives the windowed dialogs and the notification toast in a rendered window and checks both the
 * callbacks and the pixels. Each test raises a view through a platform service, runs frames so
 * that it is drawn, then clicks or samples at rectangles the view classes compute from Frame().
 * Toast timing rests on two clocks: the fake wall clock makes a notification due, while running
 * frames makes the toast expire.
 */
#include <optional>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "engine/serviceview/NotificationToast.h"
#include "engine/serviceview/WindowedDialogPresenter.h"

namespace engine::testing {
namespace {

constexpr Color32 PANEL{244, 244, 248, 255};
constexpr Color32 TOAST{30, 34, 46, 255};

class DialogToastTest : public OverlayFixture {
 protected:
  void SetUp() override { Start(); }
  // Samples (320, 200), just below the window's centre, a spot where the tests expect bare panel
  // colour.
  bool PanelShown() { return Near(Pixel(WIDTH / 2, HEIGHT / 2 + 20), PANEL); }
};

TEST_F(DialogToastTest, DialogsWaitForAButtonAndReportWhichOne) {
  enum class Dialog { Tracking, Review };
  struct Case {
    const char* name;
    Dialog dialog;
    bool accept;
    bool answer;  // the store tells only that its dialog was shown, never what the player did
  };
  for (const Case& c : {Case{"tracking allowed", Dialog::Tracking, true, true},
                        Case{"tracking refused", Dialog::Tracking, false, false},
                        Case{"review rated", Dialog::Review, true, true},
                        Case{"review put off", Dialog::Review, false, true}}) {
    SCOPED_TRACE(c.name);
    // Empty means not answered yet, which a plain bool could not tell from a refusal.
    std::optional<bool> answer;
    if (c.dialog == Dialog::Tracking) {
      services->Publisher().RequestTrackingAuthorization([&](bool yes) { answer = yes; });
    } else {
      services->Review().RequestReview([&](bool yes) { answer = yes; });
    }
    Frames(2);
    EXPECT_TRUE(PanelShown());
    // Outside the buttons, on the panel and off it: the dialog stays.
    Tap(Vector2(WIDTH / 2, HEIGHT / 2 + 20));
    Tap(Vector2(10, 10));
    Seconds(2.2);  // longer than the scripted answers take
    EXPECT_FALSE(answer.has_value());
    EXPECT_TRUE(PanelShown());

    TapCentre(c.accept ? WindowedDialogPresenter::AcceptButton(Frame())
                       : WindowedDialogPresenter::DeclineButton(Frame()));
    Frames(2);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.answer);
    // Nothing of this dialog may be left, so the next case starts from the bare game background.
    EXPECT_EQ(Covered(*Screen(), Rect(0, 0, WIDTH, HEIGHT)), 0);
  }
}

TEST_F(DialogToastTest, PrivacyPageClosesFromItsPanel) {
  // A counter rather than a flag, so a second close would show.
  int closed = 0;
  services->Publisher().OpenPrivacySettings([&] { ++closed; });
  Frames(2);
  EXPECT_TRUE(PanelShown());
  TapCentre(WindowedDialogPresenter::DeclineButton(Frame()));
  Frames(2);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(views->IsDrawing());
}

TEST_F(DialogToastTest, DueNotificationShowsAToastForAFewSecondsThenItGoes) {
  NotificationService& notifications = services->Notifications();
  notifications.RegisterChannel(NotificationChannel{"daily", "Daily", ""});
  NotificationRequest request;
  request.id = 7;
  request.channelId = "daily";
  request.title = "Daily bonus";
  request.text = "Your free spin is ready.";
  request.delaySeconds = 60;
  ASSERT_TRUE(notifications.Schedule(request));
  // The wall clock stands still while frames run, so the 60 seconds cannot pass by themselves.
  Frames(3);
  EXPECT_FALSE(views->IsDrawing());

  // At 10,000,000 ticks to the second this lands one second past the 60-second delay.
  wallTicks += 61LL * 10'000'000;
  Frames(3);
  const Rect panel = NotificationToast::Panel(Frame());
  EXPECT_TRUE(
      Near(Pixel(static_cast<int>(panel.x + panel.width - 4), static_cast<int>(panel.y + 4)), TOAST,
           12));
  EXPECT_GT(Covered(*Screen(), panel), 0);
  // The toast takes no taps: the game below stays playable.
  Tap(Vector2(panel.x + panel.width / 2, panel.y + panel.height / 2));
  EXPECT_TRUE(views->IsDrawing());

  // The toast has already lived through some of the frames above, so a full SHOW_SECONDS more
  // outlasts it.
  Seconds(NotificationToast::SHOW_SECONDS);
  EXPECT_FALSE(views->IsDrawing());
  EXPECT_EQ(Covered(*Screen(), Rect(0, 0, WIDTH, HEIGHT)), 0);
}

}  // namespace
}  // namespace engine::testing
