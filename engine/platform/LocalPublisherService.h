#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/platform/DialogPresenterSlot.h"
#include "engine/platform/PublisherService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// Ready after the settings' delay; configuration values from the settings' "config" table (keys
// missing there give the caller's default); the privacy page and the tracking request are shown
// through the dialog presenter. Everything goes to "publisher.jsonl".
class LocalPublisherService : public PublisherService {
 public:
  LocalPublisherService(ServiceContext& context, std::unique_ptr<DialogPresenter> dialogs);
  ~LocalPublisherService() override;
  LocalPublisherService(const LocalPublisherService&) = delete;
  LocalPublisherService& operator=(const LocalPublisherService&) = delete;

  void Initialize() override;
  bool IsReady() const override { return ready; }
  int GetConfigValue(const std::string& key, int defaultValue) const override;
  void NotifyLevelStarted(int levelId, std::function<void()> onFinished,
                          const std::string& customText) override;
  void NotifyLevelCompleted(int levelId, std::function<void()> onFinished,
                            const std::string& customText) override;
  void NotifyLevelFailed(int levelId, std::function<void()> onFinished,
                         const std::string& customText) override;
  void TrackDesignEvent(const std::array<std::string, DESIGN_EVENT_TEXTS>& texts) override;
  void OpenPrivacySettings(std::function<void()> onClosed) override;
  void RequestTrackingAuthorization(std::function<void(bool)> onAnswered) override;
  void SetCrossPromotionVisible(bool visible) override;
  bool IsCrossPromotionVisible() const override { return crossPromotionVisible; }

  // A page or request already open is answered by the presenter showing it; the new one takes
  // over once nothing is open.
  void SetPresenter(std::unique_ptr<DialogPresenter> presenter);

 private:
  void LevelNotice(std::string_view name, int levelId, std::function<void()> onFinished,
                   const std::string& customText);

  ServiceContext& context;
  DialogPresenterSlot dialogs;
  mutable ServiceEventLog log;
  // The game reads its values often; each key's answer is written when it first differs.
  mutable std::map<std::string, int, std::less<>> reportedValues;
  bool initializing = false;
  bool ready = false;
  bool privacyOpen = false;
  bool crossPromotionVisible = false;
};

}  // namespace engine
