#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace game {

// The race place over a ball view, with its English ordinal suffix and, for the leader, an icon
// (its template is "SpherePlayerPositionDisplay").
class PlayerPositionSphereDisplay : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "PlayerPositionSphereDisplay";
  static constexpr std::string_view sufix1 = "st";
  static constexpr std::string_view sufix2 = "nd";
  static constexpr std::string_view sufix3 = "rd";
  static constexpr std::string_view sufix = "th";

  engine::Ref<engine::Label> positionLabel;
  engine::Ref<engine::Label> positionSufixLabel;
  engine::Ref<engine::Image> positionIcon;
  engine::Ref<engine::Image> nameBg;
  engine::Ref<engine::Canvas> canvas;
  int32_t position = 0;
  engine::Ref<engine::Camera> theCamera;

  // The ordinal suffix: "st", "nd", "rd" for 1 to 3, and by the English rule beyond ("21st",
  // "22nd", "113th").
  std::string GetSufix() const;

  void OnEnable() override;
  void LateUpdate() override;

  static constexpr auto Fields() {
    return std::make_tuple(
        engine::Field("positionLabel", &PlayerPositionSphereDisplay::positionLabel),
        engine::Field("positionSufixLabel", &PlayerPositionSphereDisplay::positionSufixLabel),
        engine::Field("positionIcon", &PlayerPositionSphereDisplay::positionIcon),
        engine::Field("nameBg", &PlayerPositionSphereDisplay::nameBg),
        engine::Field("canvas", &PlayerPositionSphereDisplay::canvas),
        engine::Field("position", &PlayerPositionSphereDisplay::position),
        engine::Field("theCamera", &PlayerPositionSphereDisplay::theCamera));
  }
};

}  // namespace game
