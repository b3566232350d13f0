#pragma once

#include <functional>

#include "src/foundation/BaseMediator.h"
#include "src/foundation/GameMode.h"

namespace game {

class SharedData;

// The pick-a-game chooser offered after every fifth campaign level: a chosen mode goes to its
// play callback, a skip to the continuation. Until the chooser's cards exist it deals none and
// continues at once, so its callers run the path they will run after a skip.
class MediatorPickGame : public BaseMediator {
 public:
  // Needs shared.mediatorManager and a running engine.
  static MediatorPickGame* Create(SharedData& shared, std::function<void(GameMode)> onPlay,
                                  std::function<void()> onContinue);

  std::function<void(GameMode)> OnPlay;
  std::function<void()> OnContinue;

 private:
  void Init(SharedData& shared, std::function<void(GameMode)> onPlay,
            std::function<void()> onContinue);
};

}  // namespace game
