#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "src/ui/tutorials/TutorialGuided.h"

namespace game {

// The first turn: under a darkened screen the hand traces the two curves the ball should take,
// and a see-through ghost ball rolls them ahead of it.
class TutorialLeftRight : public TutorialGuided {
 public:
  static constexpr std::string_view TYPE_NAME = "TutorialLeftRight";
  static constexpr float PATH_SECONDS = 1;
  static constexpr float PATH_PAUSE = 0.3f;
  // The ghost shows only in the middle of a stroke, where the hand is clearly on the path.
  static constexpr float GHOST_FROM = 0.05f;
  static constexpr float GHOST_TO = 0.95f;

  std::string helpText = "SWIPE TO TURN";
  engine::Ref<engine::GameObject> ghostSphere;

  TutorialLeftRight() = default;
  TutorialLeftRight(const TutorialLeftRight& other)
      : TutorialGuided(other), helpText(other.helpText) {}

  const Settings& GetSettings() const override;
  std::string HelpText() const override { return helpText; }
  std::string_view TutorialName() const override { return TYPE_NAME; }

  // One step of the hand along path `index` at v.
  void SetHandOnPath(size_t index, float v);

  static constexpr auto Fields() {
    return std::tuple_cat(TutorialBase::Fields(),
                          std::make_tuple(engine::Field("helpText", &TutorialLeftRight::helpText)));
  }

 protected:
  void StartHand() override;
  void OnStarting() override;
  void OnFinishing() override;
};

}  // namespace game
