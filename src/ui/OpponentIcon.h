#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "src/foundation/VantuSphereModels.h"
#include "src/ui/WorldAnchoredMarker.h"

namespace game {

// The name tag over an opponent's ball: 1.6 units above it, every frame.
class OpponentIcon : public WorldAnchoredMarker {
 public:
  static constexpr std::string_view TYPE_NAME = "OpponentIcon";
  static constexpr float HEIGHT_ABOVE = 1.6f;

  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> nameBg;
  engine::Ref<engine::Label> nameLabel;

  // The icon is set but left disabled: the tag shows the name only. The object is named after
  // the model so several tags can be told apart.
  void SetDetails(VantuSphereModels ballModel, std::string_view playerName);

  void Update() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("_rectTransform", &OpponentIcon::_rectTransform),
                           engine::Field("image", &OpponentIcon::image),
                           engine::Field("nameBg", &OpponentIcon::nameBg),
                           engine::Field("nameLabel", &OpponentIcon::nameLabel),
                           engine::Field("theCamera", &OpponentIcon::theCamera),
                           engine::Field("vantuTarget", &OpponentIcon::vantuTarget),
                           engine::Field("vantuTargetPlayer", &OpponentIcon::vantuTargetPlayer));
  }

 protected:
  std::string_view Tag() const override { return TYPE_NAME; }
};

}  // namespace game
