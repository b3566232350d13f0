#pragma once

#include <memory>

#include "engine/platform/DialogPresenterSlot.h"
#include "engine/platform/ReviewService.h"
#include "engine/platform/ServiceContext.h"

namespace engine {

// The settings say whether the store shows its dialog (through the dialog presenter, which keeps
// it open for the settings' time); requests go to "review.jsonl".
class LocalReviewService : public ReviewService {
 public:
  LocalReviewService(ServiceContext& context, std::unique_ptr<DialogPresenter> dialogs);
  ~LocalReviewService() override;
  LocalReviewService(const LocalReviewService&) = delete;
  LocalReviewService& operator=(const LocalReviewService&) = delete;

  void RequestReview(std::function<void(bool)> onDone) override;

  // A dialog already open is answered by the presenter showing it; the new one takes over once
  // none is open.
  void SetPresenter(std::unique_ptr<DialogPresenter> presenter);

 private:
  ServiceContext& context;
  DialogPresenterSlot dialogs;
  ServiceEventLog log;
};

}  // namespace engine
