/*
 * Maps ball skins to icons and also deals icons out in a pseudo-random walk. Awake publishes the
 * component as the shared registry and hands GetNextSprite to the leaderboard data. GetSprite goes
 * from skin to table position to layout icon, while GetNextSprite ignores the table and steps
 * through the layout's list directly.
 */
#include "src/ui/SphereSprites.h"

#include <string>

#include "engine/base/Log.h"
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

constexpr std::array<VantuSphereModels, SphereSprites::ICON_COUNT> MakeProgression() {
  using M = VantuSphereModels;
  std::array<M, SphereSprites::ICON_COUNT> table{
      M::Quastel,  M::OldBall,  M::Ball8,     M::Cat,     M::Baseball, M::RoboBall,   M::Melon,
      M::Skull,    M::Apple,    M::Hamburger, M::Bomb,    M::Candy,    M::Basketball, M::Tomato,
      M::Lollipop, M::OilSpill, M::RoboBall2, M::Pumpkin, M::Bling};
  // The first 19 entries are listed by hand; from there position i holds the skin of value i + 1,
  // so position 19 is value 20 and the last, 55, is value 56.
  for (size_t i = 19; i < table.size(); ++i) table[i] = static_cast<M>(i + 1);
  return table;
}

constexpr std::array<VantuSphereModels, SphereSprites::ICON_COUNT> PROGRESSION = MakeProgression();

}  // namespace

const std::array<VantuSphereModels, SphereSprites::ICON_COUNT>&
SphereSprites::spheresSpritesProgression() {
  return PROGRESSION;
}

SphereSprites* SphereSprites::instance() { return Single<SphereSprites>::Get(); }

void SphereSprites::Awake() {
  Single<SphereSprites>::Set(this);
  LeaderboardData::pickSphere = &SphereSprites::GetNextSprite;
}

int SphereSprites::GetSphereSpriteIndex(VantuSphereModels skin) {
  for (size_t i = 0; i < PROGRESSION.size(); ++i) {
    if (PROGRESSION[i] == skin) return static_cast<int>(i);
  }
  engine::Log::Error("[SphereSprites] sprite not found for sphere model: " +
                     VantuSphereModelsName(skin));
  // Position 0 is also a real match for the first skin, so only the log tells the two apart.
  return 0;
}

std::shared_ptr<engine::Sprite> SphereSprites::GetSprite(VantuSphereModels skin) {
  SphereSprites* sprites = instance();
  if (!sprites) {
    engine::Log::Error("[SphereSprites] instance not found ");
    return nullptr;
  }
  const auto index = static_cast<size_t>(GetSphereSpriteIndex(skin));
  // The layout's list can be shorter than the table: with 40 icons, a skin at position 45 stops
  // here instead of reading past the end.
  if (index >= sprites->spritesSpheres.size()) {
    engine::Log::Error("[SphereSprites] the layout has " +
                       std::to_string(sprites->spritesSpheres.size()) + " icons, none for " +
                       VantuSphereModelsName(skin) + " at " + std::to_string(index));
    return nullptr;
  }
  return sprites->spritesSpheres[index];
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
    // The step stays fixed for the run: with 56 icons, index 54 and step 3 lead to 57 % 56 = 1.
    // Wrapping by the present count keeps the index in range even if a later registry has fewer
    // icons.
    walk.currentIndex = (walk.currentIndex + walk.currentStep) % count;
  }
  return sprites->spritesSpheres[static_cast<size_t>(walk.currentIndex)];
}

}  // namespace game
