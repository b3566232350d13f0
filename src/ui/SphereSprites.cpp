#include "src/ui/SphereSprites.h"

#include "engine/math/Random.h"
#include "src/economy/LeaderboardData.h"
#include "src/foundation/Single.h"

namespace game {

namespace {

// The walk through the icons; a negative index means it has not started this run.
struct Walk {
  int currentIndex = -1;
  int currentStep = 1;
};

}  // namespace

SphereSprites* SphereSprites::instance() { return Single<SphereSprites>::Get(); }

void SphereSprites::Awake() {
  Single<SphereSprites>::Set(this);
  LeaderboardData::pickSphere = &SphereSprites::GetNextSprite;
}

std::shared_ptr<engine::Sprite> SphereSprites::GetNextSprite() {
  SphereSprites* sprites = instance();
  if (!sprites || sprites->spritesSpheres.empty()) return nullptr;
  const int count = static_cast<int>(sprites->spritesSpheres.size());
  Walk& walk = Single<Walk>::State();
  if (walk.currentIndex < 0) {
    walk.currentIndex = engine::Random::Range(0, count);
    walk.currentStep = engine::Random::Range(1, 10);
  } else {
    walk.currentIndex = (walk.currentIndex + walk.currentStep) % count;
  }
  return sprites->spritesSpheres[static_cast<size_t>(walk.currentIndex)];
}

}  // namespace game
