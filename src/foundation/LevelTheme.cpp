/*
 * Checks a theme for completeness and copies materials from one theme to another, set by set. The
 * copy writes into the set objects the target already refers to, so any other holder of such an
 * object sees the new materials too. A new kind of set needs a line in both methods.
 */
#include "src/foundation/LevelTheme.h"

namespace game {

namespace {

template <class T>
void CopySet(std::shared_ptr<T>& target, const std::shared_ptr<T>& source) {
  // A set the original lacks leaves the target's set untouched, so a partial original changes only
  // what it has.
  if (!source) return;
  // A fresh object, not the source's pointer, keeps the two themes from sharing one set.
  if (!target) target = std::make_shared<T>();
  target->CopyFrom(*source);
}

}  // namespace

bool LevelTheme::IsValid() const {
  return terrainNormal && terrainRamp && terrainArrows && terrainTemporary && terrainSlippery &&
         terrainTest1 && terrainTest2 && terrainBonus && terrainBonusNew && terrainRaceSimple &&
         terrainRaceStripes && terrainCheckers && terrainRaceCorner && balancePlatform &&
         movingPlatform && pipe && spawnpoint && coin;
}

void LevelTheme::CopyFrom(const LevelTheme& original) {
  CopySet(terrainNormal, original.terrainNormal);
  CopySet(terrainRamp, original.terrainRamp);
  CopySet(terrainArrows, original.terrainArrows);
  CopySet(terrainTemporary, original.terrainTemporary);
  CopySet(terrainSlippery, original.terrainSlippery);
  CopySet(terrainTest1, original.terrainTest1);
  CopySet(terrainTest2, original.terrainTest2);
  CopySet(terrainBonus, original.terrainBonus);
  CopySet(terrainBonusNew, original.terrainBonusNew);
  CopySet(terrainRaceSimple, original.terrainRaceSimple);
  CopySet(terrainRaceStripes, original.terrainRaceStripes);
  CopySet(terrainCheckers, original.terrainCheckers);
  CopySet(terrainRaceCorner, original.terrainRaceCorner);
  CopySet(balancePlatform, original.balancePlatform);
  CopySet(movingPlatform, original.movingPlatform);
  CopySet(pipe, original.pipe);
  CopySet(spawnpoint, original.spawnpoint);
  CopySet(coin, original.coin);
}

}  // namespace game
