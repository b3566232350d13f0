/*
 * Takes both callbacks, ends the mediator and runs the continuation, all before Create returns.
 * The pointer handed back therefore names a mediator that has already finished.
 */
#include "src/events/MediatorPickGame.h"

#include <utility>

#include "engine/base/Log.h"
#include "src/foundation/SharedData.h"

namespace game {

MediatorPickGame* MediatorPickGame::Create(SharedData& shared, std::function<void(GameMode)> onPlay,
                                           std::function<void()> onContinue) {
  auto* mediator = ManagedObject::Create<MediatorPickGame>();
  mediator->Init(shared, std::move(onPlay), std::move(onContinue));
  return mediator;
}

void MediatorPickGame::Init(SharedData& shared, std::function<void(GameMode)> onPlay,
                            std::function<void()> onContinue) {
  BaseMediator::Init(*shared.mediatorManager);
  OnPlay = std::move(onPlay);
  OnContinue = std::move(onContinue);
  engine::Log::Info("[MediatorPickGame] no game cards to deal yet: continuing");
  // Ended before the continuation: the continuation may open the next flow.
  std::function<void()> next = std::move(OnContinue);
  // The continuation was moved to a local first, so it does not depend on the mediator once that
  // is torn down. An empty one is skipped.
  DestroyMediator();
  if (next) next();
}

}  // namespace game
