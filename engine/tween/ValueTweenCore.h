#pragma once

#include <functional>

#include "engine/tween/TweenCore.h"

namespace engine::detail {

// A tween of one value read and written through functions. Defined for float, Vector2, Vector3,
// Vector4, Color and Quaternion (slerped the short way).
template <class T>
class ValueTweenCore final : public TweenCore {
 public:
  ValueTweenCore(std::function<T()> getter, std::function<void(const T&)> setter,
                 const T& endValue);

  // Starts from value instead of the value read at the start, and shows it at once.
  void SetFrom(const T& value);
  void Release() override;

 private:
  void Capture() override;
  void Render(const LoopCursor& from, const LoopCursor& to, bool fire) override;

  std::function<T()> getter;
  std::function<void(const T&)> setter;
  T endValue;
  T fromValue;
  bool hasFrom = false;
  T start;
  T end;
};

}  // namespace engine::detail
