#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Field.h"

namespace game {

// Race results of one level, newest last.
struct UserRacesLevelData {
  static constexpr size_t MAX_RESULTS = 10;

  int levelID = 0;
  int levelVersion = 0;
  std::vector<float> lastResults;

  // Keeps only the newest MAX_RESULTS.
  void AddResult(float result);

  static auto Fields() {
    return std::tuple{engine::Field("levelID", &UserRacesLevelData::levelID),
                      engine::Field("levelVersion", &UserRacesLevelData::levelVersion),
                      engine::Field("lastResults", &UserRacesLevelData::lastResults)};
  }
};

}  // namespace game
