/*
 * Opens the finish's mini-games and hands each one the callback through which the finish
 * continues.
 */
#include "src/rewards/FinishMiniGames.h"

#include <utility>

#include "engine/base/Log.h"
#include "src/foundation/SharedData.h"
#include "src/rewards/MediatorMatchThree.h"
#include "src/rewards/PachinkoVisit.h"
#include "src/ui/UI.h"

namespace game {

void FinishMiniGames::OpenMatchThree(SharedData& shared, MatchThreeUserData& record,
                                     MatchThreeDone onClose) {
  UIMatchThree* window = shared.UI ? shared.UI->screenMatchThree.Get() : nullptr;
  // Without a window the callback still has to run, with no ball and zero counts, or the finish
  // would wait for a visit that never opened. An empty callback is tolerated on this path.
  if (!window || !shared.mediatorManager) {
    engine::Log::Info("[FinishMiniGames] the interface has no match-three window: nothing won");
    if (onClose) onClose(VantuSphereModels::none, 0, 0, 0);
    return;
  }
  MediatorMatchThree::Create(shared, *window, record, std::move(onClose));
}

void FinishMiniGames::OpenPachinko(SharedData& shared, std::function<void()> onClose) {
  PachinkoVisit::Open(shared, std::move(onClose));
}

}  // namespace game
