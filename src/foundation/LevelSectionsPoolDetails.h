#pragma once

#include <tuple>
#include <vector>

#include "engine/json/Field.h"
#include "src/foundation/LevelMetadata.h"

namespace game {

// One pool of level sections: every section it holds, in authoring order, each naming its
// type, number, pool and flags. A data asset, "000_PoolDetails" in the pool's folder; the
// section choice reads it.
class LevelSectionsPoolDetails {
 public:
  std::vector<LevelMetadata> sections;

  static constexpr auto Fields() {
    return std::make_tuple(engine::Field("sections", &LevelSectionsPoolDetails::sections));
  }
};

}  // namespace game
