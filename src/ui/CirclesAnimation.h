/*
 * Declares a component that keeps references to its images, one stored sequence and a set of
 * setters that each take a single float. CreateAnimation and Play are separate, so building the
 * timeline and starting it are distinct steps that share `tween`. The images and `duration` are
 * exposed through Fields, while `tween` stays outside it as runtime state.
 */
#pragma once

#include <string_view>
#include <tuple>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/json/Field.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

namespace game {

// Eight circle images that flash, fill, turn and fade on one hand-timed timeline lasting
// `duration` seconds of game time. The timeline is built once, kept, and replayed from its start
// by Play.
class CirclesAnimation : public engine::Component {
 public:
  static constexpr std::string_view TYPE_NAME = "CirclesAnimation";

  engine::Ref<engine::Image> circleOutterSlim0;
  engine::Ref<engine::Image> circleOutterBig;
  engine::Ref<engine::Image> circleOutterSlim1;
  engine::Ref<engine::Image> circleInnerBig1;
  engine::Ref<engine::Image> circleInnerBig2;
  engine::Ref<engine::Image> circleInnerBig3;
  engine::Ref<engine::Image> circleInnerBig4;
  engine::Ref<engine::Image> circleInner;
  float duration = 1;
  engine::Sequence tween;

  CirclesAnimation() = default;
  // Declaring a copy constructor suppresses the implicit default one, which is why that is
  // defaulted explicitly above. It also suppresses the implicit move operations, so moving an
  // instance goes through this copy.
  CirclesAnimation(const CirclesAnimation& other);

  void Awake() override;
  void OnDestroy() override;

  // From the start, unless it is playing already.
  void Play();
  void CreateAnimation();

  // Each setter handles one property and takes one number, so every property can follow its own
  // timing.
  void OuterSlim0Fill(float value);
  void OuterSlim0Alpha(float value);
  void OutterBigAlpha(float value);
  void OuterSlim1Rotation(float value);
  void InnerBig1Fill(float value);
  void InnerBig1Rotation(float value);
  void InnerBig2Rotation(float value);
  void InnerBig3Fill(float value);
  void InnerBig4Fill(float value);
  void InnerRotation(float value);
  void InnerAlpha(float value);
  void InnerBig3Alpha(float value);
  void InnerBig4Alpha(float value);

  // Pairs each key with a member pointer. The keys are plain strings, so renaming a member does
  // not rename its key.
  static constexpr auto Fields() {
    using C = CirclesAnimation;
    return std::make_tuple(engine::Field("circleOutterSlim0", &C::circleOutterSlim0),
                           engine::Field("circleOutterBig", &C::circleOutterBig),
                           engine::Field("circleOutterSlim1", &C::circleOutterSlim1),
                           engine::Field("circleInnerBig1", &C::circleInnerBig1),
                           engine::Field("circleInnerBig2", &C::circleInnerBig2),
                           engine::Field("circleInnerBig3", &C::circleInnerBig3),
                           engine::Field("circleInnerBig4", &C::circleInnerBig4),
                           engine::Field("circleInner", &C::circleInner),
                           engine::Field("duration", &C::duration));
  }
};

}  // namespace game
