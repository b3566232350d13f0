#include "engine/platform/ScriptedAdPresenter.h"

#include "engine/base/Log.h"

namespace engine {

ScriptedAdPresenter::ScriptedAdPresenter(ServiceContext& serviceContext)
    : context(serviceContext), random(serviceContext.SeedFor(2)) {}

ScriptedAdPresenter::~ScriptedAdPresenter() { context.Forget(this); }

AdShowOutcome ScriptedAdPresenter::Decide(AdFormat format) {
  const bool rewarded = format == AdFormat::Rewarded;
  const FullScreenAdSettings& settings =
      rewarded ? context.Settings().ads.rewarded : context.Settings().ads.interstitial;
  size_t& used = rewarded ? scriptedRewarded : scriptedInterstitials;
  while (used < settings.outcomes.size()) {
    const std::string& word = settings.outcomes[used++];
    if (word == "complete") return AdShowOutcome::Completed;
    if (word == "skip") return AdShowOutcome::Skipped;
    if (word == "fail") return AdShowOutcome::Failed;
    Log::Warning("[Services] unknown ad outcome '" + word +
                 "' in the settings (use complete, skip or fail); skipped");
  }
  // Both draws happen every time, so one rate's change does not shift the other's sequence.
  const bool fails = random.NextDouble() < settings.showFailureRate;
  const bool completes = random.NextDouble() < settings.completionRate;
  if (fails) return AdShowOutcome::Failed;
  return completes ? AdShowOutcome::Completed : AdShowOutcome::Skipped;
}

void ScriptedAdPresenter::Present(const AdShowRequest& request, AdShowCallbacks callbacks) {
  const FullScreenAdSettings& settings = request.format == AdFormat::Rewarded
                                             ? context.Settings().ads.rewarded
                                             : context.Settings().ads.interstitial;
  const AdShowOutcome outcome = Decide(request.format);
  const bool clicks = random.NextDouble() < settings.clickRate;
  if (outcome == AdShowOutcome::Failed) {
    context.Post(this, 0, [ended = callbacks.ended] { ended(AdShowOutcome::Failed); });
    return;
  }
  const double length =
      outcome == AdShowOutcome::Completed ? settings.durationSeconds : settings.skipAfterSeconds;
  context.Post(this, 0, callbacks.opened);
  if (clicks) context.Post(this, length / 2, callbacks.clicked);
  context.Post(this, length, [ended = callbacks.ended, outcome] { ended(outcome); });
}

void ScriptedAdPresenter::ShowBanner(const std::string& placement, BannerSize, BannerPosition,
                                     std::function<void()> clicked) {
  HideBanner();
  bannerPlacement = placement;
  const float clickAfter = context.Settings().ads.banner.clickAfterSeconds;
  if (clickAfter < 0) return;
  pendingBannerClick = context.Post(this, clickAfter, [this, clicked = std::move(clicked)] {
    pendingBannerClick = 0;
    clicked();
  });
}

void ScriptedAdPresenter::HideBanner() {
  if (pendingBannerClick) context.Cancel(pendingBannerClick);
  pendingBannerClick = 0;
  bannerPlacement.reset();
}

}  // namespace engine
