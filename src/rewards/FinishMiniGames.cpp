#include "src/rewards/FinishMiniGames.h"

#include <utility>

#include "engine/base/Log.h"

namespace game {

void FinishMiniGames::OpenMatchThree(SharedData&, MatchThreeDone onClose) {
  engine::Log::Info("[FinishMiniGames] the match-three lockers are not built yet: nothing won");
  if (onClose) onClose(VantuSphereModels::none, 0, 0, 0);
}

void FinishMiniGames::OpenPachinko(SharedData&, std::function<void()> onClose) {
  engine::Log::Info("[FinishMiniGames] pachinko is not built yet: nothing won");
  if (onClose) onClose();
}

}  // namespace game
