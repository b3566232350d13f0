#include "engine/serviceview/WindowedAdPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/BannerRect.h"

namespace engine {
namespace {

constexpr Color32 BACKDROP{16, 18, 28, 255};
constexpr Color32 BODY{44, 104, 196, 255};
constexpr Color32 BODY_EDGE{236, 196, 64, 255};
constexpr Color32 TEXT{255, 255, 255, 255};
constexpr Color32 DIM_TEXT{150, 156, 172, 255};
constexpr Color32 BUTTON{60, 64, 80, 255};
constexpr Color32 BANNER{236, 196, 64, 255};
constexpr Color32 BANNER_TEXT{24, 24, 32, 255};

}  // namespace

WindowedAdPresenter::WindowedAdPresenter(ServiceContext& serviceContext,
                                         std::weak_ptr<OverlayStack> stack)
    : OverlayView(std::move(stack)), context(serviceContext), random(serviceContext.SeedFor(3)) {}

WindowedAdPresenter::~WindowedAdPresenter() { context.Forget(this); }

void WindowedAdPresenter::Present(const AdShowRequest& request, AdShowCallbacks callbacks) {
  const FullScreenAdSettings& settings = request.format == AdFormat::Rewarded
                                             ? context.Settings().ads.rewarded
                                             : context.Settings().ads.interstitial;
  // The mediation never overlaps shows; a second one here would lose the first one's end.
  if (showing || random.NextDouble() < settings.showFailureRate) {
    // Only the end is reported for a failed show, never an opening, and a show already running
    // keeps its state. With a failure rate of 0.2 a draw of 0.12 fails and a draw of 0.2 does not.
    context.Post(this, 0, [ended = callbacks.ended] { ended(AdShowOutcome::Failed); });
    return;
  }
  Showing show;
  show.request = request;
  show.startedAt = context.Now();
  show.duration = settings.durationSeconds;
  // Interstitials may be closed at once; a rewarded ad holds the player for the skip time.
  show.closableAfter = request.format == AdFormat::Rewarded ? settings.skipAfterSeconds : 0;
  // Has to come before the move below, which empties the callbacks.
  context.Post(this, 0, callbacks.opened);
  show.callbacks = std::move(callbacks);
  showing = std::move(show);
}

// Replaces any earlier banner. During a full-screen ad the banner is kept but neither drawn nor
// tappable, and it comes back when the ad ends.
void WindowedAdPresenter::ShowBanner(const std::string& placement, BannerSize size,
                                     BannerPosition position, std::function<void()> clicked) {
  banner = Banner{placement, size, position, std::move(clicked)};
}

void WindowedAdPresenter::HideBanner() { banner.reset(); }

bool WindowedAdPresenter::Closable(double now) const {
  return showing && now - showing->startedAt >= showing->closableAfter;
}

// Rounds up, so 17.6 seconds left reads 18. The 1e-9 absorbs rounding error: 18.0000000001 still
// reads 18 rather than 19.
int WindowedAdPresenter::SecondsLeft(double now) const {
  if (!showing) return 0;
  const double left = showing->duration - (now - showing->startedAt);
  return left > 0 ? static_cast<int>(std::ceil(left - 1e-9)) : 0;
}

// The y axis points up, so this is the top right corner: in an 800 by 600 frame with a unit of 1
// the button starts at (748, 548).
Rect WindowedAdPresenter::CloseButton(const OverlayFrame& frame) {
  const float u = frame.Unit();
  const float size = 40 * u;
  return Rect(frame.width - size - 12 * u, frame.height - size - 12 * u, size, size);
}

Rect WindowedAdPresenter::BannerStrip(const OverlayFrame& frame, BannerSize size,
                                      BannerPosition position) {
  return BannerRect(size, position, frame.width, frame.height);
}

// Needs a running show. It empties the record, so callers must not touch it afterwards.
void WindowedAdPresenter::End(AdShowOutcome outcome) {
  context.Post(this, 0, [ended = showing->callbacks.ended, outcome] { ended(outcome); });
  showing.reset();
}

void WindowedAdPresenter::Update(OverlayFrame& frame) {
  if (showing) {
    frame.modal = true;
    const bool finished = frame.now - showing->startedAt >= showing->duration;
    // The ad covers the screen: every tap is its own.
    if (frame.tap) {
      const Vector2 tap = *frame.tap;
      frame.tap.reset();
      // A tap on the button before it may close the ad is used up without counting as a click. For
      // a 30 second rewarded ad with a 5 second skip time, a tap here at 3 seconds does nothing,
      // at 7 it skips, and at 30 or later it completes.
      if (CloseButton(frame).Contains(tap)) {
        if (Closable(frame.now)) {
          End(finished ? AdShowOutcome::Completed : AdShowOutcome::Skipped);
          // Without this return a finished ad would reach the second End below with no show left.
          return;
        }
      } else {
        context.Post(this, 0, showing->callbacks.clicked);
      }
    }
    if (finished) End(AdShowOutcome::Completed);
    return;
  }
  // The banner leaves the frame non-modal, and a tap outside its strip stays in the frame.
  if (banner && frame.tap &&
      BannerStrip(frame, banner->size, banner->position).Contains(*frame.tap)) {
    frame.tap.reset();
    context.Post(this, 0, banner->clicked);
  }
}

void WindowedAdPresenter::Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const {
  const float u = frame.Unit();
  const float text = 2 * u;
  if (banner && !showing) {
    const Rect strip = BannerStrip(frame, banner->size, banner->position);
    canvas.AddRect(strip, BANNER);
    canvas.AddCenteredText(strip, "AD  " + banner->placement, text, BANNER_TEXT);
  }
  if (!showing) return;

  canvas.AddRect(Rect(0, 0, frame.width, frame.height), BACKDROP);
  const bool rewarded = showing->request.format == AdFormat::Rewarded;
  // The body ends at three quarters of the height, which leaves the top for the countdown and the
  // close button.
  const Rect body(frame.width * 0.15f, frame.height * 0.2f, frame.width * 0.7f,
                  frame.height * 0.55f);
  canvas.AddRect(body, BODY);
  canvas.AddFrame(body, 4 * u, BODY_EDGE);
  const float middle = body.y + body.height / 2;
  canvas.AddCenteredText(Rect(body.x, middle + 8 * u, body.width, 40 * u),
                         rewarded ? "REWARDED VIDEO" : "ADVERTISEMENT", 4 * u, TEXT);
  canvas.AddCenteredText(Rect(body.x, middle - 32 * u, body.width, 24 * u),
                         showing->request.placement, text, TEXT);
  canvas.AddCenteredText(Rect(body.x, body.y + 8 * u, body.width, 24 * u), "Tap to learn more",
                         text, DIM_TEXT);

  const int left = SecondsLeft(frame.now);
  const std::string countdown =
      (rewarded ? "Reward in " : "Ad ends in ") + std::to_string(left) + " s";
  canvas.AddText(16 * u, frame.height - 24 * u, countdown, 3 * u, TEXT);

  const Rect button = CloseButton(frame);
  canvas.AddRect(button, BUTTON);
  if (Closable(frame.now)) {
    canvas.AddFrame(button, 2 * u, TEXT);
    canvas.AddCenteredText(button, "X", 3 * u, TEXT);
  } else {
    // Positive here because the ad is not closable yet, so the label is at least 1: 2.3 seconds
    // into a 5 second wait it shows 3.
    const double wait = showing->closableAfter - (frame.now - showing->startedAt);
    canvas.AddCenteredText(button, std::to_string(static_cast<int>(std::ceil(wait))), 3 * u,
                           DIM_TEXT);
  }
}

}  // namespace engine
