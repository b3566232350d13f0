#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace game {

// A badge that blinks, half a second on and half a second off, while its object is enabled.
class UINotificationBadge : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "UINotificationBadge";
  static constexpr float HALF_PERIOD = 0.5f;

  engine::Ref<engine::Image> image;
  engine::Sequence tweenNotification;

  UINotificationBadge() = default;
  UINotificationBadge(const UINotificationBadge& other) : engine::Component(other) {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void StartNotification();
  void StopNotification();

  static constexpr auto Fields() { return std::make_tuple(); }
};

}  // namespace game
