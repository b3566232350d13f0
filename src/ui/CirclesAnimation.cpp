/*
 * Builds one timeline that shows, turns, fills and fades a set of circle images, and replays it on
 * demand. Awake creates the sequence paused and hides the circles; Play rewinds and starts it.
 * Event times are shares of the duration, turned into seconds by Timeline while the sequence is
 * built, so a later change of duration has no effect until CreateAnimation runs again. The tweens
 * reach the images through the small setter methods, which skip empty references.
 */
#include "src/ui/CirclesAnimation.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {
namespace {

using engine::EaseType;
using Circle = engine::Ref<engine::Image>;

void Shown(const Circle& circle, bool state) {
  if (circle) circle->GetGameObject()->SetActive(state);
}

void Fill(const Circle& circle, float value) {
  if (circle) circle->SetFillAmount(value);
}

void Alpha(const Circle& circle, float value) {
  if (!circle) return;
  engine::Color color = circle->GetColor();
  color.a = value;
  circle->SetColor(color);
}

void Rotation(const Circle& circle, float degrees) {
  if (circle) circle->GetTransform()->SetLocalEulerAngles(engine::Vector3(0, 0, degrees));
}

// Places events on the timeline by their share of its length.
class Timeline {
 public:
  // Holds the sequence by reference, so it serves only while the timeline is being built and must
  // not outlive that sequence.
  Timeline(engine::Sequence& sequence, float length) : sequence(sequence), length(length) {}

  // With a duration of 2 s, a share of 0.25 puts the event at 0.5 s.
  void At(float share, std::function<void()> event) {
    sequence.InsertCallback(share * length, std::move(event));
  }
  void Show(float share, const Circle& circle, bool state) {
    At(share, [circle, state] { Shown(circle, state); });
  }
  // The start value is passed in, not read from the image, so each replay begins the same whatever
  // the last run left behind. Shares 0.5 to 0.85 of a 2 s timeline make a 0.7 s tween starting at
  // 1 s.
  void Tween(float fromShare, float toShare, float from, float to,
             std::function<void(float)> setter, EaseType ease = EaseType::Linear) {
    sequence.Insert(fromShare * length, engine::Tweens::To([from] { return from; },
                                                           [setter](const float& v) { setter(v); },
                                                           to, (toShare - fromShare) * length)
                                            .SetEase(ease));
  }

 private:
  engine::Sequence& sequence;
  float length;
};

}  // namespace

// The sequence is not copied: its setters are bound to the original object. A copy gets its own in
// Awake.
CirclesAnimation::CirclesAnimation(const CirclesAnimation& other)
    : engine::Component(other),
      circleOutterSlim0(other.circleOutterSlim0),
      circleOutterBig(other.circleOutterBig),
      circleOutterSlim1(other.circleOutterSlim1),
      circleInnerBig1(other.circleInnerBig1),
      circleInnerBig2(other.circleInnerBig2),
      circleInnerBig3(other.circleInnerBig3),
      circleInnerBig4(other.circleInnerBig4),
      circleInner(other.circleInner),
      duration(other.duration) {}

void CirclesAnimation::Awake() {
  CreateAnimation();
  // Nothing shows until Play; the events on the timeline switch each circle on in turn.
  for (const Circle* circle :
       {&circleOutterSlim0, &circleOutterBig, &circleOutterSlim1, &circleInnerBig1,
        &circleInnerBig2, &circleInnerBig3, &circleInnerBig4, &circleInner}) {
    Shown(*circle, false);
  }
}

// The setters capture this object, so the sequence must not go on running after it.
void CirclesAnimation::OnDestroy() { tween.Kill(); }

void CirclesAnimation::Play() {
  // A call during a run is ignored, so the animation is never cut short and restarted.
  if (tween.IsPlaying()) return;
  tween.Rewind();
  tween.Play();
}

