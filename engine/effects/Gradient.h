#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "engine/math/Color.h"

namespace engine {

struct GradientKey {
  float time = 0;  // 0..1
  Color color = Color::WHITE;

  static constexpr auto Fields() {
    return std::make_tuple(Field("time", &GradientKey::time), Field("color", &GradientKey::color));
  }
};

// Colour over a 0..1 span, blended linearly between keys (in time order; content lists them so)
// and held beyond the first and last. Without keys it is white.
class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> gradientKeys);
  // From one colour to another.
  static Gradient Blend(const Color& from, const Color& to);

  const std::vector<GradientKey>& GetKeys() const { return keys; }
  Color Evaluate(float time) const;

  static constexpr auto Fields() { return std::make_tuple(Field("keys", &Gradient::keys)); }

 private:
  std::vector<GradientKey> keys;
};

}  // namespace engine
