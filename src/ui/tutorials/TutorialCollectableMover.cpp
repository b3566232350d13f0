#include "src/ui/tutorials/TutorialCollectableMover.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace game {

TutorialCollectableMover::TutorialCollectableMover(const TutorialCollectableMover& other)
    : engine::Component(other), offset(other.offset), duration(other.duration), ease(other.ease) {}

void TutorialCollectableMover::Init() {
  if (intialized) return;
  initialPosition = GetTransform()->GetPosition();
  intialized = true;
}

void TutorialCollectableMover::StartAni() {
  Init();
  StopAni();
  // Each leg starts from its own end, read when its turn comes: From on the way back would show
  // the far side at once, while the sequence is built.
  const auto leg = [this](float from, float to) {
    return engine::Tweens::To([from] { return from; }, [this](const float& v) { SetPos(v); }, to,
                              duration)
        .SetEase(ease);
  };
  ani = engine::Tweens::CreateSequence();
  SetPos(0);
  ani.Append(leg(0, 1)).Append(leg(1, 0));
  ani.SetLoops(-1, engine::LoopType::Restart).SetLink(GetGameObject());
}

void TutorialCollectableMover::SetPos(float value) {
  const float t = std::clamp(value, 0.0f, 1.0f);
  const engine::Vector3 from = initialPosition - offset;
  const engine::Vector3 to = initialPosition + offset;
  GetTransform()->SetPosition(from + (to - from) * t);
}

void TutorialCollectableMover::StopAni() {
  ani.Kill();
  ani = engine::Sequence();
}

}  // namespace game