void CirclesAnimation::OuterSlim0Fill(float value) {
  Fill(circleOutterSlim0, value);
  if (!circleOutterSlim0) return;
  // The vertical scale, 1 or -1, gives the direction of the turn. While it is -1 and the fill
  // falls from 1 to 0, the angle goes from -180 to 0; with 1 and a rising fill it goes from 0 to
  // 180.
  const float flip = circleOutterSlim0->GetTransform()->GetLocalScale().y;
  Rotation(circleOutterSlim0, flip * value * 180);
}
void CirclesAnimation::OuterSlim0Alpha(float value) { Alpha(circleOutterSlim0, value); }
void CirclesAnimation::OutterBigAlpha(float value) { Alpha(circleOutterBig, value); }
void CirclesAnimation::OuterSlim1Rotation(float value) { Rotation(circleOutterSlim1, value); }
void CirclesAnimation::InnerBig1Fill(float value) { Fill(circleInnerBig1, value); }
void CirclesAnimation::InnerBig1Rotation(float value) { Rotation(circleInnerBig1, value); }
void CirclesAnimation::InnerBig2Rotation(float value) { Rotation(circleInnerBig2, value); }
void CirclesAnimation::InnerBig3Fill(float value) { Fill(circleInnerBig3, value); }
void CirclesAnimation::InnerBig4Fill(float value) { Fill(circleInnerBig4, value); }
void CirclesAnimation::InnerRotation(float value) { Rotation(circleInner, value); }
void CirclesAnimation::InnerAlpha(float value) { Alpha(circleInner, value); }
void CirclesAnimation::InnerBig3Alpha(float value) { Alpha(circleInnerBig3, value); }
void CirclesAnimation::InnerBig4Alpha(float value) { Alpha(circleInnerBig4, value); }

