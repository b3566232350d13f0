#pragma once

#include <functional>

namespace engine {

// The store's in-app review request. The store decides whether its dialog appears at all.
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  // onDone (may be empty) gets whether the dialog was shown, once it is gone.
  virtual void RequestReview(std::function<void(bool)> onDone) = 0;
};

}  // namespace engine
