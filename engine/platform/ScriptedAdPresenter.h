#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/RandomGenerator.h"
#include "engine/platform/AdPresenter.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Headless presenter: each show ends as the settings' outcome list says ("complete", "skip",
// "fail", one per show of that format), then by the seeded rates; a completed ad ends after its
// duration, a skipped one after the skip time. A shown banner is tapped after the settings'
// "banner.clickAfterSeconds" when that is not negative.
class ScriptedAdPresenter : public AdPresenter {
 public:
  explicit ScriptedAdPresenter(ServiceContext& context);
  ~ScriptedAdPresenter() override;
  ScriptedAdPresenter(const ScriptedAdPresenter&) = delete;
  ScriptedAdPresenter& operator=(const ScriptedAdPresenter&) = delete;

  void Present(const AdShowRequest& request, AdShowCallbacks callbacks) override;
  void ShowBanner(const std::string& placement, BannerSize size, BannerPosition position,
                  std::function<void()> clicked) override;
  void HideBanner() override;

  // The banner as a player would see it.
  const std::optional<std::string>& ShownBanner() const { return bannerPlacement; }

 private:
  AdShowOutcome Decide(AdFormat format);

  ServiceContext& context;
  RandomGenerator random;
  size_t scriptedInterstitials = 0;
  size_t scriptedRewarded = 0;
  std::optional<std::string> bannerPlacement;
  uint64_t pendingBannerClick = 0;
};

}  // namespace engine
