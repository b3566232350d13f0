#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// The publisher's SDK: start-up with a ready notice, integer configuration values, level notices,
// design events, the privacy-settings page, the tracking-authorisation request and the
// cross-promotion view.
class PublisherService {
 public:
  static constexpr size_t DESIGN_EVENT_TEXTS = 12;

  virtual ~PublisherService() = default;

  // OnReady follows once the SDK has started.
  virtual void Initialize() = 0;
  virtual bool IsReady() const = 0;
  virtual int GetConfigValue(const std::string& key, int defaultValue) const = 0;
  // onFinished (may be empty) runs once the SDK took the notice.
  virtual void NotifyLevelStarted(int levelId, std::function<void()> onFinished,
                                  const std::string& customText) = 0;
  virtual void NotifyLevelCompleted(int levelId, std::function<void()> onFinished,
                                    const std::string& customText) = 0;
  virtual void NotifyLevelFailed(int levelId, std::function<void()> onFinished,
                                 const std::string& customText) = 0;
  virtual void TrackDesignEvent(const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) = 0;
  // onClosed (may be empty) runs when the player leaves the page.
  virtual void OpenPrivacySettings(std::function<void()> onClosed) = 0;
  // onAnswered (may be empty) gets whether the player allowed tracking.
  virtual void RequestTrackingAuthorization(std::function<void(bool)> onAnswered) = 0;
  virtual void SetCrossPromotionVisible(bool visible) = 0;
  virtual bool IsCrossPromotionVisible() const = 0;

  Event<> OnReady;
};

}  // namespace engine
