#pragma once

#include <string_view>
#include <tuple>

#include "engine/json/Field.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// Draws the graphic four more times behind itself, shifted by effectDistance to each diagonal,
// in effectColor (its alpha times the vertex alpha when useGraphicAlpha).
class Outline : public BaseMeshEffect {
 public:
  static constexpr std::string_view TYPE_NAME = "Outline";

  const Color& GetEffectColor() const { return effectColor; }
  void SetEffectColor(const Color& value);
  const Vector2& GetEffectDistance() const { return effectDistance; }
  // Each component is kept within +-600 units.
  void SetEffectDistance(const Vector2& value);
  bool GetUseGraphicAlpha() const { return useGraphicAlpha; }
  void SetUseGraphicAlpha(bool value);

  void ModifyMesh(VertexHelper& vertices) override;

  static constexpr auto Fields() {
    return std::make_tuple(Field("effectColor", &Outline::effectColor),
                           Field("effectDistance", &Outline::effectDistance),
                           Field("useGraphicAlpha", &Outline::useGraphicAlpha));
  }

 private:
  Color effectColor{0, 0, 0, 0.5f};
  Vector2 effectDistance{1, -1};
  bool useGraphicAlpha = true;
};

}  // namespace engine
