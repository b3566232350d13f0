#pragma once

#include <functional>
#include <string>

#include "engine/platform/AdMediation.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded };
// Completed: watched to the end; Skipped: closed early; Failed: could not be shown.
enum class AdShowOutcome { Completed, Skipped, Failed };

struct AdShowRequest {
  AdFormat format = AdFormat::Interstitial;
  std::string placement;
};

struct AdShowCallbacks {
  std::function<void()> opened;
  std::function<void()> clicked;
  std::function<void(AdShowOutcome)> ended;
};

// Puts an ad in front of the player and reports what the player did. The callbacks must come
// from the frame loop through the services' queue, never from inside Present: the mediation may
// replace (and so destroy) the presenter from inside one of them. In a window this is a
// full-screen overlay with a countdown and a close button; without one a script decides.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;
  virtual void Present(const AdShowRequest& request, AdShowCallbacks callbacks) = 0;
  // clicked runs (from the frame loop) when the player taps the banner.
  virtual void ShowBanner(const std::string& placement, BannerSize size, BannerPosition position,
                          std::function<void()> clicked) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace engine