void CirclesAnimation::CreateAnimation() {
  tween.Kill();
  tween = engine::Tweens::CreateSequence();
  // A finished sequence has to survive, since Play rewinds this same one.
  tween.SetAutoKill(false);
  tween.SetLink(GetGameObject());
  tween.Pause();
  // The pause gives the timeline its full length whatever its last event.
  tween.AppendInterval(duration);
  Timeline t(tween, duration);
  auto setter = [this](void (CirclesAnimation::*set)(float)) {
    return [this, set](float v) { (this->*set)(v); };
  };

  const Circle slim0 = circleOutterSlim0;
  // The locals are captured by value because the callbacks run long after this method has
  // returned. The scale must be set here, as OuterSlim0Fill takes its direction from it.
  t.At(0, [slim0] {
    Shown(slim0, true);
    if (slim0) slim0->GetTransform()->SetLocalScale(engine::Vector3(1, -1, 1));
    Alpha(slim0, 1);
  });
  t.Tween(0, 0.35f, 1, 0, setter(&CirclesAnimation::OuterSlim0Fill));
  // The flip falls in the gap between the two fill tweens, when the fill is 0, so the mirrored
  // image does not visibly jump.
  t.At(0.5f, [slim0] {
    if (slim0) slim0->GetTransform()->SetLocalScale(engine::Vector3(1, 1, 1));
  });
  t.Tween(0.5f, 0.85f, 0, 1, setter(&CirclesAnimation::OuterSlim0Fill));
  t.Tween(0.85f, 0.95f, 1, 0, setter(&CirclesAnimation::OuterSlim0Alpha));
  t.Show(0.99f, slim0, false);

  const Circle big = circleOutterBig;
  t.At(0, [big] {
    Shown(big, true);
    Alpha(big, 0);
  });
  t.Tween(0.2f, 0.4f, 0, 0.5f, setter(&CirclesAnimation::OutterBigAlpha));
  // Two hard blinks after the fade-in: off at 0.45, back to half alpha at 0.5, off again at 0.55,
  // and the object is hidden at 0.6.
  t.At(0.45f, [big] { Alpha(big, 0); });
  t.At(0.5f, [big] { Alpha(big, 0.5f); });
  t.At(0.55f, [big] { Alpha(big, 0); });
  t.Show(0.6f, big, false);

  const Circle slim1 = circleOutterSlim1;
  t.Show(0, slim1, false);
  t.Show(0.15f, slim1, true);
  // Each turn starts at the angle where the previous one stopped, so the ring rests between them
  // and never snaps. The last turn runs to the very end, but the ring is hidden just before, at
  // 0.99.
  t.Tween(0.15f, 0.35f, -270, -540, setter(&CirclesAnimation::OuterSlim1Rotation));
  t.Tween(0.5f, 0.7f, -540, -720, setter(&CirclesAnimation::OuterSlim1Rotation));
  t.Tween(0.8f, 1, -720, -810, setter(&CirclesAnimation::OuterSlim1Rotation));
  t.Show(0.99f, slim1, false);

  const Circle inner1 = circleInnerBig1;
  t.At(0, [inner1] {
    Shown(inner1, false);
    Rotation(inner1, 90);
  });
  t.Show(0.05f, inner1, true);
  t.Tween(0.05f, 0.55f, 0, 0.2f, setter(&CirclesAnimation::InnerBig1Fill), EaseType::OutSine);
  const float flicker1[] = {0.1f, 0.12f, 0.14f, 0.16f, 0.18f, 0.2f};
  // Even entries hide and odd ones show, so the circle goes off at 0.1, on at 0.12, and is left on
  // by the last entry at 0.2. An odd number of entries would leave it hidden.
  for (int i = 0; i < 6; ++i) t.Show(flicker1[i], inner1, i % 2 == 1);
  t.Tween(0.25f, 0.55f, 90, 70, setter(&CirclesAnimation::InnerBig1Rotation), EaseType::OutSine);
  // The closing tweens take over at 0.55 with the values the opening ones reached, a fill of 0.2
  // and an angle of 70; change one pair and the other must follow.
  t.Tween(0.55f, 0.85f, 0.2f, 0, setter(&CirclesAnimation::InnerBig1Fill), EaseType::InQuad);
  t.Tween(0.55f, 0.85f, 70, 40, setter(&CirclesAnimation::InnerBig1Rotation), EaseType::InQuad);
  t.Show(0.85f, inner1, false);

  const Circle inner2 = circleInnerBig2;
  t.At(0, [inner2] {
    Shown(inner2, false);
    Rotation(inner2, 0);
  });
  // Visible just for the length of its quarter turn, from 0.25 to 0.55.
  t.Show(0.25f, inner2, true);
  t.Tween(0.25f, 0.55f, 0, -90, setter(&CirclesAnimation::InnerBig2Rotation), EaseType::OutQuad);
  t.Show(0.55f, inner2, false);

  const std::pair<Circle, void (CirclesAnimation::*)(float)> quarters[] = {
      {circleInnerBig3, &CirclesAnimation::InnerBig3Fill},
      {circleInnerBig4, &CirclesAnimation::InnerBig4Fill}};
  for (const auto& [circle, fill] : quarters) {
    // The callbacks need their own copy, since the array is gone by the time they run.
    const Circle c = circle;
    t.At(0, [c] {
      Shown(c, false);
      Fill(c, 0.125f);
    });
    t.Show(0.55f, c, true);
    // Both circles drain from an eighth to nothing over the same span in which the first inner
    // circle closes.
    t.Tween(0.55f, 0.85f, 0.125f, 0, setter(fill), EaseType::InSine);
    t.Show(0.85f, c, false);
  }

  const Circle inner = circleInner;
  t.Show(0, inner, false);
  t.Tween(0.05f, 0.35f, 0, 90, setter(&CirclesAnimation::InnerRotation));
  t.At(0.1f, [inner] {
    Shown(inner, true);
    Alpha(inner, 0.4f);
  });
  const float flicker[] = {0.35f, 0.38f, 0.41f, 0.44f, 0.47f, 0.5f};
  // The same off and on pattern as above, ending switched on at 0.5, just as the fade-out begins.
  for (int i = 0; i < 6; ++i) t.Show(flicker[i], inner, i % 2 == 1);
  // The angle rests at 90 from 0.35 to 0.5, then turns on to 270 while the alpha falls from 0.4 to
  // 0; both end at 0.9, where the circle is hidden.
  t.Tween(0.5f, 0.9f, 90, 270, setter(&CirclesAnimation::InnerRotation));
  t.Tween(0.5f, 0.9f, 0.4f, 0, setter(&CirclesAnimation::InnerAlpha), EaseType::InSine);
  t.Show(0.9f, inner, false);
}

}  // namespace game
