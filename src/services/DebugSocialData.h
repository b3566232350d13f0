#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"

namespace game {

// A fake game-services account for developer scenes. It only lives where a developer tool
// called AllowOnLive before it started; anywhere else it removes its own object at start, so a
// copy left in a scene can never sign anyone in.
class DebugSocialData : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "DebugSocialData";

  bool debugIsAuthenticated = true;
  std::string debugUserId = "debugUserId";
  std::string debugUserName = "debugUserName";
  bool allowOnLive = false;

  static constexpr auto Fields() {
    using D = DebugSocialData;
    return std::make_tuple(engine::Field("debugIsAuthenticated", &D::debugIsAuthenticated),
                           engine::Field("debugUserId", &D::debugUserId),
                           engine::Field("debugUserName", &D::debugUserName));
  }

  // Before Start, or the component is gone.
  void AllowOnLive() { allowOnLive = true; }

  void Start() override;
  void OnDestroy() override;

  // The live instance's account; none without one.
  static bool isActive();
  static bool userIsAuthenticated();
  static std::optional<std::string> userId();
  static std::optional<std::string> userName();
};

}  // namespace game
