/*
 * Answers the game's publisher calls from the settings and from dialogs. Readiness and level
 * notices complete through calls posted on the context, while privacy and tracking answers come
 * back through the dialog slot. State flags change before the callback that announces them, so a
 * listener sees the new state. Calls made before readiness are not held back; a design event just
 * records whether the service was ready.
 */
#include "engine/platform/LocalPublisherService.h"

#include <limits>

#include "engine/base/Log.h"

namespace engine {

LocalPublisherService::LocalPublisherService(ServiceContext& serviceContext,
                                             std::unique_ptr<DialogPresenter> dialogPresenter)
    : context(serviceContext),
      dialogs(std::move(dialogPresenter)),
      log(serviceContext.OpenLog("publisher")) {}

LocalPublisherService::~LocalPublisherService() { context.Forget(this); }

void LocalPublisherService::Initialize() {
  log.Write("Initialize");
  // One flag covers the delay and the other the time after it. Either makes a further call do
  // nothing but log, so OnReady is raised at most once.
  if (initializing || ready) return;
  initializing = true;
  context.Post(this, context.Settings().publisher.initDelaySeconds, [this] {
    initializing = false;
    ready = true;
    log.Write("OnReady");
    OnReady.Raise();
  });
}

int LocalPublisherService::GetConfigValue(const std::string& key, int defaultValue) const {
  const ServiceValueTable& config = context.Settings().publisher.config;
  int value = defaultValue;
  if (auto stored = config.GetInt(key)) {
    // The stored number can be wider than int. With a 32-bit int, a stored 3000000000 is above the
    // maximum of 2147483647, so the caller's default is returned instead of a wrapped value.
    if (*stored >= std::numeric_limits<int>::min() && *stored <= std::numeric_limits<int>::max()) {
      value = static_cast<int>(*stored);
    } else {
      Log::Warning("[Services] publisher config value " + key +
                   " is out of range; using the default");
    }
  } else if (config.Contains(key)) {
    Log::Warning("[Services] publisher config value " + key +
                 " is not a whole number; using the default");
  }
  // Compares with the last value logged for this key, so answers of 3, 3, 4, 3 write three lines.
  // The getter is const, which is why the map and the log are mutable.
  auto reported = reportedValues.find(key);
  if (reported == reportedValues.end() || reported->second != value) {
    reportedValues[key] = value;
    log.Write("GetConfigValue", {{"key", key}, {"default", defaultValue}, {"value", value}});
  }
  return value;
}

void LocalPublisherService::LevelNotice(std::string_view name, int levelId,
                                        std::function<void()> onFinished,
                                        const std::string& customText) {
  log.Write(name, {{"levelId", levelId}, {"customText", customText}});
  // Without a callback nothing is posted, so the log gets no "Finished" line for the notice
  // either.
  if (!onFinished) return;
  // The name is copied into a string because the view doesn't own its text and the lambda can
  // outlive this call. NotifyLevelFailed is later logged as "NotifyLevelFailedFinished".
  context.Post(this, 0, [this, name = std::string(name), levelId, done = std::move(onFinished)] {
    log.Write(name + "Finished", {{"levelId", levelId}});
    done();
  });
}

void LocalPublisherService::NotifyLevelStarted(int levelId, std::function<void()> onFinished,
                                               const std::string& customText) {
  LevelNotice("NotifyLevelStarted", levelId, std::move(onFinished), customText);
}

void LocalPublisherService::NotifyLevelCompleted(int levelId, std::function<void()> onFinished,
                                                 const std::string& customText) {
  LevelNotice("NotifyLevelCompleted", levelId, std::move(onFinished), customText);
}

void LocalPublisherService::NotifyLevelFailed(int levelId, std::function<void()> onFinished,
                                              const std::string& customText) {
  LevelNotice("NotifyLevelFailed", levelId, std::move(onFinished), customText);
}

void LocalPublisherService::TrackDesignEvent(
    const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) {
  log.Write("TrackDesignEvent", {{"texts", texts}, {"ready", ready}});
}

void LocalPublisherService::OpenPrivacySettings(std::function<void()> onClosed) {
  log.Write("OpenPrivacySettings", {{"alreadyOpen", privacyOpen}});
  // A call while the page is open is only logged; its onClosed is neither kept nor called.
  if (privacyOpen) return;
  privacyOpen = true;
  dialogs.Present(ServiceDialog{ServiceDialogKind::PrivacySettings, "Privacy settings", ""},
                  [this, done = std::move(onClosed)](bool) {
                    // Cleared before done runs, so the callback can open the page again straight
                    // away. The dialog's own answer is ignored, as closing is all that matters
                    // here.
                    privacyOpen = false;
                    log.Write("PrivacySettingsClosed");
                    if (done) done();
                  });
}

void LocalPublisherService::RequestTrackingAuthorization(std::function<void(bool)> onAnswered) {
  log.Write("RequestTrackingAuthorization");
  // There is no open check as for the privacy page: each call presents a request of its own, and
  // the answer goes to that call's callback.
  dialogs.Present(
      ServiceDialog{ServiceDialogKind::TrackingRequest, "Allow tracking",
                    "Allow this game to use your activity to show you more relevant ads?"},
      [this, done = std::move(onAnswered)](bool authorized) {
        log.Write("TrackingAuthorizationAnswered", {{"authorized", authorized}});
        if (done) done(authorized);
      });
}

void LocalPublisherService::SetPresenter(std::unique_ptr<DialogPresenter> presenter) {
  dialogs.Replace(std::move(presenter));
}

void LocalPublisherService::SetCrossPromotionVisible(bool visible) {
  log.Write("SetCrossPromotionVisible", {{"visible", visible}});
  crossPromotionVisible = visible;
}

}  // namespace engine
