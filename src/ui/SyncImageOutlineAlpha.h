#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"

namespace game {

// Fades an image's outline with the image: late in every frame the outline's alpha follows the
// image colour's alpha, so tweening one alpha is enough.
class SyncImageOutlineAlpha : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "SyncImageOutlineAlpha";

  engine::Ref<engine::Image> image;      // its own object's when the template sets none
  engine::Ref<engine::Outline> outline;  // likewise
  bool sync = false;                     // both were found

  void Start() override;
  void LateUpdate() override;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("image", &SyncImageOutlineAlpha::image),
                           engine::Field("outline", &SyncImageOutlineAlpha::outline));
  }
};

}  // namespace game
