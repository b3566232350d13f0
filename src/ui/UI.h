#pragma once

#include <string>

namespace game {

// The interface registry's shared operations.
class UI {
 public:
  // Plain digits below 10 000 (negative amounts included); from there groups of three separated
  // by one thin space (U+2009), built as millions, thousands and units, so the millions group is
  // never split further: 2147483647 gives "2147 483 647".
  static std::string FormatHighAmount(int value);
};

}  // namespace game
