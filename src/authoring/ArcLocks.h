#pragma once

#include <tuple>

#include "engine/json/Field.h"

namespace game {

// Which axes of a backbone carry an arc; an arc needs exactly two.
class ArcLocks {
 public:
  bool arcX = false;
  bool arcY = false;
  bool arcZ = false;

  int lockCount() const { return (arcX ? 1 : 0) + (arcY ? 1 : 0) + (arcZ ? 1 : 0); }
  bool IsInvalidArc() const { return lockCount() == 1; }
  bool IsValidArc() const { return lockCount() == 2; }

  static auto Fields() {
    return std::tuple{engine::Field("arcX", &ArcLocks::arcX),
                      engine::Field("arcY", &ArcLocks::arcY),
                      engine::Field("arcZ", &ArcLocks::arcZ)};
  }
};

}  // namespace game
