#include "src/ui/SphereSprites.h"

#include "engine/core/Ref.h"
#include "engine/math/Random.h"
#include "src/economy/LeaderboardData.h"

namespace game {

namespace {

engine::Ref<SphereSprites> current;

// The walk through the icons; a negative index means it has not started this run.
int currentIndex = -1;
int currentStep = 1;

}  // namespace

SphereSprites* SphereSprites::instance() { return current.Get(); }

void SphereSprites::Awake() {
  current = this;
  LeaderboardData::pickSphere = &SphereSprites::GetNextSprite;
}

std::shared_ptr<engine::Sprite> SphereSprites::GetNextSprite() {
  SphereSprites* sprites = instance();
  if (!sprites || sprites->spritesSpheres.empty()) return nullptr;
  const int count = static_cast<int>(sprites->spritesSpheres.size());
  if (currentIndex < 0) {
    currentIndex = engine::Random::Range(0, count);
    currentStep = engine::Random::Range(1, 10);
  } else {
    currentIndex = (currentIndex + currentStep) % count;
  }
  return sprites->spritesSpheres[static_cast<size_t>(currentIndex)];
}

void SphereSprites::ResetCycle() {
  currentIndex = -1;
  currentStep = 1;
}

}  // namespace game
