#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/json/Field.h"
#include "engine/ui/UiChanges.h"

namespace engine {

class Graphic;

// Limits the maskable graphics below it to the pixels its own graphic covers (its shape, alpha
// ignored), through the stencil buffer; masks nest. With showMaskGraphic off the mask's graphic
// shapes the area without being seen. Without a graphic on its object it masks nothing.
class Mask : public Component {
 public:
  static constexpr std::string_view TYPE_NAME = "Mask";

  bool showMaskGraphic = true;

  Graphic* GetGraphic() const;
  // Enabled, on an active object, with an enabled graphic.
  bool IsMaskActive() const;

  // Enabling or disabling it changes what the interface passes produce.
  void OnEnable() override { UiChanges::Mark(); }
  void OnDisable() override { UiChanges::Mark(); }

  static constexpr auto Fields() {
    return std::make_tuple(Field("showMaskGraphic", &Mask::showMaskGraphic));
  }
};

}  // namespace engine
