#include "engine/platform/ScriptedDialogPresenter.h"

namespace engine {

ScriptedDialogPresenter::ScriptedDialogPresenter(ServiceContext& serviceContext)
    : context(serviceContext) {}

ScriptedDialogPresenter::~ScriptedDialogPresenter() { context.Forget(this); }

void ScriptedDialogPresenter::Present(const ServiceDialog& dialog,
                                      std::function<void(bool)> closed) {
  const ServiceSettings& settings = context.Settings();
  float seconds = 0;
  bool accepted = true;
  switch (dialog.kind) {
    case ServiceDialogKind::PrivacySettings:
      seconds = settings.publisher.privacyCloseSeconds;
      break;
    case ServiceDialogKind::TrackingRequest:
      seconds = settings.publisher.trackingAnswerSeconds;
      accepted = settings.publisher.trackingAuthorized;
      break;
    case ServiceDialogKind::Review:
      seconds = settings.review.closeAfterSeconds;
      break;
  }
  context.Post(this, seconds, [accepted, done = std::move(closed)] { done(accepted); });
}

}  // namespace engine
