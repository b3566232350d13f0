#pragma once

#include <functional>
#include <string>

namespace engine {

enum class ServiceDialogKind { PrivacySettings, TrackingRequest, Review };

struct ServiceDialog {
  ServiceDialogKind kind = ServiceDialogKind::PrivacySettings;
  std::string title;
  std::string text;
};

// Shows the services' own simple windows (the privacy page, the tracking request, the store's
// review dialog) and reports how the player left them: accepted or not. The callback must come
// from the frame loop through the services' queue, never from inside Present: the service may
// replace (and so destroy) the presenter from inside it. In a window these are small modal
// panels; without one a script decides.
class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;
  virtual void Present(const ServiceDialog& dialog, std::function<void(bool)> closed) = 0;
};

}  // namespace engine
