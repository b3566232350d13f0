#pragma once

namespace game {

class FloatExtensions {
 public:
  // Rounded to the given decimals (0 to 15) with halves to even, in double precision: 2.125
  // rounds to 2.12 because the float holds 2.125 exactly.
  static float Round_(float number, int decimals);
};

}  // namespace game
