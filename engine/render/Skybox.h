#pragma once

#include <memory>
#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/resources/Material.h"
#include "engine/resources/ResourceJsonTraits.h"

namespace engine {

// A camera's own sky: a camera on the same object that clears to its sky draws this material
// instead of the scene's (RenderSettings::skybox). Disabled, or without a material, the camera
// draws the scene's sky again.
class Skybox : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Skybox";

  std::shared_ptr<Material> material;

  static constexpr auto Fields() { return std::make_tuple(Field("material", &Skybox::material)); }
};

}  // namespace engine
