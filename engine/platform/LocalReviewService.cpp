/*
 * Answers a review request with the outcome set in the settings, either after a dialog or through
 * a posted call when no dialog is to be shown.
 */
#include "engine/platform/LocalReviewService.h"

namespace engine {

LocalReviewService::LocalReviewService(ServiceContext& serviceContext,
                                       std::unique_ptr<DialogPresenter> dialogPresenter)
    : context(serviceContext),
      dialogs(std::move(dialogPresenter)),
      log(serviceContext.OpenLog("review")) {}

LocalReviewService::~LocalReviewService() { context.Forget(this); }

void LocalReviewService::RequestReview(std::function<void(bool)> onDone) {
  const bool shown = context.Settings().review.shown;
  log.Write("RequestReview", {{"shown", shown}});
  // Both paths end here. The bool from the dialog is ignored: the caller learns whether the dialog
  // was shown, as read at request time, not what the player answered.
  auto finish = [this, shown, done = std::move(onDone)](bool) {
    log.Write("ReviewFinished", {{"shown", shown}});
    if (done) done(shown);
  };
  if (shown) {
    dialogs.Present(
        ServiceDialog{ServiceDialogKind::Review, "Enjoying the game?", "Tap a star to rate it."},
        std::move(finish));
  } else {
    context.Post(this, 0, [finish = std::move(finish)]() mutable { finish(false); });
  }
}

void LocalReviewService::SetPresenter(std::unique_ptr<DialogPresenter> presenter) {
  dialogs.Replace(std::move(presenter));
}

}  // namespace engine
