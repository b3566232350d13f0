#pragma once

#include <functional>

#include "src/foundation/BaseMediator.h"
#include "src/states/LoadingHooks.h"

namespace game {

class SharedData;

// The start-up's consent step once the publisher's SDK is ready: wires analytics, ads, the idle
// watchers and the no-network lock, then finishes half a second of real time later (also while
// the game's time scale is 0) and calls its continuation.
class MediatorLoadWithConsent : public BaseMediator {
 public:
  static constexpr float FINISH_DELAY_SECONDS = 0.5f;

  // Needs shared.mediatorManager and a running engine.
  static MediatorLoadWithConsent* Create(SharedData& shared, std::function<void()> onFinish,
                                         const LoadingHooks& hooks = LoadingHooks::Game());

  void Init(SharedData& sharedData, std::function<void()> onFinish);
  void Load();
  void Finish();

  SharedData* shared = nullptr;
  std::function<void()> OnFinishAction;

 private:
  LoadingHooks hooks;
};

}  // namespace game
