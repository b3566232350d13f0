#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/RandomGenerator.h"
#include "engine/math/Rect.h"
#include "engine/platform/AdPresenter.h"
#include "engine/platform/ServiceContext.h"
#include "engine/serviceview/OverlayView.h"

namespace engine {

// Ads as the player sees them in a window: a full-screen overlay with a countdown that ends it
// (Completed) after the settings' duration, a close button that ends it early (Skipped) - on
// rewarded ads only once the skip time has passed - and a tap anywhere else reporting a click;
// plus a banner that reports taps: a strip across the screen as tall as its size, or for the
// rectangle a box of its own width. The settings' show failure rate still applies, so a
// tester can see failed shows in a window too. Callbacks go through the services' queue.
class WindowedAdPresenter : public AdPresenter, public OverlayView {
 public:
  WindowedAdPresenter(ServiceContext& context, std::weak_ptr<OverlayStack> stack);
  ~WindowedAdPresenter() override;

  void Present(const AdShowRequest& request, AdShowCallbacks callbacks) override;
  void ShowBanner(const std::string& placement, BannerSize size, BannerPosition position,
                  std::function<void()> clicked) override;
  void HideBanner() override;

  void Update(OverlayFrame& frame) override;
  void Draw(OverlayCanvas& canvas, const OverlayFrame& frame) const override;

  bool IsShowing() const { return showing.has_value(); }
  // Whole seconds left on the countdown; 0 when no ad shows.
  int SecondsLeft(double now) const;
  // Where the player taps, for the current frame size.
  static Rect CloseButton(const OverlayFrame& frame);
  static Rect BannerStrip(const OverlayFrame& frame, BannerSize size, BannerPosition position);

 private:
  struct Showing {
    AdShowRequest request;
    AdShowCallbacks callbacks;
    double startedAt = 0;
    float duration = 0;
    float closableAfter = 0;
  };
  struct Banner {
    std::string placement;
    BannerSize size = BannerSize::Banner;
    BannerPosition position = BannerPosition::Bottom;
    std::function<void()> clicked;
  };

  bool Closable(double now) const;
  void End(AdShowOutcome outcome);

  ServiceContext& context;
  RandomGenerator random;
  std::optional<Showing> showing;
  std::optional<Banner> banner;
};

}  // namespace engine
