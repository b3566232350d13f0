#pragma once

#include <string_view>

#include "src/ui/tutorials/TutorialSwipeHint.h"

namespace game {

// A hint on a long straight: keep swiping up, a quicker stroke; it counts nothing.
class TutorialSwipeMore : public TutorialSwipeHint {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialSwipeMore";

  TutorialSwipeMore() = default;
  TutorialSwipeMore(const TutorialSwipeMore& other) = default;

  const Settings& GetSettings() const override;
  std::string_view TutorialName() const override { return TYPE_NAME; }
};

}  // namespace game
